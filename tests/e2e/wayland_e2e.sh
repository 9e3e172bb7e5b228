#!/usr/bin/env bash
# Runs the real tramela as a native Wayland client and drives it as a user would:
#   1. under sway (headless, 1024 x 768 at scale 2, tiled): 1,5, Tab, Down, Ctrl+C copies
#      38,1; Up, Up (round to the last entry), Ctrl+C copies 0,4572; "1,5" and a line end pasted
#      over a 7 reads 1,5; the compositor's close request ends the program with status 0; then
#      abc gives the error report titled "Tramela", and Return ends the program with status 1;
# sway refuses to run as root: as root, the compositors and the program run as the user
# tramela-wl, made here where missing. Keys come from wtype under sway, from xdotool through
# mutter's nested window; wl-clipboard reads and fills the clipboard; grim and ImageMagick take
# the screenshots.
# Usage: wayland_e2e.sh path/to/tramela
# Leaves the screenshots (wayland-*.png) in the working directory.
set -euo pipefail

for tool in sway mutter wtype wl-copy wl-paste grim Xvfb xdotool convert import python3 dbus-run-session; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

readonly APP_ID=it.tramela.Tramela
readonly USER_NAME=tramela-wl
readonly LABEL1_BOX=(32 448 247 39)   # Label1 in the window, device-independent pixels
readonly SCALE=2
readonly POLL=0.1
readonly TRIES=200                    # 20 s at most for anything to happen

work=$(mktemp -d)
out=$PWD
pids=()
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "the clipboard holds: $(as_user timeout 2 wl-paste -n 2>&1)" >&2
  echo "tramela's output:" >&2
  cat "$work/tramela.log" >&2 || true
  exit 1
}

# The user everything runs as: this one, or tramela-wl where this one is root.
mkdir -p "$work/home" "$work/run"
cp "$1" "$work/tramela"
chmod 700 "$work/run"
if [ "$(id -u)" -eq 0 ]; then
  id "$USER_NAME" >/dev/null 2>&1 ||
    useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$USER_NAME"
  chown -R "$USER_NAME:" "$work"
  user=(setpriv --reuid="$USER_NAME" --regid="$USER_NAME" --clear-groups --)
else
  user=()
