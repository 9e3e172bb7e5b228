#!/usr/bin/env bash
# Makes the Wine prefix PREFIX answer as Windows VERSION (win10, win11: what winecfg /v
# takes) in the apps' colour mode MODE (light, dark: AppsUseLightTheme), as a user's Windows
# would; Qt picks its style and colours from these.
# Usage: wine_windows_version.sh PREFIX VERSION light|dark
set -euo pipefail
run=$(dirname "$0")/wine_run.sh
case ${3:-} in
  light) light=1 ;;
  dark) light=0 ;;
  *) echo "usage: $0 PREFIX VERSION light|dark" >&2; exit 2 ;;
esac
"$run" "$1" winecfg /v "$2"
"$run" "$1" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
  /v AppsUseLightTheme /t REG_DWORD /d "$light" /f
