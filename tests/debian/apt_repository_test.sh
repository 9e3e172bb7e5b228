#!/usr/bin/env bash
# apt and Tramela's repository, as a user meets them. apt-repository.sh refuses keys that break
# docs/releases.md's rules. In a clean chroot of each RELEASE (mmdebstrap), a user with sudo runs
# the README's lines against repositories of DIST's packages served on 127.0.0.1: apt refuses,
# for its own reason, one not signed, a Release changed after signing, one signed by another key
# and a package changed after signing; it installs the signed one, and apt-get upgrade brings a
# new revision. Then Debian 12 is upgraded to 13 and the README's sentence followed: apt-get
# upgrade brings the Debian 13 build. (That the installed program starts is autopkgtest's to check.)
# Usage: apt_repository_test.sh DIST RELEASE...
set -euo pipefail
dist=$(realpath "$1")
shift
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/lib/debian.sh"
work=$(mktemp -d)
server=""
trap '[ -z "$server" ] || kill "$server"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The README's lines: its shell block that writes tramela.sources, and its sentence's command.
awk '/^```/ { if (inside && block ~ /tramela\.sources/) printf "%s", block; inside = !inside && /^```sh$/; block = ""; next }
     inside { block = block $0 "\n" }' "$root/README.md" >"$work/readme.sh"
grep -o 'sudo sed [^`]*tramela\.sources' "$root/README.md" >"$work/switch.sh" && [ -s "$work/readme.sh" ] ||
  fail "README.md: no lines that add the repository"

export GNUPGHOME=$work/gnupg
mkdir -m 700 "$GNUPGHOME"
echo 'trust-model always' >"$GNUPGHOME/gpg.conf"
key() {  # NAME ALGORITHM EXPIRY [gpg options]: an OpenPGP secret key in $work/NAME.asc
  gpg --batch --quiet --passphrase '' "${@:4}" --quick-gen-key "$1@tramela.invalid" "$2" sign "$3" 2>/dev/null
  gpg --batch --armor --export-secret-keys "$1@tramela.invalid" >"$work/$1.asc"
}
while read -r name algorithm expiry reason options; do
  key "$name" "$algorithm" "$expiry" $options
  ! TRAMELA_SIGN_OPENPGP=$work/$name.asc "$root/scripts/apt-repository.sh" "$work/refused" "$dist"/tramela_*.deb \
    2>"$work/refusal" >&2 || fail "apt-repository.sh signed with the key $name"
  grep -q "^  .*$reason" "$work/refusal" || { cat "$work/refusal"; fail "the key $name refused, but not for $reason"; }
  echo "apt-repository.sh refused the key $name:$(grep "^  .*$reason" "$work/refusal")"
done <<'KEYS'
rsa2048 rsa2048 2y RSA.of.2048.bits
no-expiry ed25519 never no.expiry
sha1 rsa3072 2y hash.algorithm.2. --cert-digest-algo SHA1
expired ed25519 1y expired.on.2020 --faked-system-time 20200101T000000
dsa dsa3072 2y algorithm.17
KEYS
key ours ed25519 2y
key stranger ed25519 2y

