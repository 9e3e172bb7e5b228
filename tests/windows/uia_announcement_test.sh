#!/usr/bin/env bash
# What a Windows screen reader is told: tramela.exe runs under Wine on an Xvfb of its own, with
# uia_events.exe, a UI Automation client, beside it. Keys and clicks convert as a user does;
# after each conversion (an arrow key, Space, a click) the result must be told as a UI
# Automation notification within a second, once, with Label1's Name the result; nothing is
# told while input is typed (no result of the input before) nor for a conversion that fails.
# Wine 10 takes a program's notification (UiaRaiseNotificationEvent) but passes it to no
# client, and its "uiautomation" trace channel shows the call with its text: a notification
# counts as told where the client receives it or Wine's trace shows it raised.
# Prints each step's delays.
# Usage: uia_announcement_test.sh WINE_RUN PREFIX tramela.exe uia_events.exe
set -euo pipefail
wine_run=$1 prefix=$2 tramela=$3 client=$4
readonly TOLD_WITHIN_MS=1000
readonly QUIET_MS=1500        # a step's time: after it, nothing more is told of it
readonly LISTEN_SECONDS=120

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "told and read (time in ms):" >&2
  sort -n "$work/told" "$work/client.log" >&2 || true
  cat "$work/client.err" >&2 || true
  exit 1
}

e2e=$(dirname "$0")/../e2e
source "$e2e/xvfb_display.sh"
source "$e2e/form1_points.sh"
start_xvfb 1024x768x24 || fail "Xvfb did not start"
now() { date +%s%3N; }

# Wine's trace of each notification raised, as "<time> told <text>".
: >"$work/told"
(WINEDEBUG=-all,fixme+uiautomation LC_ALL=it_IT.UTF-8 "$wine_run" "$prefix" "$tramela" 2>&1 |
   while IFS= read -r line; do
     [[ $line =~ UiaRaiseNotificationEvent\ \(.*,\ L\"(.*)\",\ L\"\"\) ]] &&
       echo "$(now) told ${BASH_REMATCH[1]}"
   done >>"$work/told") &
for _ in $(seq 300); do
  window=$(xdotool search --name '^TRAMELA$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window TRAMELA"
# Started once the program runs, in its Wine, with its regional settings.
TRAMELA_WINE_BESIDE=1 LC_ALL=it_IT.UTF-8 "$wine_run" "$prefix" "$client" "$LISTEN_SECONDS" \
  >"$work/client.log" 2>"$work/client.err" &
for _ in $(seq 300); do grep -qx listening "$work/client.log" && break; sleep 0.1; done
grep -qx listening "$work/client.log" || fail "the UI Automation client did not start"

# "<time> <text>" of each notification told, from both.
told() {
  { sed -n 's/^\([0-9]*\) told \(.*\)$/\1 \2/p' "$work/told"
    sed -n 's/^\([0-9]*\) event 20035 [^ ]* "\(.*\)"$/\1 \2/p' "$work/client.log"; } | sort -n
}

# Runs the xdotool arguments of each further argument, then checks what was told of them:
# the result $1 once, within the time, with Label1 named so; or nothing where $1 is "-".
step() {
  local expected=$1 start action heard label
  shift
  start=$(now)
  for action in "$@"; do eval "xdotool $action"; done
  sleep "$(awk -v ms="$QUIET_MS" 'BEGIN { print ms / 1000 }')"
  heard=$(told | awk -v from="$start" '$1 >= from')
  if [ "$expected" = - ]; then
    [ -z "$heard" ] || fail "after '$*' nothing is to be told, but was: $heard"
    echo "'$*': nothing told"
    return 0
  fi
  [ "$(echo "$heard" | cut -d' ' -f2-)" = "$expected" ] ||
    fail "after '$*' \"$expected\" is to be told once, but was: ${heard:-nothing}"
  label=$(awk -v from="$start" -v name="\"$expected\"" '$1 >= from && $2 == "label1" && $3 == name { print $1; exit }' "$work/client.log")
  [ -n "$label" ] || fail "after '$*' Label1's Name did not become \"$expected\""
  heard=${heard%% *}
  [ $((heard - start)) -le "$TOLD_WITHIN_MS" ] && [ $((label - start)) -le "$TOLD_WITHIN_MS" ] ||
    fail "after '$*' \"$expected\" told after $((heard - start)) ms, Label1 after $((label - start)) ms"
  echo "'$*': \"$expected\" told after $((heard - start)) ms, Label1's Name after $((label - start)) ms"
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
