#!/usr/bin/env bash
# apt and Tramela's repository, as a user meets them: a throwaway key signs the repository that
# scripts/apt-repository.sh writes from the packages in DIST, served on 127.0.0.1. In a clean
# chroot of each RELEASE (mmdebstrap), with signed-by naming that key, apt refuses the
# repository when a Release file was changed after signing, and when signed-by names a key
# that did not sign it; otherwise it installs tramela, which starts under Xvfb, and removes it.
# Usage: apt_repository_test.sh DIST RELEASE...
set -euo pipefail
dist=$(realpath "$1")
shift
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/lib/debian.sh"
work=$(mktemp -d)
server=""
trap '[ -z "$server" ] || kill "$server"; rm -rf "$work"' EXIT

export GNUPGHOME=$work/gnupg
mkdir -m 700 "$GNUPGHOME"
mkdir -m 755 "$work/keys"
for who in ours stranger; do
  gpg --batch --quiet --passphrase '' --quick-gen-key "$who@tramela.invalid" ed25519 sign never
  gpg --batch --export "$who@tramela.invalid" >"$work/keys/$who.gpg"
done
gpg --batch --armor --export-secret-keys ours@tramela.invalid >"$work/ours.asc"
TRAMELA_SIGN_OPENPGP=$work/ours.asc "$root/scripts/apt-repository.sh" "$work/www/good" "$dist"/tramela_*.deb
cp -r "$work/www/good" "$work/www/changed"
sed -i 's/^Label: Tramela$/Label: Tramela2/' "$work"/www/changed/dists/*/InRelease "$work"/www/changed/dists/*/Release
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$work/www" "$port" >"$work/server.log" 2>&1 &
server=$!

cat >"$work/steps.sh" <<STEPS
set -eu
export DEBIAN_FRONTEND=noninteractive
# Whether apt takes tramela from REPOSITORY with signed-by KEY.
takes() {
  echo "deb [signed-by=/etc/apt/keyrings/\$2.gpg] http://127.0.0.1:$port/\$1 \$RELEASE main" >/etc/apt/sources.list.d/tramela.list
  apt-get update -q >/tmp/update.log 2>&1 || true
  apt-get install -q -s tramela >/dev/null 2>&1
}
! takes changed ours || { echo "FAIL: apt took a Release file changed after signing"; exit 1; }
! takes good stranger || { echo "FAIL: apt took a repository its key did not sign"; exit 1; }
takes good ours || { cat /tmp/update.log; echo "FAIL: apt refused the signed repository"; exit 1; }
apt-get install -q -y tramela xvfb xauth xdotool >/tmp/install.log 2>&1 || { cat /tmp/install.log; exit 1; }
timeout 60 xvfb-run -a sh -c 'tramela & timeout 30 xdotool search --sync --onlyvisible --name "^TRAMELA\\\$"; status=\$?; kill \$!; exit \$status' >/dev/null ||
  { echo "FAIL: the installed tramela showed no window"; exit 1; }
apt-get remove -q -y tramela >/dev/null
! dpkg-query -W -f '\${Status}' tramela 2>/dev/null | grep -q 'ok installed' || { echo "FAIL: still installed"; exit 1; }
echo "\$RELEASE: apt refused the changed and the foreign repository, installed, started and removed tramela"
STEPS
for release in "$@"; do
  mmdebstrap --variant=apt --mode=unshare --quiet \
    --customize-hook="sync-in '$work/keys' /etc/apt/keyrings" --customize-hook="copy-in '$work/steps.sh' /" \
    --customize-hook="chroot \"\$1\" env RELEASE=$release sh /steps.sh" \
    "$release" /dev/null "$(debian_mirror)"
done
