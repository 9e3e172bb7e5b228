#!/usr/bin/env bash
# Writes an apt repository of Tramela's Debian packages into REPO (made anew): pool/ holds the
# packages, dists/bookworm and dists/trixie their indexes, each package in the release its
# version names (~deb12u1, ~deb13u1). Every date in it is SOURCE_DATE_EPOCH (now, unless set).
# With TRAMELA_SIGN_OPENPGP=<secret key file>, each Release is signed with that OpenPGP key
# (InRelease, Release.gpg) and its public key written as tramela-archive-keyring.gpg, the file
# a user's Signed-By names (README: Releases). A key that trixie's apt would refuse, or that
# breaks the project's rules for it (docs/releases.md: The signing key), signs nothing.
# Usage: apt-repository.sh REPO DEB...
set -euo pipefail
source "$(dirname "$0")/lib/debian.sh"

# What is wrong with each key that gpg lists (--with-colons --list-sigs) on standard input,
# one line each. Trixie's apt checks signatures
# with sqv under /usr/share/apt/default-sequoia.config: no DSA, no SHA-1 or SHA-224 binding
# signature (since 2026-02-01), RSA of 2048 bits until 2030-02-01. Ours is stricter: every
# key that signs is Ed25519 or RSA of at least 3072 bits, every self-signature SHA-256 or
# better, and the key expires, at a time not yet past.
key_faults() {
  local now type length algo id expires caps hash curve primary=""
  now=$(date +%s)
  while IFS=: read -r type _ length algo id _ expires _ _ _ _ caps _ _ _ hash curve _; do
    case $type in
      pub | sub)
        [ "$type" = sub ] || primary=$id
        if [ "$type" = pub ] && [ -z "$expires" ]; then
          echo "$id: no expiry"
        elif [ "$type" = pub ] && [ "$expires" -le "$now" ]; then
          echo "$id: expired on $(date -u -d "@$expires" +%F)"
        fi
        # The letters of its own capabilities are lower case: s, it signs.
        if [[ $caps == *s* ]] && [ "$algo:$curve" != 22:ed25519 ]; then
          if [ "$algo" = 1 ]; then
            [ "$length" -ge 3072 ] || echo "$id: RSA of $length bits"
          else
            echo "$id: public-key algorithm $algo${curve:+ ($curve)}, neither Ed25519 nor RSA"
          fi
        fi ;;
      sig)
        # Hash algorithms 8, 9, 10, 12, 14: SHA-256, -384, -512, SHA3-256, -512.
        [ "$id" != "$primary" ] || [[ $hash =~ ^(8|9|10|12|14)$ ]] ||
          echo "$primary: a self-signature with hash algorithm $hash (2 is SHA-1, 11 SHA-224)" ;;
    esac
  done
}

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
  keys=$(gpg --batch --with-colons --fixed-list-mode --list-sigs)
  faults=$(key_faults <<<"$keys")
  if [ -n "$faults" ]; then
    echo "apt-repository.sh: the key in $TRAMELA_SIGN_OPENPGP signs nothing:" >&2
    echo "$faults" | sed 's/^/  /' >&2
    echo "  It must be Ed25519, or RSA of at least 3072 bits, with self-signatures by SHA-256 or better and an expiry (docs/releases.md: The signing key)." >&2
    exit 1
  fi
  gpg --batch --export >tramela-archive-keyring.gpg
  # The fingerprint that the README's <FINGERPRINT> stands for.
  gpg --batch --with-colons --show-keys tramela-archive-keyring.gpg |
    awk -F: '$1 == "pub" { expires = $7 } $1 == "fpr" && expires { print $10, expires; expires = "" }' |
    while read -r fingerprint expires; do
      echo "apt-repository.sh: signed by $fingerprint, which expires on $(date -u -d "@$expires" +%F)"
    done
  sign=(gpg --batch --yes --quiet --digest-algo SHA512)
fi
for suite in "${DEBIAN_RELEASES[@]}"; do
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
