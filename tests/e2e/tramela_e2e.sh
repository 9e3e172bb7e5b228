#!/usr/bin/env bash
# Runs the real tramela under its own Xvfb and drives it as a user would:
#   1. types 1,5, clicks Option1, and finds red result pixels in Label1's box on a screenshot;
#      types 10 over it and clicks Option1 again: Label1 shows what a fresh conversion of 10
#      shows (254), not the 38,1 left from before; types 1, the keypad's decimal key and 5,
#      converts again: Label1 shows 38,1 as for the typed comma; pastes 1,5 back over a 7 with
#      I in dati1's context menu (Qt's Italian "&Incolla"), and 1,5 and a line break with
#      Ctrl+V; then closes the window as a window manager does: the program ends with status
#      0; then, with no regional settings at all (LANG=C), 1,5 with Option1 shows the same
#      38,1, as the window's heading says; then, by keyboard alone, Ctrl+C in the list,
#      Shift+F10 and "Copia", and the Menu key and "Copia" copy 38,1, and Ctrl+C in dati1
#      copies dati1's text; under en_US, 1.5 chosen with Down copies 38.1;
#   2. types abc, clicks Option1, finds the error report titled "Tramela", dismisses it with
#      Return: the program ends with status 1;
#   3. closes the window right after start: the program ends with status 0;
#   4. under openbox, on 1024 x 508, 518 and 526 (too short for the window and its frame): the
#      frame stays on the screen, the result of 1,5, Tab, Down whole; on 1024 x 768 the window,
#      moved, then made 250 x 300, stays the same window in the same place.
# Usage: tramela_e2e.sh path/to/tramela path/to/send_close_request
#   The program may be a command that starts it: tests/windows runs tramela.exe under Wine with
#   TRAMELA_E2E_WINDOWS=1, which leaves out the LANG=C step (Windows always has regional settings)
#   and step 4 (Wine's windows under openbox are not Windows').
# Leaves tramela-converted.png (the window after step 1) in the working directory.
set -euo pipefail

tramela=$1
send_close_request=$2

windows=${TRAMELA_E2E_WINDOWS:-0}
for tool in Xvfb xdotool xclip import convert xprop xwininfo $([ "$windows" = 1 ] || echo openbox); do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

source "$(dirname "$0")/form1_points.sh"
source "$(dirname "$0")/../../scripts/lib/wait_until.sh"
readonly MIN_RED_PIXELS=20 WAIT=20          # seconds at most for anything to happen

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
openbox_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$app_pid" ]; then
    kill -0 "$app_pid" 2>/dev/null && echo "tramela is running" >&2 || echo "tramela has ended" >&2
  fi
  echo "windows on the display:" >&2
  for window in $(xdotool search --name '' 2>/dev/null); do
    echo "  $window '$(xdotool getwindowname "$window" 2>/dev/null)'" >&2
  done
  echo "tramela's output:" >&2
  cat "$work/tramela.log" >&2 || true
  exit 1
}

# A display of our own (see xvfb_display.sh).
source "$(dirname "$0")/xvfb_display.sh"
start_xvfb || fail "Xvfb did not start"
echo "Xvfb on $DISPLAY"

start_tramela() {  # [locale variables]; the Italian convention by default
  local locale=("${@:-LC_ALL=it_IT.UTF-8}")
  env -u LC_ALL -u LC_NUMERIC -u LANG -u LANGUAGE "${locale[@]}" QT_QPA_PLATFORM=xcb \
    "$tramela" >"$work/tramela.log" 2>&1 &
  app_pid=$!
}

# The visible window of the running program whose title is exactly $1. xdotool's own
# name match ignores case and matches parts, so the title is compared here.
window_titled() {
  local window
  for window in $(xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null); do
    [ "$(xdotool getwindowname "$window")" != "$1" ] || { echo "$window"; return 0; }
  done
  return 1
}
find_window() { wait_until "$WAIT" window_titled "$1"; }

