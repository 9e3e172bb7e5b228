#!/usr/bin/env bash
# The Windows part of a release, made in Debian 13 (release.sh runs it through
# debian13-windows.sh): builds the unpacked release tarball SRC for Windows against the static
# Qt from ../shared beside this checkout (the tarball has no ../shared), runs its tests unless
# BUILD_TESTING=OFF is among the CMake arguments, and puts into SRC/windows-dist the zip, the
# installer and Debian's qt6-base source package (the .dsc and the files it lists), the source
# of the Qt in tramela.exe, whose records the notices are made from.
# Usage: release-windows.sh SRC [CMAKE-ARGUMENT...]      (JOBS sets the parallel jobs)
set -euo pipefail
umask 022
src=$1
shift
cd "$(dirname "$0")/.."
./scripts/build-qt-windows.sh >/dev/null
qt_source=$(./scripts/qt-source.sh)
cmake --preset windows -S "$src" "$@"
cmake --build "$src/build-windows" -j "${JOBS:-$(nproc)}" --target all package_windows
case " $* " in
  *" -DBUILD_TESTING=OFF "*) ;;
  *) ctest --test-dir "$src/build-windows" -j "${JOBS:-$(nproc)}" --output-on-failure ;;
esac
out=$src/windows-dist
rm -rf "$out"
mkdir -p "$out"
cp "$src"/build-windows/tramela-*-windows-x64.zip "$src"/build-windows/tramela-*-setup-x64.exe "$out/"
dsc=$(cd "$qt_source" && ls qt6-base_*.dsc)
cp "$qt_source/$dsc" "$out/"
awk '/^Files:/ {on = 1; next} /^[^ ]/ {on = 0} on && NF == 3 {print $3}' "$qt_source/$dsc" |
  while read -r file; do cp "$qt_source/$file" "$out/"; done