# A new revision of each package, as the next packaging of the same version (0~1, 0~2) is.
mkdir "$work/next"
for deb in "$dist"/tramela_*.deb; do
  version=$(dpkg-deb -f "$deb" Version)
  revision=${version#*-0~}
  dpkg-deb -R "$deb" "$work/unpacked"
  sed -i "s/^Version: .*/Version: ${version%-0~*}-0~$((${revision%%~*} + 1))~${revision#*~}/" "$work/unpacked/DEBIAN/control"
  dpkg-deb --root-owner-group -b "$work/unpacked" "$work/next" >/dev/null
  rm -r "$work/unpacked"
done
publish() { TRAMELA_SIGN_OPENPGP=$work/$1.asc "$root/scripts/apt-repository.sh" "$2" "${@:3}" >/dev/null; }
publish ours "$work/first" "$dist"/tramela_*.deb
fingerprint=$(gpg --with-colons --show-keys "$work/first/tramela-archive-keyring.gpg" | awk -F: '$1 == "fpr" { print $10; exit }')
publish ours "$work/next/apt" "$dist"/tramela_*.deb "$work"/next/*.deb
# Served beside the good one: one not signed; a Release changed after signing; one signed by
# another key (the key file is still ours); a package changed in the pool after signing, of the
# same size.
"$root/scripts/apt-repository.sh" "$work/www/unsigned/apt" "$dist"/tramela_*.deb
cp "$work/first/tramela-archive-keyring.gpg" "$work/www/unsigned/apt/"
mkdir -p "$work"/www/{changed,swapped}
cp -r "$work/first" "$work/www/changed/apt"
sed -i 's/^Label: Tramela$/Label: Tramela2/' "$work"/www/changed/apt/dists/*/InRelease
publish stranger "$work/www/foreign/apt" "$dist"/tramela_*.deb
cp "$work/first/tramela-archive-keyring.gpg" "$work/www/foreign/apt/"
cp -r "$work/first" "$work/www/swapped/apt"
for deb in "$work"/www/swapped/apt/pool/main/t/tramela/*.deb; do
  printf 'X' | dd of="$deb" bs=1 seek=$(($(stat -c %s "$deb") - 100)) conv=notrunc status=none
done

# The server says it listens once it does; then it must serve our key.
mkfifo "$work/serving"
python3 -u -m http.server --bind 127.0.0.1 --directory "$work/www" 0 >"$work/serving" 2>"$work/server.log" &
server=$!
read -r -t 30 serving <"$work/serving" || fail "the web server did not start: $(cat "$work/server.log")"
port=${serving#* port }
port=${port%% *}
python3 -c 'import sys, urllib.request; sys.stdout.buffer.write(urllib.request.urlopen(sys.argv[1], timeout=30).read())' \
  "http://127.0.0.1:$port/changed/apt/tramela-archive-keyring.gpg" | cmp - "$work/first/tramela-archive-keyring.gpg" ||
  fail "the web server on port $port does not serve the repositories"
echo "serving the repositories on 127.0.0.1:$port"

cat >"$work/steps.sh" <<'STEPS'
set -eu
export DEBIAN_FRONTEND=noninteractive
fail() { echo "FAIL: $RELEASE: $*"; exit 1; }
# The README's lines as the user types them, from REPOSITORY; the log in /tmp/REPOSITORY.log.
readme() {
  sed "s|<URL>|http://127.0.0.1:$PORT/$1|g" /readme.sh >/home/user/readme.sh
  runuser -u user -- bash -c 'cd && bash -e readme.sh' >"/tmp/$1.log" 2>&1
}
refused() {  # REPOSITORY WHAT REASON: apt refuses it, saying REASON
  ! readme "$1" || fail "apt took $2"
  grep -E "$3" "/tmp/$1.log" >/tmp/reason || { cat "/tmp/$1.log"; fail "apt refused $2, but not for $3"; }
  echo "$RELEASE: apt refused $2: $(head -n 1 /tmp/reason)"
}
installed() {  # VERSION: tramela at that version
  [ "$(dpkg-query -W -f '${Version}' tramela)" = "$1" ] || fail "tramela $(dpkg-query -W -f '${Version}' tramela), not $1"
  echo "$RELEASE: tramela $1 installed"
}
case $1 in
  first)  # VERSION: what the README's lines install
    useradd -m user
    echo 'user ALL=(ALL) NOPASSWD: ALL' >/etc/sudoers.d/user
    echo 'Defaults env_keep += "DEBIAN_FRONTEND"' >>/etc/sudoers.d/user
    echo 'APT::Get::Assume-Yes "true";' >/etc/apt/apt.conf.d/90user-says-yes
    refused unsigned "a repository not signed" 'is not signed'
    refused changed "a Release changed after signing" 'BADSIG|Message has been manipulated'
    refused foreign "a Release signed by another key" 'NO_PUBKEY|[Mm]issing key'
    refused swapped "a package changed after signing" 'Hash Sum mismatch'
    readme good || { cat /tmp/good.log; fail "the README's lines failed"; }
    grep -qx " *$FINGERPRINT" /tmp/good.log || { cat /tmp/good.log; fail "gpg showed no fingerprint $FINGERPRINT"; }
    installed "$2" ;;
  upgrade)  # VERSION: what apt-get upgrade brings
    apt-get update -q >/tmp/update.log 2>&1 || { cat /tmp/update.log; fail "apt-get update"; }
    apt-get upgrade -q -y >/tmp/upgrade.log 2>&1 || { cat /tmp/upgrade.log; fail "apt-get upgrade"; }
    installed "$2" ;;
  debian13)  # VERSION: Debian upgraded to 13, tramela stays at VERSION until the README's sentence
    sed -i 's/bookworm/trixie/g' /etc/apt/sources.list
    apt-get update -q >/tmp/update.log 2>&1 || { cat /tmp/update.log; fail "apt-get update"; }
    apt-get full-upgrade -q -y >/tmp/full-upgrade.log 2>&1 || { cat /tmp/full-upgrade.log; fail "Debian 12 to 13"; }
    . /etc/os-release && echo "$RELEASE: upgraded to $PRETTY_NAME; tramela.sources still names $(sed -n 's/^Suites: //p' /etc/apt/sources.list.d/tramela.sources)"
    installed "$2"
    runuser -u user -- sh /switch.sh >/tmp/switch.log 2>&1 || { cat /tmp/switch.log; fail "the README's sentence"; } ;;
esac
STEPS
version() { dpkg-deb -f "$1" Version; }
for release in "$@"; do
  number=$(debian_number "$release") || fail "no Debian release $release"
  in_chroot="chroot \"\$1\" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 RELEASE=$release PORT=$port FINGERPRINT=$fingerprint sh /steps.sh"
  # The next revision is published through the chroot: mmdebstrap's special hooks write outside
  # it as the caller, where its commands, in the chroot's namespace, may not. Its files are
  # dated when published, as the server answers apt's If-Modified-Since by their times.
  hooks=(--customize-hook="copy-in '$work/readme.sh' '$work/switch.sh' '$work/steps.sh' /"
         --customize-hook="$in_chroot first $(version "$dist"/tramela_*~deb${number}u1_amd64.deb)"
         --customize-hook="copy-in '$work/next/apt' /var/tmp"
         --customize-hook="find \"\$1/var/tmp/apt\" -exec touch {} +"
         --customize-hook="sync-out /var/tmp/apt '$work/www/good/apt'"
         --customize-hook="$in_chroot upgrade $(version "$work"/next/tramela_*~deb${number}u1_amd64.deb)")
  if [ "$release" = bookworm ] && [ -e "$(echo "$work"/next/tramela_*~deb13u1_amd64.deb)" ]; then
    hooks+=(--customize-hook="$in_chroot debian13 $(version "$work"/next/tramela_*~deb12u1_amd64.deb)"
            --customize-hook="$in_chroot upgrade $(version "$work"/next/tramela_*~deb13u1_amd64.deb)")
  elif [ "$release" = bookworm ]; then
    echo "bookworm: no Debian 13 package in $dist: the upgrade to Debian 13 is not tried"
  fi
  rm -rf "$work/www/good" && mkdir "$work/www/good" && cp -r "$work/first" "$work/www/good/apt"
  start=$EPOCHSECONDS
  mmdebstrap --variant=apt --mode=unshare --quiet --include=sudo,passwd "${hooks[@]}" \
    "$release" /dev/null "$(debian_mirror)"
  echo "$release: $((EPOCHSECONDS - start)) s in the chroot"
done
