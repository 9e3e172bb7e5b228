#!/usr/bin/env bash
# Makes the Debian 13 package of a release: in a fresh Debian 13 (see debian13-chroot.sh),
# builds the source tarball TARBALL with Debian 13's compiler and Qt, and writes
# tramela_<version>+deb13_amd64.deb into OUTDIR. The build happens at the same path every
# time, with SOURCE_DATE_EPOCH, TZ, the locale and the umask as release.sh sets them, so that
# the same tarball gives the same bytes. Its tests run in scripts/debian13-check.sh.
# Needs root (chroot and mounts).
# Usage: debian13-package.sh TARBALL OUTDIR        (JOBS sets the build's parallel jobs)
set -euo pipefail

tarball=$(realpath "$1")
outdir=$(realpath "$2")
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" debian13
source "$root/scripts/debian13-chroot.sh"
debian13_chroot

cp "$tarball" "$chroot_dir/root/"
in_chroot "umask 022
  tar -C /root -xzf /root/$(basename "$tarball")
  cd /root/$(basename "$tarball" .tar.gz)
  ./scripts/install-deps.sh package >/root/apt.log 2>&1 || { cat /root/apt.log >&2; exit 1; }
  cmake --preset release -DTRAMELA_BUILD_BENCH=OFF -DBUILD_TESTING=OFF >/root/build.log 2>&1 &&
    cmake --build build -j \$JOBS >>/root/build.log 2>&1 &&
    (cd build && cpack -G DEB) >>/root/build.log 2>&1 || { cat /root/build.log >&2; exit 1; }" \
  JOBS="${JOBS:-$(nproc)}" SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:?as release.sh sets it}" TZ=UTC LC_ALL=C.UTF-8
cp "$chroot_dir"/root/"$(basename "$tarball" .tar.gz)"/build/tramela_*+deb13_amd64.deb "$outdir/"
