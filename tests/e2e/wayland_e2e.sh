#!/usr/bin/env bash
# Usage: wayland_e2e.sh TRAMELA. The program as a Wayland client (scripts/lib/wayland.sh) on
# sway, 1024 x 768 at scale 2: keyboard, clipboard, status 0 on close, 1 after the error report;
# with less room than it needs (sway at scale 2 on 600 x 420, floating, and 800 x 420, tiled, and at 1.4,
# floating; mutter on 1366 x 768 at scale 2): each result whole, its red ink as wide and tall as
# where the window fits (2048 x 1536) at the same scale in this run; sway's frame of the window
# (title bar and border) on the output. Leaves wayland-* here.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/wayland.sh"
! tool=$(missing_tool) || { echo "skipped: no $tool (scripts/install-deps.sh)"; exit 77; }
readonly APP_ID=it.tramela.Tramela
declare -A whole=()  # the extent of each result's red ink where the window fits, by scale
begin_session "$(mktemp -d)"
cp "$1" "$work/tramela"
trap '[ -z "$client_pid" ] || kill "$client_pid"; stop_compositor; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; take_screenshot wayland-failed.png; exit 1; }
start_tramela() {  # name of the log
  start_client "wayland-$1.log" "$work/tramela"
  wait_until "$WAYLAND_WAIT" client_has_focus "wayland-$1.log" ||
    fail "the window did not get the keyboard"
}
ends_with() { wait_client && [ "$client_status" = "$1" ] || fail "status ${client_status:-none}"; }
killed_by_sway() { as_user swaymsg "[app_id=$APP_ID] kill" >/dev/null || fail "swaymsg kill"; ends_with 0; }
# Whether a screenshot shows red ink (its extent in $seen): where the window fits (the first
# run at that scale), ink not the last result's, then kept as the whole result's; elsewhere as
# wide and tall as that, to the pixel at a whole scale, within one at a fractional scale, where
# the window's place moves an edge.
shows() {  # screenshot, scale, result, last result's ink
  local w h w0 h0 slack=0 key="$2 $3"
  take_screenshot "$1" && seen=$(red_ink "$1") && IFS=x read -r w h <<<"$seen" && ((w)) || return 1
  [ -n "${whole[$key]:-}" ] || { [ "$seen" != "$4" ] && whole[$key]=$seen; return; }
  [[ $2 != *.* ]] || slack=1
  IFS=x read -r w0 h0 <<<"${whole[$key]}" && (((w - w0) ** 2 <= slack && (h - h0) ** 2 <= slack))
}
# Two conversions, each copied (not read under mutter: mutter 48 cancels it now and then) and
# shown whole.
converts() {  # name, scale
  local step keys=("1,5 -k Tab -k Down" "-k Up -k Up") results=(38,1 0,4572) last=""
  for step in 0 1; do
    send_keys ${keys[step]} -M ctrl c -m ctrl
    [ "$1" = mutter ] || clipboard_holds "${results[step]}" || fail "$1: no ${results[step]} copied"
    wait_until "$WAYLAND_WAIT" shows "wayland-$1-${results[step]}.png" "$2" "${results[step]}" "$last" ||
      fail "$1: red ink $seen, not ${results[step]}'s ${whole[$2 ${results[step]}]:-where it fits}"
    last=$seen
  done
}

start_sway 2048x1536 2 || fail "sway did not start"
start_tramela sway
wait_until "$WAYLAND_WAIT" sway_window "$APP_ID" TRAMELA >/dev/null ||
  fail "no window titled exactly TRAMELA"
converts sway 2
printf '1,5\n' | as_user wl-copy >/dev/null 2>&1  # serves it until sway ends
clipboard_holds 1,5 || fail "wl-copy did not take the clipboard"
send_keys -M shift -k Tab -m shift -M ctrl a -m ctrl 7 -M ctrl a v -m ctrl -k Tab -k Down -k Up \
  -M ctrl c -m ctrl
clipboard_holds 0,4572 || fail "1,5 pasted with a line end does not convert as 1,5 does"
killed_by_sway
start_tramela sway-abc
send_keys abc -k Tab -k Down
wait_until "$WAYLAND_WAIT" sway_window "$APP_ID" Tramela >/dev/null ||
  fail "no error report titled exactly Tramela"
send_keys -k Return || fail "no Return for the report"
ends_with 1
stop_compositor
for run in "600x420 2 floating" "800x420 2 tiled" "2048x1536 1.4 floating" "800x420 1.4 floating"; do
  read -r mode scale layout <<<"$run"
  rule="" && [ "$layout" = tiled ] || rule="for_window [app_id=$APP_ID] floating enable"
  start_sway "$mode" "$scale" "$rule" || fail "sway did not start"
  name=sway-$mode-$scale-$layout
  start_tramela "$name"
  converts "$name" "$scale"
  read -r _ _ _ _ left top right bottom out_left out_top out_right out_bottom \
    < <(sway_window "$APP_ID" TRAMELA) || fail "$name: sway tells no window TRAMELA"
  ((left >= out_left && top >= out_top && right <= out_right && bottom <= out_bottom)) ||
    fail "$name: the window's frame $left,$top-$right,$bottom leaves the output's" \
      "$out_left,$out_top-$out_right,$out_bottom"
  killed_by_sway
  stop_compositor
done
start_mutter 1366x768 2 || fail "mutter did not start"
start_tramela mutter
converts mutter 2
echo PASS