# Waits for the program to end and leaves its exit status in $status. (Not in a subshell:
# only this shell can wait for its child.)
wait_for_exit() {
  wait_until "$WAIT" gone "$app_pid" || fail "tramela is still running"
  status=0
  wait "$app_pid" || status=$?
  app_pid=""
}

click_at() {  # window, x y
  xdotool mousemove --window "$1" $2 click 1
}

# A fingerprint of what Label1 shows.
label1_pixels() {
  import -window "$1" "$work/shot.png"
  convert "$work/shot.png" -crop "$LABEL1_BOX" +repage rgb:- | md5sum | cut -d' ' -f1
}

# Prints Label1's fingerprint where it differs from $2.
label1_differs() {  # window, fingerprint
  local now
  now=$(label1_pixels "$1") && [ "$now" != "$2" ] && echo "$now"
}

# Clicks an option and prints Label1's new fingerprint, once it differs from $3.
choose() {  # window, option's place, fingerprint before
  click_at "$1" "$2"
  wait_until "$WAIT" label1_differs "$1" "$3" || fail "choosing at $2 changed nothing in Label1"
}

close_normally() {  # window
  "$send_close_request" "$1"
  wait_for_exit
  [ "$status" -eq 0 ] || fail "closing the window ended the program with status $status"
}

retype() {  # window, keys for xdotool: everything in dati1 replaced
  click_at "$1" "$DATI1_AT"
  xdotool key ctrl+a
  xdotool "${@:2}"
}

# Waits until the clipboard holds exactly $1. (A program that took the clipboard and hangs
# would keep xclip waiting for ever.)
clipboard_is() { [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
clipboard_holds() { wait_until "$WAIT" clipboard_is "$1"; }

# Presses keys and waits until the menu they open shows on the display, drawn: a menu takes
# keys only once its program has drawn it, and under Wine its window maps before that. The
# menu's window is left in $menu. (Under Wine a menu's window does not carry the program's
# process id: it is the one window more on the display.)
menu_opens() {  # keys
  local before
  before=$(xdotool search --onlyvisible --name '' 2>/dev/null | sort)
  xdotool key "$@"
  menu_drawn() {
    menu=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --name '' 2>/dev/null | sort) |
           head -n 1)
    [ -n "$menu" ] && import -window "$menu" "$work/menu.png" 2>/dev/null &&
      [ "$(identify -format %k "$work/menu.png")" -gt 1 ]
  }
  wait_until "$WAIT" menu_drawn
}

