#!/usr/bin/env bash
# Makes every download of a release in DIST (dist/ by default), from the last commit, not from
# the work tree: the source tarball (git archive); from it, the Debian source package and its
# packages for Debian 12 and 13 (scripts/debian-package.sh), and the apt repository of them in
# DIST/apt (scripts/apt-repository.sh); the Windows zip and installer, and Debian's qt6-base
# source package (the Qt that tramela.exe links); SHA256SUMS over the files beside it. The same
# commit gives the same bytes from any clone at any time: every time written is
# SOURCE_DATE_EPOCH, the last commit's time unless set.
# With TRAMELA_SIGN_PKCS12 and TRAMELA_SIGN_PASSWORD_FILE (optional TRAMELA_SIGN_TIMESTAMP_URL)
# tramela.exe and the installer are signed with Authenticode (see windows/sign.sh); with
# TRAMELA_SIGN_OPENPGP=<secret key file>, the apt repository with that OpenPGP key.
# TRAMELA_RELEASE_TESTS=0 skips the tests (for a second build that is only compared);
# TRAMELA_PACKAGE_TESTS names the Debian releases whose packages are tested (every one by
# default; see debian-package.sh). TRAMELA_RELEASE_DEBS=<folder> takes the Debian packages from
# an earlier release of the same commit instead of building them again (release-twice.sh: their
# bytes are compared by reprotest.sh).
# Usage: release.sh            (JOBS sets the build's parallel jobs)
set -euo pipefail

checkout=$(cd "$(dirname "$0")/.." && pwd)
cd "$checkout"
dist=$(realpath -m "${DIST:-dist}")
jobs=${JOBS:-$(nproc)}
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
# The zip's entry times are local times; file modes follow the umask.
export TZ=UTC LC_ALL=C.UTF-8
umask 022

version=$(./scripts/version.sh)
name=tramela-$version
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
  echo "release.sh: uncommitted changes are not in the release (it is made from $(git rev-parse --short HEAD))"

sign=()
if [ -n "${TRAMELA_SIGN_PKCS12:-}" ]; then
  [ -n "${TRAMELA_SIGN_PASSWORD_FILE:-}" ] ||
    { echo "release.sh: TRAMELA_SIGN_PKCS12 needs TRAMELA_SIGN_PASSWORD_FILE" >&2; exit 1; }
  sign=(-DTRAMELA_SIGN_PKCS12="$(realpath "$TRAMELA_SIGN_PKCS12")"
        -DTRAMELA_SIGN_PASSWORD_FILE="$(realpath "$TRAMELA_SIGN_PASSWORD_FILE")"
        -DTRAMELA_SIGN_TIMESTAMP_URL="${TRAMELA_SIGN_TIMESTAMP_URL:-}")
  echo "release.sh: tramela.exe and the installer are signed with $TRAMELA_SIGN_PKCS12"
else
  echo "release.sh: unsigned: no certificate given (TRAMELA_SIGN_PKCS12)"
fi
tests=${TRAMELA_RELEASE_TESTS:-1}
if [ "$tests" = 0 ]; then
  echo "release.sh: the tests are NOT run (TRAMELA_RELEASE_TESTS=0): nothing here is checked but the build"
  testing=(-DBUILD_TESTING=OFF)
else
  testing=()
fi

# DIST is made anew: a folder holding other things than an earlier release is left alone.
if [ -n "$(ls -A "$dist" 2>/dev/null)" ] && [ ! -f "$dist/SHA256SUMS" ]; then
  echo "release.sh: $dist holds files but no release (no SHA256SUMS): not overwritten" >&2
  exit 1
fi
rm -rf "$dist"
mkdir -p "$dist"
git archive --format=tar --prefix="$name/" HEAD | gzip -9n >"$dist/$name.tar.gz"

# Built from the tarball, in a folder of its own made anew, so that nothing of an earlier
# build (a resource compiled at another time) slips in.
work=$checkout/build-release
rm -rf "$work"
mkdir -p "$work"
tar -xzf "$dist/$name.tar.gz" -C "$work"
src=$work/$name

source scripts/lib/debian.sh
if [ -n "${TRAMELA_RELEASE_DEBS:-}" ]; then
  ./scripts/debian-package.sh "$dist/$name.tar.gz" "$dist"
  cp "$TRAMELA_RELEASE_DEBS"/tramela_*.deb "$dist/"
else
  [ "$tests" != 0 ] || export TRAMELA_PACKAGE_TESTS=none
  JOBS=$jobs ./scripts/debian-package.sh "$dist/$name.tar.gz" "$dist" "${DEBIAN_RELEASES[@]%:*}"
fi
./scripts/apt-repository.sh "$dist/apt" "$dist"/tramela_*.deb

echo "== the Windows program (at $SECONDS s)"
# The Windows zip and installer, and the source of the Qt they hold, made in Debian 13 (as root,
# through sudo, for its chroot on Debian 12).
JOBS=$jobs ./scripts/debian13-windows.sh ./scripts/release-windows.sh "$src" "${testing[@]}" "${sign[@]}"
cp "$src"/windows-dist/* "$dist/"

(cd "$dist" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%P\n' | sort |
  xargs sha256sum >SHA256SUMS && sha256sum --quiet -c SHA256SUMS)
echo "release.sh: $name in $dist (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH):"
(cd "$dist" && ls -l)
