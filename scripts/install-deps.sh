#!/usr/bin/env bash
# Installs the Debian 12 or 13 packages that building, running and testing Tramela need; with
# the argument "windows", those that cross-building, testing and packaging the Windows
# program need; with "release", those that checking a release needs; with "package", those
# that building and checking the Debian packages, and the Debian 13 chroot, need. Runs apt-get
# directly as root, through sudo otherwise; does nothing when all are present.
# Usage: install-deps.sh [windows|release|package]
set -euo pipefail

packages=(
  # build
  build-essential cmake pkg-config
  qt6-base-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  # the accessibility tests switch on the platform's accessibility as Qt's own tests do
  qt6-base-private-dev
  # fonts the window is laid out for
  fonts-dejavu-core fonts-liberation2
  # fuzzing: Debian's default clang and its compiler-rt, whose versions follow the release
  # (clang-14 and libclang-rt-14-dev on Debian 12, clang-19 and libclang-rt-19-dev on 13)
  clang libclang-rt-dev
  # the no-display test stands a listening socket in for a Wayland compositor
  python3
  # end-to-end runs under a virtual display, some under openbox (below); xclip reads and fills
  # the clipboard there
  xvfb xauth xdotool x11-utils imagemagick libx11-dev xclip
  # end-to-end runs as a native Wayland client: Qt's Wayland plugin, the compositors sway
  # (headless) and mutter (nested in Xvfb), wtype's keys, wl-clipboard, grim's screenshots
  qt6-wayland sway mutter wtype wl-clipboard grim
  # what a blind user hears: the screen-reader test runs the Orca screen reader, which speaks
  # through speech-dispatcher (here into a file), reads the window over the accessibility bus
  # of at-spi2-core, needs a window manager (openbox) to follow the focus, and runs under a
  # private D-Bus session (dbus)
  orca speech-dispatcher at-spi2-core openbox dbus
  # and the Italian locale that Orca speaks under, built from the locales package's sources
  locales
  # desktop metadata checks
  desktop-file-utils appstream
  # man and groff, which render the manual pages for the test as they do for a reader
  man-db groff-base
)

# The Windows program, made in Debian 13 (scripts/debian13-windows.sh installs these there, in
# a chroot on Debian 12): the MinGW compilers (posix threads, as Qt for Windows is built),
# Debian's own Qt tools (moc, rcc, with their CMake files) and Qt's Italian texts; apt-get
# source's unpacker and xz for Qt; ImageMagick for the icon. Tested under Wine on Xvfb, driven with xdotool and
# the send_close_request tool built here against Xlib; the locales package holds what Wine
# reads the Italian regional settings from; GoogleTest from its sources; the version record
# read with pefile; Wine draws Arial and Verdana with the fonts the window is laid out for
# (Liberation Sans, DejaVu Sans Bold), without which captions are cut short. The installer is
# made with NSIS; a release signs with osslsigncode, and its
# test makes a throwaway certificate with openssl.
windows_packages=(
  build-essential cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools
  qt6-translations-l10n dpkg-dev xz-utils imagemagick
  wine wine64 xvfb xauth xdotool x11-utils libx11-dev xclip locales googletest python3-pefile
  fonts-dejavu-core fonts-liberation2 nsis osslsigncode openssl
)
# A release is checked by making it twice from two clones; diffoscope shows what differs.
release_packages=(git diffoscope-minimal)
# The Debian systems the packages are built and tested in (lib/debian.sh): made by mmdebstrap,
# built in by sbuild, tested in by autopkgtest and apt; checked by blhc and hardening-check
# (devscripts); the apt repository is written by apt-ftparchive (apt-utils), signed with gpg;
# reprotest varies the file order with disorderfs, the time with faketime, the locale with
# locales-all and the user through sudo, and diffoscope shows what differs.
package_packages=(mmdebstrap uidmap zstd sbuild autopkgtest blhc devscripts dpkg-dev debhelper
                  apt-utils gpg gpg-agent python3 reprotest disorderfs faketime locales-all sudo
                  diffoscope-minimal)
case "${1:-}" in
  windows) packages=("${windows_packages[@]}") ;;
  release) packages=("${release_packages[@]}") ;;
  package) packages=("${package_packages[@]}") ;;
esac
# Debian 13: the window's tests also run in KDE Plasma's Breeze style and colours, through
# KDE's Qt 6 style and platform theme. Debian 12 has them for Qt 5 only.
breeze_packages=(kde-style-breeze plasma-integration)
if [ -z "${1:-}" ] && [ "$(. /etc/os-release && echo "$VERSION_ID")" = 13 ]; then
  packages+=("${breeze_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