# Presses keys in the open menu and waits until it is gone: the keys chose an entry.
menu_chooses() {  # keys
  xdotool key "$@"
  menu_gone() { ! xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$menu"; }
  wait_until "$WAIT" menu_gone
}

# Leaves the pure red pixels in Label1's box (or another) in $red, and whether there are enough
# for a result.
label1_red() {  # window, [box]
  import -window "$1" "$work/shot.png"
  red=$(convert "$work/shot.png" -crop "${2:-$LABEL1_BOX}" +repage txt:- |
        grep -ci '#FF0000' || true)
  [ "$red" -ge "$MIN_RED_PIXELS" ]
}

echo "1. 1,5 with Option1"
start_tramela
window=$(find_window TRAMELA) || fail "no window titled exactly TRAMELA"
! label1_red "$window" && [ "$red" -eq 0 ] || fail "Label1 is not empty at start"
click_at "$window" "$DATI1_AT"
xdotool type --delay 20 "1,5"
click_at "$window" "$OPTION1_AT"
wait_until "$WAIT" label1_red "$window" || fail "no red result in Label1 ($red red pixels)"
cp "$work/shot.png" tramela-converted.png
echo "   $red pure red pixels in Label1's box"
result_red=$red
converted=$(label1_pixels "$window")

echo "   10 typed, Option1 chosen again"
retype "$window" type --delay 20 "10"
rechosen=$(choose "$window" "$OPTION1_AT" "$converted")
other=$(choose "$window" "$OPTION2_AT" "$rechosen")
fresh=$(choose "$window" "$OPTION1_AT" "$other")
[ "$rechosen" = "$fresh" ] || fail "choosing Option1 again shows other pixels than converting 10 afresh"

echo "   1, the keypad's decimal key, 5 with Option1"
retype "$window" key 1 KP_Decimal 5
other=$(choose "$window" "$OPTION2_AT" "$fresh")
keypad=$(choose "$window" "$OPTION1_AT" "$other")
[ "$keypad" = "$converted" ] || fail "1 KP_Decimal 5 does not convert as 1,5 does"

echo "   1,5 copied, 7 typed over it, I in dati1's context menu: Incolla, in Italian"
click_at "$window" "$DATI1_AT"
xdotool key ctrl+a ctrl+c 7 ctrl+a
menu_opens Menu || fail "the Menu key opened no menu in dati1"
menu_chooses i || fail "I in dati1's context menu chose nothing"
other=$(choose "$window" "$OPTION2_AT" "$keypad")
pasted=$(choose "$window" "$OPTION1_AT" "$other")
[ "$pasted" = "$converted" ] || fail "I in dati1's context menu did not paste 1,5: no Italian Qt texts"

echo "   1,5 and a line break pasted with Ctrl+V"
printf '1,5\n' | xclip -selection clipboard >/dev/null 2>&1  # xclip serves it until the end
retype "$window" key ctrl+v
other=$(choose "$window" "$OPTION2_AT" "$pasted")
pasted=$(choose "$window" "$OPTION1_AT" "$other")
[ "$pasted" = "$converted" ] || fail "1,5 pasted with a line break does not convert as 1,5 does"
close_normally "$window"

if [ "${TRAMELA_E2E_WINDOWS:-0}" = 1 ]; then
  echo "   LANG=C: left out on Windows"
else
echo "   LANG=C: 1,5 with Option1"
start_tramela LANG=C
window=$(find_window TRAMELA) || fail "no window titled exactly TRAMELA"
empty=$(label1_pixels "$window")
click_at "$window" "$DATI1_AT"
xdotool type --delay 20 "1,5"
plain=$(choose "$window" "$OPTION1_AT" "$empty")
[ "$plain" = "$converted" ] || fail "under LANG=C 1,5 does not convert as under it_IT"
close_normally "$window"
fi

echo "   keyboard alone: 1,5, Tab, Down, Ctrl+C; Shift+F10, Menu and Copia; Ctrl+C in the field"
start_tramela
window=$(find_window TRAMELA) || fail "no window titled exactly TRAMELA"
xdotool type --delay 20 "1,5"
xdotool key Tab Down ctrl+c
clipboard_holds "38,1" || fail "Ctrl+C in the list did not copy 38,1"
for keys in shift+F10 Menu; do
  printf none | xclip -selection clipboard >/dev/null 2>&1
  clipboard_holds "none" || fail "xclip did not take the clipboard"
  menu_opens $keys || fail "$keys in the list opened no menu"
  menu_chooses Return || fail "Return in the menu of $keys chose nothing"  # "Copia", the first
  clipboard_holds "38,1" || fail "$keys and Copia did not copy 38,1"
done
xdotool windowfocus --sync "$window"  # a window manager gives the focus back after a menu
xdotool key shift+Tab ctrl+c
clipboard_holds "1,5" || fail "Ctrl+C in the field did not copy the field's text"
close_normally "$window"

echo "   a point convention (en_US): 1.5, Tab, Down, Ctrl+C copies 38.1"
start_tramela LC_ALL=en_US.UTF-8
window=$(find_window TRAMELA) || fail "no window titled exactly TRAMELA"
xdotool type --delay 20 "1.5"
xdotool key Tab Down ctrl+c
clipboard_holds "38.1" || fail "under en_US 1.5 with Down did not give 38.1"
close_normally "$window"

echo "2. abc with Option1"
start_tramela
window=$(find_window TRAMELA) || fail "no window titled exactly TRAMELA"
click_at "$window" "$DATI1_AT"
xdotool type --delay 20 "abc"
click_at "$window" "$OPTION1_AT"
report=$(find_window Tramela) || fail "no error report titled exactly Tramela"
xdotool mousemove --window "$report" 10 10
xdotool key Return
wait_for_exit
[ "$status" -eq 1 ] || fail "after the report the program ended with status $status"

echo "3. close right after start"
start_tramela
window=$(find_window TRAMELA) || fail "no window titled exactly TRAMELA"
close_normally "$window"

openbox_display() {  # WIDTHxHEIGHT: a display of that size of its own, under openbox
  { kill $openbox_pid "$xvfb_pid" && wait $openbox_pid "$xvfb_pid"; } 2>/dev/null || true
  start_xvfb "${1}x24" || fail "Xvfb did not start at $1"
  openbox >"$work/openbox.log" 2>&1 &
  openbox_pid=$!
  wait_until "$WAIT" managed || fail "openbox did not start: $(cat "$work/openbox.log")"
}
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }  # window
# "x y width height" of a window's client area (xdotool's adds the frame's offset once more).
window_place() {
  xwininfo -id "$1" | sed -n 's/^ *\(Absolute upper-left [XY]\|Width\|Height\): *//p' | paste -sd' '
}
shown() { local now && now=$(window_titled TRAMELA) && echo "window $now at $(window_place "$now")"; }
dragged() {  # window, "x y" before: moved elsewhere and made 250 x 300
  local place && place=$(window_place "$1") && [[ $place != "$2 "* && $place == *" 250 300" ]]
}
# The result whole: below the logo, as many pure red pixels as in step 1.
result_whole() { label1_red "$1" 1000x1000+0+60 && [ "$red" -eq "$result_red" ]; }