fi
session=(HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home" LC_ALL=it_IT.UTF-8)
as_user() { "${user[@]}" env -u DISPLAY -u WAYLAND_DISPLAY -u SWAYSOCK "${session[@]}" "$@"; }

wait_for() {  # command...: until it succeeds
  for _ in $(seq "$TRIES"); do "$@" && return 0; sleep "$POLL"; done
  return 1
}

# --- sway ---------------------------------------------------------------------------------

start_sway() {  # output's mode, window rule
  printf 'xwayland disable\noutput HEADLESS-1 resolution %s scale %s\n%s\n' "$1" "$SCALE" "$2" >"$work/sway.conf"
  rm -f "$work/run"/wayland-* "$work/run"/sway-ipc.*
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    as_user sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
  sway_pid=$!
  pids+=("$sway_pid")
  wait_for compgen -G "$work/run/sway-ipc.*" >/dev/null || { cat "$work/sway.log" >&2; fail "sway did not start"; }
  session+=(WAYLAND_DISPLAY="$(cd "$work/run" && ls wayland-? | head -1)"
            SWAYSOCK="$(compgen -G "$work/run/sway-ipc.*")")
  wait_for as_user swaymsg -t get_outputs >/dev/null 2>&1 || fail "sway does not answer"
}

stop_sway() {
  kill "$sway_pid"
  wait "$sway_pid" 2>/dev/null || true
  session=("${session[@]:0:4}")
}

# Keys in one wtype call: each call brings its own keymap, and the key that comes with a new
# keymap can be lost, so a Shift that does nothing leads.
keys() { as_user wtype -k Shift_L "$@"; }
ctrl() { printf -- '-M ctrl %s -m ctrl' "$1"; }

# The program's window titled $1, once it has the focus, as sway has it: "x y width height title_bar_top output_top",
# in the output's device-independent pixels.
sway_window() {
  as_user swaymsg -t get_tree -r | python3 -c '
import json, sys
def walk(node, output):
    if node.get("type") == "output": output = node["rect"]
    if node.get("app_id") == sys.argv[1] and node.get("name") == sys.argv[2] and node["focused"]:
        r, w = node["rect"], node["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"],
              r["y"] - node["deco_rect"]["height"], output["y"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []): walk(child, output)
walk(json.load(sys.stdin), None)' "$APP_ID" "$1" | grep .
}

screenshot() { as_user grim "$work/shot.png"; }

# --- the program --------------------------------------------------------------------------

start_tramela() {
  QT_QPA_PLATFORM=wayland as_user "$work/tramela" >"$work/tramela.log" 2>&1 &
  app_pid=$!
}

# Waits for the program to end and leaves its exit status in $status.
wait_for_exit() {
  wait_for eval '! kill -0 $app_pid 2>/dev/null' || fail "tramela is still running"
  status=0
  wait "$app_pid" || status=$?
  app_pid=""
}

clipboard_holds() {  # text
  for _ in $(seq "$TRIES"); do
    [ "$(as_user timeout 2 wl-paste -n 2>/dev/null)" = "$1" ] && return 0
    sleep "$POLL"
  done
  return 1
}

# Pure red pixels in the screenshot, within a box where one is given (device pixels).
red_pixels() {  # [width height x y]
  local crop=()
  [ $# -eq 4 ] && crop=(-crop "$1x$2+$3+$4" +repage)
  convert "$work/shot.png" "${crop[@]}" -alpha off -fill black +opaque '#FF0000' \
    -fill white -opaque '#FF0000' -format '%[fx:round(mean*w*h)]' info:
}

# Waits until the screen shows $1 pure red pixels: the result, whole.
shows_result_whole() {  # red pixels, name for the screenshot
  local seen=""
  for _ in $(seq "$TRIES"); do
    $take_screenshot
    seen=$(red_pixels)
    [ "$seen" -eq "$1" ] && { cp "$work/shot.png" "$out/wayland-$2.png"; return 0; }
    sleep "$POLL"
  done
  cp "$work/shot.png" "$out/wayland-$2.png"
  fail "$2: $seen pure red pixels on the screen, not the $1 of the whole result"
}

echo "1. sway, 1024 x 768 at scale $SCALE"
start_sway 2048x1536 ""
take_screenshot=screenshot
start_tramela
wait_for sway_window TRAMELA >/dev/null || fail "no window titled exactly TRAMELA"
read -r x y _ <<<"$(sway_window TRAMELA)"
label1=($((LABEL1_BOX[2] * SCALE)) $((LABEL1_BOX[3] * SCALE))
        $(((x + LABEL1_BOX[0]) * SCALE)) $(((y + LABEL1_BOX[1]) * SCALE)))
keys 1,5 -k Tab -k Down $(ctrl c)
clipboard_holds 38,1 || fail "1,5, Tab, Down, Ctrl+C did not copy 38,1"
screenshot
pollici=$(red_pixels "${label1[@]}")
cp "$work/shot.png" "$out/wayland-sway-38,1.png"
keys -k Up -k Up $(ctrl c)
clipboard_holds 0,4572 || fail "Up, Up, Ctrl+C did not copy 0,4572 (the last entry)"
screenshot
last=$(red_pixels "${label1[@]}")
[ "$pollici" -gt 0 ] && [ "$last" -gt 0 ] && [ "$(red_pixels)" -gt "$last" ] ||
  fail "Label1 shows $pollici and $last pure red pixels, the screen $(red_pixels)"
echo "   results: $pollici and $last pure red pixels in Label1"

printf '1,5\n' | as_user wl-copy
clipboard_holds 1,5 || fail "wl-copy did not take the clipboard"
keys -M shift -k Tab -m shift $(ctrl a) 7 $(ctrl a) $(ctrl v) -k Tab -k Down -k Up $(ctrl c)
clipboard_holds 0,4572 || fail "1,5 pasted with a line end does not convert as 1,5 does"
as_user swaymsg "[app_id=$APP_ID] kill" >/dev/null
wait_for_exit
[ "$status" -eq 0 ] || fail "the close request ended the program with status $status"

echo "   abc: the error report, then status 1"
start_tramela
wait_for sway_window TRAMELA >/dev/null || fail "no window titled exactly TRAMELA"
keys abc -k Tab -k Down
wait_for sway_window Tramela >/dev/null || fail "no error report titled exactly Tramela"
keys -k Return
wait_for_exit
[ "$status" -eq 1 ] || fail "after the report the program ended with status $status"
stop_sway

echo "PASS"
