#!/usr/bin/env bash
# What a Windows screen reader is told: tramela.exe runs under Wine on an Xvfb of its own, with
# uia_events.exe, a UI Automation client, beside it. After each conversion (an arrow key, Space,
# a click) the result must be told as a UI Automation notification once, within a second, with
# Label1's Name, as the client reads it, the result; nothing is told while input is typed, nor
# for a failed conversion. What is told is read from Wine's "uiautomation" trace, which shows
# each of the program's calls (UiaRaiseNotificationEvent) and its text whether or not Wine
# passes it on to a client (Wine 10 passes none). Prints each step's delays.
# Usage: uia_announcement_test.sh WINE_RUN PREFIX tramela.exe uia_events.exe
set -euo pipefail
wine_run=$1 prefix=$2 tramela=$3 client=$4
readonly TOLD_WITHIN_MS=1000 STEP_SECONDS=1.5 LISTEN_SECONDS=120

work=$(mktemp -d)
xvfb_pid=""
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null; [ -z "$xvfb_pid" ] || kill "$xvfb_pid"; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  sort -n "$work/told" "$work"/client.* >&2 || true
  exit 1
}
source "$(dirname "$0")/../e2e/xvfb_display.sh"  # and wait_until.sh
source "$(dirname "$0")/../e2e/form1_points.sh"
start_xvfb 1024x768x24 || fail "Xvfb did not start"
now() { date +%s%3N; }

: >"$work/told"
# A stub's call shows as a fixme, an implemented one's as a trace.
(WINEDEBUG=-all,fixme+uiautomation,trace+uiautomation LC_ALL=it_IT.UTF-8 \
   "$wine_run" "$prefix" "$tramela" 2>&1 |
   while IFS= read -r line; do
     [[ $line =~ :UiaRaiseNotificationEvent\ \(.*,\ L\"(.*)\",\ L\"\"\) ]] &&
       echo "$(now) ${BASH_REMATCH[1]}"
   done >>"$work/told") &
# The client starts once the program runs, in its Wine, with its regional settings.
shown() { window=$(xdotool search --name "^TRAMELA$" 2>/dev/null | head -n 1) && [ -n "$window" ]; }
wait_until 60 shown || fail "no window TRAMELA"
TRAMELA_WINE_BESIDE=1 LC_ALL=it_IT.UTF-8 "$wine_run" "$prefix" "$client" "$LISTEN_SECONDS" \
  >"$work/client.log" 2>"$work/client.err" &
wait_until 30 grep -qx listening "$work/client.log" || fail "the UI Automation client did not start"

# Runs each argument as xdotool's, then checks what was told from then on: the result $1,
# or nothing where $1 is "-".
step() {
  local expected=$1 start heard label action
  shift
  start=$(now)
  for action in "$@"; do eval "xdotool $action"; done
  sleep "$STEP_SECONDS"
  heard=$(awk -v from="$start" '$1 >= from' "$work/told")
  if [ "$expected" = - ]; then
    [ -z "$heard" ] || fail "after '$*' nothing is to be told, but was: $heard"
    echo "'$*': nothing told"
    return
  fi
  [ "${heard#* }" = "$expected" ] || fail "after '$*' \"$expected\" is to be told once: ${heard:-nothing}"
  label=$(awk -v from="$start" -v name="\"$expected\"" \
    '$1 >= from && $2 == "label1" && $3 == name { print $1; exit }' "$work/client.log")
  [ -n "$label" ] || fail "after '$*' Label1's Name did not become \"$expected\""
  echo "'$*': \"$expected\" told after $((${heard%% *} - start)) ms, Label1's Name after $((label - start)) ms"
  [ $((${heard%% *} - start)) -le "$TOLD_WITHIN_MS" ] && [ $((label - start)) -le "$TOLD_WITHIN_MS" ] ||
    fail "too late"
}

click() { echo "mousemove --window $window $1 click 1"; }
step - "$(click "$DATI1_AT")" "type --delay 20 1,5"
step - "key Tab"
step 38,1 "key Down"
step - "key shift+Tab ctrl+a" "type --delay 20 10"
step - "key Tab"
step 254 "key space"
step 0,393700787401575 "$(click "$OPTION2_AT")"
step - "$(click "$DATI1_AT")" "key ctrl+a" "type --delay 20 abc"
step - "$(click "$OPTION1_AT")"
