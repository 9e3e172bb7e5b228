#!/usr/bin/env bash
# Usage: wayland_e2e.sh TRAMELA. The program as a Wayland client (scripts/lib/wayland.sh) on
# sway, 1024 x 768 at scale 2: keyboard, clipboard, status 0 on close, 1 after the error report;
# with less room than it needs (sway at scale 2 on 600 x 420, floating, and 800 x 420, tiled, and at 1.4,
# floating; mutter on 1366 x 768 at scale 2): each result whole (its pure red pixels counted; the
# logo's red lies farther above than the output is tall), sway's frame of the window (title bar
# and border) on the output. Leaves wayland-* here.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/wayland.sh"
source "$(dirname "$0")/form1_points.sh"
! tool=$(missing_tool) || { echo "skipped: no $tool (scripts/install-deps.sh)"; exit 77; }
readonly APP_ID=it.tramela.Tramela RED='#FF0000'
# The pure red pixels of each result shown whole, by scale, each result's its own. At 1.4 Qt 6.4
# (Debian 12) draws at 2 for sway to scale down, Qt 6.8 (Debian 13) at 1.4.
declare -A RED_PIXELS=([2 38,1]=902 [2 0,4572]=1422)
case $(. /etc/os-release && echo "$VERSION_ID") in
  12) RED_PIXELS+=([1.4 38,1]=359 [1.4 0,4572]=584) ;;
  13) RED_PIXELS+=([1.4 38,1]=321 [1.4 0,4572]=516) ;;
  *) echo "FAIL: no expected red pixels at 1.4 for this system" >&2; exit 1 ;;
esac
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
shows_red() {  # pixels, screenshot, [box]: the count in $seen
  take_screenshot "$2" && seen=$(pixels_of $RED "$2" "${@:3}") && [ "$seen" = "$1" ]
}
# Two conversions, each copied (not read under mutter: mutter 48 cancels it now and then) and
# shown whole, on the screen or in Label1's box.
converts() {  # name, scale, [Label1's box in device pixels]
  local step keys=("1,5 -k Tab -k Down" "-k Up -k Up") results=(38,1 0,4572) expected
  for step in 0 1; do
    send_keys ${keys[step]} -M ctrl c -m ctrl
    [ "$1" = mutter ] || clipboard_holds "${results[step]}" || fail "$1: no ${results[step]} copied"
    expected=${RED_PIXELS[$2 ${results[step]}]}
    wait_until "$WAYLAND_WAIT" shows_red "$expected" "wayland-$1-${results[step]}.png" "${@:3}" ||
      fail "$1: $seen pure red pixels, not the result's $expected"
  done
}

start_sway 2048x1536 2 || fail "sway did not start"
start_tramela sway
read -r x y _ < <(wait_until "$WAYLAND_WAIT" sway_window "$APP_ID" TRAMELA) ||
  fail "no window titled exactly TRAMELA"
IFS=x+ read -r w h lx ly <<<"$LABEL1_BOX"
converts sway 2 "$((w * 2))x$((h * 2))+$(((x + lx) * 2))+$(((y + ly) * 2))"
printf '1,5\n' | as_user wl-copy >/dev/null 2>&1  # serves it until sway ends
clipboard_holds 1,5 || fail "wl-copy did not take the clipboard"
send_keys -M shift -k Tab -m shift -M ctrl a -m ctrl 7 -M ctrl a v -m ctrl -k Tab -k Down -k Up \
  -M ctrl c -m ctrl
clipboard_holds 0,4572 || fail "1,5 pasted with a line end does not convert as 1,5 does"
as_user swaymsg "[app_id=$APP_ID] kill" >/dev/null && ends_with 0
start_tramela sway-abc
send_keys abc -k Tab -k Down
wait_until "$WAYLAND_WAIT" sway_window "$APP_ID" Tramela >/dev/null ||
  fail "no error report titled exactly Tramela"
send_keys -k Return && ends_with 1
stop_compositor
for run in "600x420 2 floating" "800x420 2 tiled" "800x420 1.4 floating"; do
  read -r mode scale layout <<<"$run"
  rule="" && [ "$layout" = tiled ] || rule="for_window [app_id=$APP_ID] floating enable"
  start_sway "$mode" "$scale" "$rule" || fail "sway did not start"
  name=sway-$scale-$layout
  start_tramela "$name"
  converts "$name" "$scale"
  read -r _ _ _ _ left top right bottom out_left out_top out_right out_bottom \
    < <(sway_window "$APP_ID" TRAMELA) || fail "$name: sway tells no window TRAMELA"
  ((left >= out_left && top >= out_top && right <= out_right && bottom <= out_bottom)) ||
    fail "$name: the window's frame $left,$top-$right,$bottom leaves the output's" \
      "$out_left,$out_top-$out_right,$out_bottom"
  as_user swaymsg "[app_id=$APP_ID] kill" >/dev/null && ends_with 0
  stop_compositor
done
start_mutter 1366x768 2 || fail "mutter did not start"
start_tramela mutter
converts mutter 2
echo PASS
