#!/usr/bin/env bash
# Checks Tramela on a fresh Debian 13 (trixie) as on a new user's machine: in a chroot (see
# lib/debian.sh), on a copy of this folder, installs what is missing and runs `make hostile`:
# every test, the desktop sessions' included, built with Debian 13's clang and sanitizers, then
# the fuzzer (FUZZ_SECONDS, 20 by default). Debian 13's package, built and tested by
# scripts/debian-package.sh, runs the plain suite in its build and the end-to-end test in
# autopkgtest. Needs root (chroot and mounts).
# Usage: debian13-check.sh
# Environment: TRAMELA_CACHE (default /var/cache/tramela), JOBS (default nproc), FUZZ_SECONDS.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" package
source "$root/scripts/lib/debian.sh"
debian13_chroot
echo "== a fresh Debian 13 in $chroot_dir"

# The working copy without its builds; make hostile builds its own.
mkdir "$chroot_dir/root/tramela"
tar -C "$root" --exclude=./build --exclude='./build-*' -cf - . | tar -C "$chroot_dir/root/tramela" -xf -
# The reference tables beside it, where this folder has them (see tests/core/CMakeLists.txt).
if [ -d "$root/../shared/testdata" ]; then
  mkdir "$chroot_dir/root/shared"
  cp -a "$root/../shared/testdata" "$chroot_dir/root/shared/"
fi

echo "== Debian $(in_chroot '. /etc/os-release; echo "$VERSION"'): make hostile"
start=$SECONDS
in_chroot 'cd /root/tramela && make hostile JOBS=$JOBS FUZZ_SECONDS=$FUZZ_SECONDS' \
  JOBS="${JOBS:-$(nproc)}" FUZZ_SECONDS="${FUZZ_SECONDS:-20}"
echo "== make hostile on Debian 13: $((SECONDS - start)) s"
