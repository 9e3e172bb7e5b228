#!/usr/bin/env bash
# Builds the Debian package of the last commit twice with reprotest, the second time varying
# what a build may not depend on: its folder, the time (faketime), the user (nobody), the locale,
# the time zone, the umask, the order of files in folders (disorderfs), the host and domain
# names, the kernel's name, the processors, HOME, PATH and the environment. The two .debs must
# be the same bytes; where they are not, reprotest shows how with diffoscope.
# Needs root, as CI runs it (the second build runs as nobody, through sudo).
# Usage: reprotest.sh [WORK]           (WORK, made anew, is build-reprotest/ by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(realpath -m "${1:-$root/build-reprotest}")
[ "$(id -u)" -eq 0 ] || { echo "reprotest.sh: needs root" >&2; exit 1; }
"$root/scripts/install-deps.sh" package
rm -rf "$work"
mkdir -p "$work/tramela/debian" "$work/bin"
git -C "$root" archive HEAD | tar -x -C "$work/tramela"
git -C "$root" archive HEAD:debian | tar -x -C "$work/tramela/debian"
# reprotest 0.7.23 (Debian 12) runs `sudo -h localhost ...`, which Debian 12's sudo 1.9.13
# refuses ("a remote host may only be specified when listing privileges"): the host goes.
printf '#!/bin/sh\n[ "$1" != -h ] || shift 2\nexec /usr/bin/sudo "$@"\n' >"$work/bin/sudo"
chmod 755 "$work/bin/sudo"
# The file order is varied by disorderfs, run as that user: Debian's udev gives /dev/fuse mode
# 0666, a container without udev may not (seen: 0600 on CI's machines); it is put back as it
# was when the script ends.
fuse_mode=$(stat -c %a /dev/fuse)
if [ "$fuse_mode" != 666 ]; then
  echo "reprotest.sh: /dev/fuse made 0666 for the run, as udev makes it"
  trap 'chmod "$fuse_mode" /dev/fuse' EXIT
  chmod 666 /dev/fuse
fi
cd "$work/tramela"
# debian/rules binary as dpkg-buildpackage runs it, without the .buildinfo, which dpkg-genbuildinfo
# (Debian 12) cannot move beside the disorderfs mount as nobody ("Operation not permitted").
PATH=$work/bin:$PATH reprotest --verbosity 1 \
  --vary=user_group.available+=nobody:nogroup --vary=domain_host.use_sudo=1 \
  --build-command 'DEB_RULES_REQUIRES_ROOT=no DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck debian/rules binary' \
  . '../*.deb'
