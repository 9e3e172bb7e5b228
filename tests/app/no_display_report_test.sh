#!/usr/bin/env bash
# Usage: no_display_report_test.sh TRAMELA. No display, one where nothing answers, or a platform plugin
# that does not load beside a display: status 1, the Italian line naming that cause, no core file.
source "$(dirname "$0")/../../scripts/lib/wait_until.sh" && work=$(mktemp -d) && cd "$work" && trap 'kill $compositor 2>/dev/null; rm -rf "$work"' EXIT || exit 1
free=99; while [ -e /tmp/.X$free-lock ] || [ -e /tmp/.X11-unix/X$free ]; do free=$((free + 1)); done  # no X server there
# A Wayland display that takes connections; the library its plugin needs is broken below, so that
# the plugin does not load, as where qt6-wayland is missing.
python3 -c 'import socket,sys,time; s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(); time.sleep(600)' "$work/wayland-t" &
compositor=$!; wait_until 20 test -S "$work/wayland-t" || { echo "FAIL: no Wayland socket" >&2; exit 1; }; : >libQt6WaylandClient.so.6
failed=0
while IFS='|' read -r display wayland platform cause; do
  (ulimit -c unlimited; exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE LD_LIBRARY_PATH="$work" XDG_RUNTIME_DIR="$work" \
    ${display:+DISPLAY=$display} ${wayland:+WAYLAND_DISPLAY=$wayland} ${platform:+QT_QPA_PLATFORM=$platform} timeout 20 "$1") 2>stderr; status=$?
  [ $status = 1 ] && grep -qxF "tramela: impossibile aprire la finestra: $cause" stderr && ! ls core* 2>/dev/null ||
    { echo "FAIL DISPLAY=${display:-unset} QT_QPA_PLATFORM=${platform:-unset}: status $status" >&2; cat stderr >&2; failed=1; rm -f core*; }
done <<CASES
|||nessun display indicato (DISPLAY e WAYLAND_DISPLAY non sono impostate)
:$free|||nessun display raggiungibile (DISPLAY=:$free)
:$free||bogus|nessun modulo di piattaforma caricabile (QT_QPA_PLATFORM=bogus, DISPLAY=:$free)
|wayland-t||nessun modulo di piattaforma caricabile (WAYLAND_DISPLAY=wayland-t)
|wayland-none||nessun display raggiungibile (WAYLAND_DISPLAY=wayland-none)
CASES
exit $failed
