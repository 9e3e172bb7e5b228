#!/usr/bin/env bash
# Makes the Debian source package of a release tarball (TARBALL, tramela-1.0.0.tar.gz, is its
# orig tarball) and, with sbuild, in a clean chroot of each DIST (see lib/debian.sh) with no
# network, its binary package for that release: the source 1.0.0-0~1 builds 1.0.0-0~1~deb12u1
# for bookworm and 1.0.0-0~1~deb13u1 for trixie, which Debian's own 1.0.0-1 supersedes
# (docs/packaging.md). Writes the .dsc, its tarballs and the .debs into OUTDIR; with no DIST,
# the source package alone.
# Every build's log is read by blhc and its program by hardening-check. The releases in
# TRAMELA_PACKAGE_TESTS (default: every DIST; "none" for none) are checked as Debian does: the
# test suite while building (dh_auto_test, whose summary is shown) and autopkgtest on the
# installed package in a clean testbed of that release; the others are built with the nocheck
# option. Where any is tested, each release's lintian reads its upload and the apt repository
# is tested (tests/debian/apt_repository_test.sh).
# Usage: debian-package.sh TARBALL OUTDIR [DIST...]
# Environment: JOBS (default nproc), TRAMELA_PACKAGE_TESTS.
set -euo pipefail

tarball=$(realpath "$1")
out=$(realpath -m "$2")
shift 2
dists=("$@")
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/debian.sh"
"$root/scripts/install-deps.sh" package
tested=" ${TRAMELA_PACKAGE_TESTS-${dists[*]}} "

name=$(basename "$tarball" .tar.gz)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$tarball" "$work/tramela_${name#tramela-}.orig.tar.gz"
tar -C "$work" -xzf "$tarball"
# debian/ is left out of the tarball but for its copyright (.gitattributes): it comes from the
# last commit.
mkdir -p "$work/$name/debian"
git -C "$root" archive HEAD:debian | tar -x -C "$work/$name/debian"
version=$(dpkg-parsechangelog -l "$work/$name/debian/changelog" -S Version)
(cd "$work" && quietly dpkg-source -b "$name" &&
  cd "$name" && dpkg-genchanges -S -q >"../tramela_${version}_source.changes")
dsc=$work/tramela_$version.dsc
mkdir -p "$out"
cp "$dsc" "$work"/tramela_"${version%-*}".orig.tar.gz "$work/tramela_$version.debian.tar.xz" "$out/"

any_tested=0
for dist in "${dists[@]}"; do
  number=$(debian_number "$dist")
  build=tramela_${version}~deb${number}u1_amd64
  deb=$build.deb
  case $tested in
    *" $dist "*) options=() any_tested=1 ;;
    *) options=(--profiles=nocheck) ;;
  esac
  echo "== sbuild $dist: tramela $version~deb${number}u1${options:+ (nocheck)} (at $SECONDS s)"
  debian_tarball "$dist" >/dev/null
  # The entry sbuild adds for the version keeps the source's date: the same bytes every time.
  (cd "$work" && DEB_BUILD_OPTIONS=${options:+nocheck} quietly sbuild --chroot-mode=unshare \
    --dist="$dist" --arch=amd64 --append-to-version="~deb${number}u1" \
    --maintainer="$(dpkg-parsechangelog -l "$name/debian/changelog" -S Maintainer)" \
    --binNMU-timestamp="$(dpkg-parsechangelog -l "$name/debian/changelog" -S Timestamp)" \
    --jobs="${JOBS:-$(nproc)}" --no-run-lintian --no-run-autopkgtest --no-run-piuparts \
    "${options[@]}" "$dsc")
  cp "$work/$deb" "$out/"
  [ -n "${options[*]}" ] ||
    echo "== $deb: dh_auto_test: $(grep -h -e '% tests passed' -e '(Skipped)' -e '(Disabled)' "$work/$build.build") (at $SECONDS s)"

  echo "== $deb: blhc, hardening-check (at $SECONDS s)"
  # AUTOMOC asks the compiler for its predefined macros (c++ -dM -E): it compiles nothing.
  # PIE is the compiler's default here, so dpkg-buildflags asks for none: bindnow is checked.
  blhc --bindnow --ignore-line '.* -dM -E .*' "$work/$build.build"
  dpkg-deb -x "$work/$deb" "$work/$dist"
  program=$work/$dist/usr/bin/tramela
  # Control-flow protection is read from the landing pads, where the release's flags ask for
  # it (Debian 13's; docs/packaging.md).
  hardening-check --nocfprotection "$program"
  if grep -q -- '-fcf-protection' "$work/$build.build"; then
    pads=$(objdump -d "$program" | grep -c endbr64 || true)
    functions=$(readelf --debug-dump=frames "$program" | grep -c ' FDE ' || true)
    [ $((2 * pads)) -ge "$functions" ] ||
      { echo "no control-flow protection: $pads endbr64 for $functions functions" >&2; exit 1; }
  fi
  [ -z "${options[*]}" ] || continue
  echo "== $deb: autopkgtest (at $SECONDS s)"
  quietly autopkgtest --apt-upgrade "$work/$deb" "$dsc" -- unshare --release "$dist" --tarball "$(debian_tarball "$dist")"
done
[ "$any_tested" = 1 ] || exit 0

# Each release's lintian, as a maintainer runs it, on that release's upload (the last's on the
# source too): nothing may be left but what debian/ overrides.
mirror=$(debian_mirror)
for dist in "${dists[@]}"; do
  uploads=("tramela_${version}~deb$(debian_number "$dist")u1_amd64.changes")
  [ "$dist" != "${dists[-1]}" ] || uploads+=("tramela_${version}_source.changes")
  echo "== lintian ($dist's) on ${uploads[*]} (at $SECONDS s)"
  mmdebstrap --variant=apt --mode=unshare --include=lintian --quiet \
    --customize-hook="mkdir -p \"\$1/upload\"" \
    --customize-hook="sync-in '$work' /upload" \
    --customize-hook="chroot \"\$1\" sh -c 'cd /upload && lintian --pedantic --display-info --fail-on error,warning,info,pedantic ${uploads[*]}'" \
    "$dist" /dev/null "$mirror"
done
echo "lintian: nothing to report"
echo "== the apt repository (at $SECONDS s)"
"$root/tests/debian/apt_repository_test.sh" "$out" "${dists[@]}"
