#!/usr/bin/env bash
# Runs COMMAND where the Windows program is made: in Debian 13, whose MinGW-w64 (GCC 14) built
# the static Qt for Windows that tramela.exe links, and whose Wine runs its tests. On Debian 13
# COMMAND runs as it is. Elsewhere (Debian 12) it runs in a fresh Debian 13 chroot (see
# lib/debian.sh) holding the Windows packages (install-deps.sh windows), with this
# checkout, ../shared beside it and the cache folder bound at their own paths, in the same
# folder, as the user who called (through sudo, as the chroot needs root), so that what it
# writes is the caller's as if made here. The X display is passed on where there is one.
# Usage: debian13-windows.sh COMMAND [ARGUMENT...]
# Environment passed on: JOBS, SOURCE_DATE_EPOCH, TZ, LC_ALL, DISPLAY, XAUTHORITY, CI,
# TRAMELA_RELEASE_TESTS, TRAMELA_SIGN_PKCS12, TRAMELA_SIGN_PASSWORD_FILE,
# TRAMELA_SIGN_TIMESTAMP_URL; TRAMELA_CACHE as lib/debian.sh reads it.
set -euo pipefail

[ "$(. /etc/os-release && echo "$VERSION_ID")" = 13 ] && exec "$@"

readonly PASSED=(JOBS SOURCE_DATE_EPOCH TZ LC_ALL DISPLAY XAUTHORITY CI TRAMELA_RELEASE_TESTS
                 TRAMELA_SIGN_PKCS12 TRAMELA_SIGN_PASSWORD_FILE TRAMELA_SIGN_TIMESTAMP_URL)
if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env="$(IFS=,; echo "${PASSED[*]},TRAMELA_CACHE,HOME,XDG_CACHE_HOME")" \
    TRAMELA_CALLER="$(id -u):$(id -g)" "$0" "$@"
fi
caller=${TRAMELA_CALLER:-0:0}
uid=${caller%:*} gid=${caller#*:}

root=$(cd "$(dirname "$0")/.." && pwd)
here=$(pwd)
home=${HOME:-/root}
# The cache of the Qt for Windows and of Qt's source (build-qt-windows.sh, qt-source.sh).
windows_cache=${XDG_CACHE_HOME:-$home/.cache}/tramela
"$root/scripts/install-deps.sh" package
source "$root/scripts/lib/debian.sh"
debian13_chroot

bind "$root"
[ -d "$root/../shared" ] && bind "$(realpath "$root/../shared")" "$(dirname "$root")/shared"
case "$here/" in "$root"/*) ;; *) bind "$here" ;; esac
mkdir -p "$windows_cache"
[ "$uid" = 0 ] || chown "$uid:$gid" "$windows_cache" "$(dirname "$windows_cache")"
bind "$windows_cache"
[ -d /tmp/.X11-unix ] && [ -n "${DISPLAY:-}" ] && bind /tmp/.X11-unix
for file in "${XAUTHORITY:-}" "${TRAMELA_SIGN_PKCS12:-}" "${TRAMELA_SIGN_PASSWORD_FILE:-}"; do
  [ -n "$file" ] && [ -e "$file" ] && bind "$(realpath "$file")"
done

# The Windows packages, and the source entries through which qt-source.sh fetches Qt's source.
quietly in_chroot "cd '$root'
  sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/tramela-deb-src.list
  ./scripts/install-deps.sh windows
  mkdir -p '$home' && chown $uid:$gid '$home'
  getent passwd $uid >/dev/null || echo 'tramela:x:$uid:$gid::$home:/bin/bash' >>/etc/passwd
  getent group $gid >/dev/null || echo 'tramela:x:$gid:' >>/etc/group"

environment=(HOME="$home")
for name in "${PASSED[@]}" XDG_CACHE_HOME; do
  [ -n "${!name:-}" ] && environment+=("$name=${!name}")
done
quoted=$(printf '%q ' "$@")
in_chroot "cd '$here' && exec setpriv --reuid=$uid --regid=$gid --clear-groups $quoted" \
  "${environment[@]}"
