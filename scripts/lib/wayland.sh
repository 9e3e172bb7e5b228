# A Wayland desktop of its own, with no display and no input devices: sway (headless) or mutter
# (GNOME's compositor, nested in an Xvfb of its own, with a D-Bus session of its own), one
# output at a given mode and scale. sway refuses to run as root: as root, the compositor
# and everything run in it run as the user tramela-wl, made here where missing.
# Sourced by scripts/wayland-session.sh and tests/e2e/wayland_e2e.sh, for the functions below:
# begin_session SCRATCH first, stop_compositor at the latest on exit.
# Needs sway, wtype, wl-clipboard, grim, mutter, Xvfb, xdotool, ImageMagick and python3
# (scripts/install-deps.sh installs them).

# The first tool a session needs that is not installed; nothing where all are.
missing_tool() {
  for tool in sway mutter wtype wl-copy wl-paste grim Xvfb xdotool convert import python3 \
    dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "$tool"; return 0; }
  done
  return 1
}

source "$(dirname "${BASH_SOURCE[0]}")/wait_until.sh"
readonly WAYLAND_USER=tramela-wl WAYLAND_WAIT=20  # seconds at most for anything to happen

begin_session() {  # scratch folder, which the session's user then owns
  work=$1
  mkdir -p "$work/home" "$work/run"
  chmod 700 "$work/run"
  user=()
  if [ "$(id -u)" -eq 0 ]; then
    # (Another session may make the user at the same moment.)
    id "$WAYLAND_USER" >/dev/null 2>&1 ||
      useradd --system --user-group --no-create-home --home-dir /nonexistent \
        --shell /usr/sbin/nologin "$WAYLAND_USER" || id "$WAYLAND_USER" >/dev/null
    chown -R "$WAYLAND_USER:" "$work"
    user=(setpriv --reuid="$WAYLAND_USER" --regid="$WAYLAND_USER" --clear-groups --)
  fi
  session=(HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home"
           LC_ALL=it_IT.UTF-8)
  own_session=(env -u DISPLAY -u WAYLAND_DISPLAY -u SWAYSOCK -u DBUS_SESSION_BUS_ADDRESS)
  compositor_pids=()
  screenshot=()
  client_pid=""
}

# Runs a command in the session, as its user.
as_user() { "${user[@]}" "${own_session[@]}" "${session[@]}" "$@"; }

# The same in the background, its process id in $!: the command itself, not a shell round it.
start_as_user() { "${user[@]}" "${own_session[@]}" "${session[@]}" "$@" & }

start_with_compositor() {  # command...: ended with the compositor
  start_as_user "$@"
  compositor_pids+=($!)
}

start_sway() {  # mode, scale, [configuration line]
  printf 'xwayland disable\noutput HEADLESS-1 resolution %s scale %s\n%s\n' "$1" "$2" "${3:-}" \
    >"$work/sway.conf"
  rm -f "$work/run"/wayland-* "$work/run"/sway-ipc.*
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    start_with_compositor sway -c "$work/sway.conf" >"$work/sway.log" 2>&1
  wait_until "$WAYLAND_WAIT" compgen -G "$work/run/sway-ipc.*" >/dev/null ||
    { cat "$work/sway.log" >&2; return 1; }
  session+=(WAYLAND_DISPLAY="$(cd "$work/run" && ls wayland-? | head -1)"
            SWAYSOCK="$(compgen -G "$work/run/sway-ipc.*")")
  wait_until "$WAYLAND_WAIT" as_user swaymsg -t get_outputs >/dev/null 2>&1 || return 1
  # The headless sway has a keyboard only while a wtype holds one: one held throughout, as a
  # desktop's is, gives the windows the keyboard's focus as they open.
  start_with_compositor wtype -s 3600000
  screenshot=(as_user grim)
}

start_mutter() {  # mode, scale
  source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/xvfb_display.sh"
  start_xvfb "${1}x24" || return 1
  compositor_pids+=("$xvfb_pid")
  start_with_compositor dbus-daemon --session --nofork --nopidfile \
    --address="unix:path=$work/run/bus"
  wait_until "$WAYLAND_WAIT" test -S "$work/run/bus" || return 1
  session+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$work/run/bus" WAYLAND_DISPLAY=wayland-mutter)
  MUTTER_DEBUG_DUMMY_MODE_SPECS=$1 MUTTER_DEBUG_DUMMY_MONITOR_SCALES=$2 start_with_compositor \
    DISPLAY="$DISPLAY" mutter --nested --no-x11 --wayland-display wayland-mutter \
    >"$work/mutter.log" 2>&1
  wait_until "$WAYLAND_WAIT" test -S "$work/run/wayland-mutter" ||
    { cat "$work/mutter.log" >&2; return 1; }
  # The keys reach the nested window, which fills the screen, wherever the pointer is.
  xdotool mousemove 0 0
  screenshot=(import -window root)
}

