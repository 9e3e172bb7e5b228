#!/usr/bin/env bash
# Runs COMMAND in a Wayland desktop of its own (see lib/wayland.sh): sway (headless) or mutter,
# one output at MODE and SCALE; ends the compositor after it. To try the program:
#   scripts/wayland-session.sh sway 800x420 2 build/app/tramela
# Usage: wayland-session.sh sway|mutter MODE SCALE COMMAND...
source "$(dirname "$0")/lib/wayland.sh"
set -euo pipefail
[ $# -ge 4 ] || { echo "usage: $0 sway|mutter MODE SCALE COMMAND..." >&2; exit 2; }
compositor=$1 mode=$2 scale=$3
shift 3
begin_session "$(mktemp -d)"
trap 'stop_compositor; rm -rf "$work"' EXIT
start_"$compositor" "$mode" "$scale" || { echo "$compositor did not start" >&2; exit 1; }
as_user "$@"
