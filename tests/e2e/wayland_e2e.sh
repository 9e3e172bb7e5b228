#!/usr/bin/env bash
# Usage: wayland_e2e.sh TRAMELA. The program as a Wayland client (scripts/wayland-session.sh) on
# sway, 1024 x 768 at scale 2: keyboard, clipboard, status 0 on close, 1 after the error report;
# with less room than it needs (sway on 800 x 420, floating, tiled; mutter on 1366 x 768; scale
# 2): each result whole (as many pure red pixels as in Label1 at first; the logo's red lies
# farther above than the output is tall), sway's title bar on the output. Leaves wayland-* here.
set -euo pipefail
source "$(dirname "$0")/../../scripts/wayland-session.sh"
! tool=$(missing_tool) || { echo "skipped: no $tool (scripts/install-deps.sh)"; exit 77; }
readonly APP_ID=it.tramela.Tramela LABEL1=(32 448 247 39) SCALE=2 RED='#FF0000'  # Label1: x y w h
begin_session "$(mktemp -d)"
cp "$1" "$work/tramela"
trap '[ -z "$client_pid" ] || kill "$client_pid"; stop_compositor; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; take_screenshot wayland-failed.png; exit 1; }
start_tramela() {  # name of the log
  start_client "wayland-$1.log" "$work/tramela"
  wait_for client_has_focus "wayland-$1.log" || fail "the window did not get the keyboard"
}
ends_with() { wait_client && [ "$client_status" = "$1" ] || fail "status ${client_status:-none}"; }
# Two conversions, each copied (not read under mutter: mutter 48 cancels it now and then) and
# shown whole: as many red pixels on the screen as whole[], or in Label1's box twice, unlike the
# last (equal counts are the same result: 38,1 and 0,4572 differ).
converts() {  # name, [box in device pixels]
  local step keys=("1,5 -k Tab -k Down" "-k Up -k Up") results=(38,1 0,4572) seen="" last=0 shot
  for step in 0 1; do
    send_keys ${keys[step]} -M ctrl c -m ctrl
    [ "$1" = mutter ] || clipboard_holds "${results[step]}" || fail "$1: no ${results[step]} copied"
    shot="wayland-$1-${results[step]}.png"
    for _ in $(seq "$WAYLAND_TRIES"); do
      take_screenshot "$shot"
      seen=$(pixels_of $RED "$shot" "${@:2}")
      if [ $# -eq 1 ]; then [ "$seen" -ne "${whole[step]}" ] || continue 2
      elif [ "$seen" != "$last" ] && [ "$seen" = "${whole[step]:-}" ]; then last=$seen; continue 2
      else whole[step]=$seen; fi
    done
    fail "$1: $seen pure red pixels, not the result's ${whole[step]}"
  done
}

start_sway 2048x1536 "$SCALE" || fail "sway did not start"
start_tramela sway
read -r x y _ < <(wait_for sway_window "$APP_ID" TRAMELA) || fail "no window titled exactly TRAMELA"
whole=()
converts sway $((LABEL1[2] * SCALE)) $((LABEL1[3] * SCALE)) $(((x + LABEL1[0]) * SCALE)) \
  $(((y + LABEL1[1]) * SCALE))
printf '1,5\n' | as_user wl-copy >/dev/null 2>&1  # serves it until sway ends
clipboard_holds 1,5 || fail "wl-copy did not take the clipboard"
send_keys -M shift -k Tab -m shift -M ctrl a -m ctrl 7 -M ctrl a v -m ctrl -k Tab -k Down -k Up \
  -M ctrl c -m ctrl
clipboard_holds 0,4572 || fail "1,5 pasted with a line end does not convert as 1,5 does"
as_user swaymsg "[app_id=$APP_ID] kill" >/dev/null && ends_with 0
start_tramela sway-abc
send_keys abc -k Tab -k Down
wait_for sway_window "$APP_ID" Tramela >/dev/null || fail "no error report titled exactly Tramela"
send_keys -k Return && ends_with 1
stop_compositor
for mode in floating tiled; do
  rule="" && [ $mode = tiled ] || rule="for_window [app_id=$APP_ID] floating enable"
  start_sway 800x420 "$SCALE" "$rule" || fail "sway did not start"
  start_tramela "sway-$mode"
  converts "sway-$mode"
  read -r _ _ _ _ title_top output_top < <(sway_window "$APP_ID" TRAMELA)
  [ "$title_top" -ge "$output_top" ] || fail "the title bar is at y $title_top, above the output"
  as_user swaymsg "[app_id=$APP_ID] kill" >/dev/null && ends_with 0
  stop_compositor
done
start_mutter 1366x768 "$SCALE" || fail "mutter did not start"
start_tramela mutter
converts mutter
echo PASS
