#!/usr/bin/env bash
# Writes an apt repository of Tramela's Debian packages into REPO (made anew): pool/ holds the
# packages, dists/bookworm and dists/trixie their indexes, each package in the release its
# version names (~deb12u1, ~deb13u1). Every date in it is SOURCE_DATE_EPOCH (now, unless set).
# With TRAMELA_SIGN_OPENPGP=<secret key file>, each Release is signed with that OpenPGP key
# (InRelease, Release.gpg) and its public key written as tramela-archive-keyring.gpg, the file
# a user's signed-by names (README: Install).
# Usage: apt-repository.sh REPO DEB...
set -euo pipefail
repo=$(realpath -m "$1")
shift
rm -rf "$repo"
mkdir -p "$repo/pool/main/t/tramela"
cp "$@" "$repo/pool/main/t/tramela/"
cd "$repo"
date=$(date -u -R -d "@${SOURCE_DATE_EPOCH:-$(date +%s)}")
sign=()
if [ -n "${TRAMELA_SIGN_OPENPGP:-}" ]; then
  export GNUPGHOME
  GNUPGHOME=$(mktemp -d)
  trap 'rm -rf "$GNUPGHOME"' EXIT
  gpg --batch --quiet --import "$TRAMELA_SIGN_OPENPGP"
  gpg --batch --export >tramela-archive-keyring.gpg
  sign=(gpg --batch --yes --quiet)
fi
for suite in bookworm:12 trixie:13; do
  index=dists/${suite%:*}/main/binary-amd64
  mkdir -p "$index"
  # Only this release's packages: the pool holds every release's.
  apt-ftparchive packages pool |
    awk -v RS= -v ORS='\n\n' -v tag="~deb${suite#*:}u" 'index($0, tag)' \
    >"$index/Packages"
  gzip -9nk "$index/Packages"
  fields=()
  for field in Origin=Tramela Label=Tramela Suite="${suite%:*}" Codename="${suite%:*}" \
               Architectures=amd64 Components=main Date="$date"; do
    fields+=(-o "APT::FTPArchive::Release::$field")
  done
  apt-ftparchive "${fields[@]}" release "dists/${suite%:*}" >Release
  mv Release "dists/${suite%:*}/Release"
  [ ${#sign[@]} = 0 ] && continue
  "${sign[@]}" --clearsign -o "dists/${suite%:*}/InRelease" "dists/${suite%:*}/Release"
  "${sign[@]}" --detach-sign --armor -o "dists/${suite%:*}/Release.gpg" "dists/${suite%:*}/Release"
done
