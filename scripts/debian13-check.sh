#!/usr/bin/env bash
# Checks Tramela on a fresh Debian 13 (trixie) as on a new user's machine: in a chroot (see
# debian13-chroot.sh), runs the README's test command on a copy of this folder, the sanitizer
# suite and the fuzzer (make hostile, FUZZ_SECONDS, 20 by default), then makes the Debian 13
# package there, installs it, starts it under Xvfb and drives it with the end-to-end test (it
# converts 1,5 to 38,1 among the rest). The package is left in build/ beside Debian 12's.
# Needs root (chroot and mounts).
# Usage: debian13-check.sh
# Environment: TRAMELA_CACHE (default /var/cache/tramela), JOBS (default nproc), FUZZ_SECONDS.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" debian13
source "$root/scripts/debian13-chroot.sh"
debian13_chroot
echo "== a fresh Debian 13 in $chroot_dir"

# The working copy without its builds; the test command builds its own.
mkdir "$chroot_dir/root/tramela"
tar -C "$root" --exclude=./build --exclude='./build-*' -cf - . | tar -C "$chroot_dir/root/tramela" -xf -
# The reference tables beside it, where this folder has them (see tests/core/CMakeLists.txt).
if [ -d "$root/../shared/testdata" ]; then
  mkdir "$chroot_dir/root/shared" && cp -a "$root/../shared/testdata" "$chroot_dir/root/shared/"
fi
run() { in_chroot "cd /root/tramela && $1" JOBS="${JOBS:-$(nproc)}" TRAMELA_TEST_SYSTEM_INSTALL=1; }

echo "== Debian $(in_chroot '. /etc/os-release; echo "$VERSION"'): the README's test command"
start=$SECONDS
run './scripts/install-deps.sh && make test JOBS=$JOBS'
echo "== make test on Debian 13: $((SECONDS - start)) s"
# Hostile input with Debian 13's clang and sanitizers: the suite under them, then the fuzzer.
start=$SECONDS
run "make hostile JOBS=\$JOBS FUZZ_SECONDS=${FUZZ_SECONDS:-20}"
echo "== make hostile on Debian 13: $((SECONDS - start)) s"

echo "== Debian 13: its own package, installed and driven"
run 'make package >/root/package.log 2>&1 || { cat /root/package.log >&2; exit 1; }
     deb=$(ls build/tramela_*+deb13_amd64.deb)
     DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "./$deb" \
       >/root/apt.log 2>&1 || { cat /root/apt.log >&2; exit 1; }
     cd build/tests/e2e && /root/tramela/tests/e2e/tramela_e2e.sh /usr/bin/tramela ./send_close_request'
mkdir -p "$root/build"
cp "$chroot_dir"/root/tramela/build/tramela_*+deb13_amd64.deb "$root/build/"
echo "== Debian 13: PASS ($(basename "$chroot_dir"/root/tramela/build/tramela_*+deb13_amd64.deb))"
