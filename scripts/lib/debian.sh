# Sourced by the scripts that work in a fresh Debian: the system tarballs, a Debian 13 chroot
# to run commands in, and the helpers they share.
#   DEBIAN_RELEASES       the releases packaged for, as codename:number (bookworm:12 ...)
#   debian_number DIST    the number of the release DIST (bookworm: 12)
#   debian_tarball DIST   a minimal build system of DIST (bookworm, trixie), made once by
#                         mmdebstrap from this machine's Debian mirror and kept where sbuild
#                         and autopkgtest look: ~/.cache/sbuild/DIST-amd64.tar.zst
#   debian13_chroot       a fresh Debian 13 (trixie) from that tarball in $chroot_dir, with
#                         /proc, /sys and /dev, thrown away when the script ends (needs root)
#   in_chroot COMMAND [VAR=value...]   the bash COMMAND there, as root, in a clean environment
#   bind PATH [TARGET]    PATH of this machine at TARGET (PATH by default) in the chroot
#   quietly COMMAND...    COMMAND with its output kept back, shown only if it fails
# Downloaded packages are kept in TRAMELA_CACHE (default /var/cache/tramela), so that a later
# run downloads only what changed.

cache=${TRAMELA_CACHE:-/var/cache/tramela}
# The Debian releases Tramela is packaged for, oldest first: codename and number.
DEBIAN_RELEASES=(bookworm:12 trixie:13)
chroot_dir=""
mounted=()

quietly() {
  local log status=0
  log=$(mktemp)
  "$@" >"$log" 2>&1 || status=$?
  [ "$status" = 0 ] || cat "$log" >&2
  rm -f "$log"
  return "$status"
}

# The Debian mirror that this machine's apt sources name; a failure where they name none.
debian_mirror() {
  local uri
  uri=$(cat /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null |
        awk '/^(URIs:|deb )/ { for (i = 2; i <= NF; i++) if ($i ~ "^https?://.*/debian/?$") { print $i; exit } }')
  [ -n "$uri" ] ||
    { echo "debian.sh: the apt sources (/etc/apt/sources.list*) name no Debian mirror" >&2; return 1; }
  echo "$uri"
}

# debian_number DIST: the release's number (bookworm: 12), or a failure for a release not ours.
debian_number() {
  local release
  for release in "${DEBIAN_RELEASES[@]}"; do
    [ "${release%:*}" != "$1" ] || { echo "${release#*:}"; return 0; }
  done
  echo "debian.sh: no Debian release $1 among ${DEBIAN_RELEASES[*]%:*}" >&2
  return 1
}

# Called in $(...), where set -e does not reach: each step returns its failure itself.
debian_tarball() {
  local tarball=$HOME/.cache/sbuild/$1-amd64.tar.zst sudo=() mirror
  # mmdebstrap and sbuild map the chroot's users onto the caller's subordinate ids.
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  grep -qs "^$(id -un):" /etc/subuid ||
    "${sudo[@]}" usermod --add-subuids 100000-165535 --add-subgids 100000-165535 "$(id -un)" ||
    return 1
  if [ ! -f "$tarball" ]; then
    mirror=$(debian_mirror) && mkdir -p "$(dirname "$tarball")" || return 1
    echo "== mmdebstrap $1 from $mirror, kept in $tarball" >&2
    quietly mmdebstrap --variant=buildd --mode=unshare "$1" "$tarball.part.tar.zst" "$mirror" &&
      mv "$tarball.part.tar.zst" "$tarball" || return 1
  fi
  echo "$tarball"
}

debian13_cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -R "${mounted[i]}" 2>/dev/null || umount -R -l "${mounted[i]}" || true
  done
  mounted=()
  [ -n "$chroot_dir" ] || return 0
  # Never delete through a mount that is still there: /dev and /sys are the machine's own.
  if findmnt -rn -o TARGET | grep -q "^$chroot_dir"; then
    echo "debian.sh: still mounted under $chroot_dir; left in place" >&2
  else
    rm -rf "$chroot_dir"
  fi
}

bind() {
  local target=$chroot_dir${2:-$1}
  if [ -d "$1" ]; then mkdir -p "$target"; else mkdir -p "$(dirname "$target")" && touch "$target"; fi ||
    return 1
  mount --rbind "$1" "$target"
  mount --make-rslave "$target"
  mounted+=("$target")
}

debian13_chroot() {
  local pristine
  [ "$(id -u)" -eq 0 ] || { echo "debian.sh: needs root (chroot and mounts)" >&2; return 1; }
  pristine=$(debian_tarball trixie) || return 1
  mkdir -p "$cache/debian13-apt-archives"
  chroot_dir=$(mktemp -d "$cache/run.XXXXXX")
  trap debian13_cleanup EXIT
  tar -C "$chroot_dir" --zstd -xf "$pristine"
  # Its root as a system's is (mktemp makes it 700): a test's user reaches /usr.
  chmod 755 "$chroot_dir"
  mount -t proc proc "$chroot_dir/proc" || return 1
  mounted+=("$chroot_dir/proc")
  bind /sys
  bind /dev              # with /dev/pts and /dev/shm, which Xvfb and Qt use
  bind "$cache/debian13-apt-archives" /var/cache/apt/archives
  cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
}

in_chroot() {
  local command=$1
  shift
  chroot "$chroot_dir" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 "$@" bash -euo pipefail -c "$command"
}
