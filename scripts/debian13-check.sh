#!/usr/bin/env bash
# Checks Tramela on a fresh Debian 13 (trixie) as on a new user's machine: in a chroot (see
# lib/debian.sh), runs the README's test command on a copy of this folder, then the sanitizer
# suite and the fuzzer (make hostile, FUZZ_SECONDS, 20 by default). Debian 13's package is
# built and tested by scripts/debian-package.sh. Needs root (chroot and mounts).
# Usage: debian13-check.sh
# Environment: TRAMELA_CACHE (default /var/cache/tramela), JOBS (default nproc), FUZZ_SECONDS.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" package
source "$root/scripts/lib/debian.sh"
debian13_chroot
echo "== a fresh Debian 13 in $chroot_dir"

# The working copy without its builds; the test command builds its own.
mkdir "$chroot_dir/root/tramela"
tar -C "$root" --exclude=./build --exclude='./build-*' -cf - . | tar -C "$chroot_dir/root/tramela" -xf -
# The reference tables beside it, where this folder has them (see tests/core/CMakeLists.txt).
if [ -d "$root/../shared/testdata" ]; then
  mkdir "$chroot_dir/root/shared"
  cp -a "$root/../shared/testdata" "$chroot_dir/root/shared/"
fi
run() { in_chroot "cd /root/tramela && $1" JOBS="${JOBS:-$(nproc)}"; }

echo "== Debian $(in_chroot '. /etc/os-release; echo "$VERSION"'): the README's test command"
start=$SECONDS
run './scripts/install-deps.sh && make test JOBS=$JOBS'
echo "== make test on Debian 13: $((SECONDS - start)) s"
# Hostile input with Debian 13's clang and sanitizers: the suite under them, then the fuzzer.
start=$SECONDS
run "make hostile JOBS=\$JOBS FUZZ_SECONDS=${FUZZ_SECONDS:-20}"
echo "== make hostile on Debian 13: $((SECONDS - start)) s"