stop_compositor() {  # and what was started with it
  for pid in "${compositor_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${compositor_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  compositor_pids=()
  session=("${session[@]:0:4}")
}

# The output as a PNG file, written by the session's user in the scratch folder, then copied.
take_screenshot() { "${screenshot[@]}" "$work/screenshot.png" && cp "$work/screenshot.png" "$1"; }

# Presses keys as wtype takes them (text, -k key, -M/-m modifier down/up), once the client's
# latest window has the keyboard (a helper such as wl-paste may have taken it a moment): under
# sway in one wtype call, which brings its own keymap; under mutter through Xvfb with xdotool.
send_keys() {
  [ -z "$client_pid" ] || wait_until "$WAYLAND_WAIT" client_has_focus "$client_log" || return 1
  [ "${screenshot[0]:-}" = import ] || { as_user wtype "$@"; return; }
  local keys=() modifier=""
  while [ $# -gt 0 ]; do
    case $1 in
      -k) keys+=("$modifier$2"); shift ;;
      -M) modifier="$2+"; shift ;;
      -m) modifier="" ; shift ;;
      *) for ((i = 0; i < ${#1}; i++)); do keys+=("$modifier${1:i:1}"); done ;;
    esac
    shift
  done
  xdotool key --delay 20 "${keys[@]//,/comma}"
}

clipboard_is() { [ "$(as_user timeout 2 wl-paste -n 2>/dev/null)" = "$1" ]; }
clipboard_holds() { wait_until "$WAYLAND_WAIT" clipboard_is "$1"; }  # text

# Starts a Qt program in the session as a Wayland client, its Wayland messages in a log; its
# process id in $client_pid.
start_client() {  # log, command...
  WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland start_as_user "${@:2}" >"$1" 2>&1
  client_pid=$! client_log=$1
}

# Whether the client's latest window has the keyboard and keeps it 0.3 s (a window can be
# replaced as soon as it opens): the client's last word on the focus is an enter on a window
# that is still there, and no window opened or closed since.
client_has_focus() {  # log
  # (libwayland 1.21 names objects wl_surface@3, 1.23 wl_surface#3.)
  local lines='wl_keyboard[@#][0-9]+\.(enter|leave)\(|-> xdg_surface[@#][0-9]+\.get_toplevel\(' last
  lines+='|-> xdg_toplevel[@#][0-9]+\.destroy\('
  last=$(grep -nE "$lines" "$1" | tail -1)
  [[ $last == *'enter('*', wl_surface'[@#]* ]] && sleep 0.3 &&
    [ "$(grep -nE "$lines" "$1" | tail -1)" = "$last" ]
}

# Waits for the client to end, at most 20 s, and leaves its exit status in $client_status
# (none where it is still running).
wait_client() {
  client_status=""
  wait_until "$WAYLAND_WAIT" gone "$client_pid" || return 1
  client_status=0
  wait "$client_pid" || client_status=$?
  client_pid=""
}

# The extent of the red ink in a picture's lower half (its pixels more red than green by half
# the range), as WIDTHxHEIGHT; 0x0 where there is none. A result shown is there; the logo's
# red and mutter's title bar's icon are in the upper half.
red_ink() {  # file
  convert "$1" -gravity South -crop 100%x50%+0+0 +repage -alpha off \
    -color-matrix '1 -1 0 0 0 0 0 0 0' -channel R -separate +channel -threshold 50% \
    -format '%@' info: 2>/dev/null | sed 's/+.*//'
}

# The focused window with app_id $1 and title $2, as sway has it, in the output's
# device-independent pixels: "x y width height" of the window, then left top right bottom of
# its frame (sway's rect, the border in it, and the title bar above it) and of the output.
sway_window() {
  as_user swaymsg -t get_tree -r | python3 -c '
import json, sys
edges = lambda r, top=0: (r["x"], r["y"] - top, r["x"] + r["width"], r["y"] + r["height"])
def walk(node, output):
    if node.get("type") == "output": output = node["rect"]
    if node.get("app_id") == sys.argv[1] and node.get("name") == sys.argv[2] and node["focused"]:
        r, w = node["rect"], node["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"],
              *edges(r, node["deco_rect"]["height"]), *edges(output))
    for child in node.get("nodes", []) + node.get("floating_nodes", []): walk(child, output)
walk(json.load(sys.stdin), None)' "$1" "$2" | grep .
}