if [ "$windows" = 1 ]; then
  echo "4. under openbox: left out on Windows"
else
  for height in 508 518 526; do
    echo "4. under openbox on 1024 x $height: 1,5, Tab, Down"
    openbox_display "1024x$height"
    start_tramela
    window=$(find_window TRAMELA) || fail "no window titled exactly TRAMELA"
    xdotool type --delay 20 "1,5"
    xdotool key Tab Down
    wait_until "$WAIT" result_whole "$window" || fail "$red pure red pixels, not $result_red"
    read -r x y w h < <(window_place "$window")
    IFS=', ' read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | cut -d= -f2)
    echo "   $red pure red pixels; the frame from $((x - left)),$((y - top))" \
      "to $((x + w + right)),$((y + h + bottom))"
    ((x >= left && y >= top && x + w + right <= 1024 && y + h + bottom <= height)) ||
      fail "the window's frame leaves the screen"
    close_normally "$window"
  done
  echo "   on 1024 x 768, the window moved, then made 250 x 300"
  openbox_display 1024x768
  start_tramela
  window=$(find_window TRAMELA) || fail "no window titled exactly TRAMELA"
  wait_until "$WAIT" active "$window" || fail "openbox did not make the window active"
  read -r x y _ < <(window_place "$window")
  xdotool windowmove "$window" 200 150 windowsize "$window" 250 300
  wait_until "$WAIT" dragged "$window" "$x $y" ||
    fail "$(shown), not $window moved from $x $y and made 250 x 300"
  place=$(window_place "$window")
  # The program has handled the resize once it has handled keys typed after it.
  xdotool type --delay 20 "1,5"
  xdotool key Tab Down ctrl+c
  copied=no && clipboard_holds "38,1" && copied=yes
  [ "$copied $(window_titled TRAMELA) $(window_place "$window")" = "yes $window $place" ] ||
    fail "$(shown), not $window at $place; 38,1 copied: $copied"
  close_normally "$window"
fi

echo "PASS"
