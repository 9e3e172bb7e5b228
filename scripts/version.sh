#!/bin/sh
# Prints the project's version (major.minor.patch) as the last commit has it in project() of
# CMakeLists.txt: what the release and the packages made from that commit are named by.
set -eu
cd "$(dirname "$0")/.."
version=$(git show HEAD:CMakeLists.txt |
  sed -n '/^project(/,/)/s/^.*VERSION \([0-9]*\.[0-9]*\.[0-9]*\).*$/\1/p')
[ -n "$version" ] || { echo "version.sh: no project version in CMakeLists.txt" >&2; exit 1; }
echo "$version"
