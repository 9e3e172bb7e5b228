# Sourced by the scripts that work in a fresh Debian 13 (trixie): debian13_chroot makes one,
# a copy of a minimal system made once with debootstrap and kept, untouched, in the cache
# folder; in_chroot runs a command there; the copy is thrown away when the script ends.
# Downloaded packages are kept in the cache folder too, so that a later run downloads only
# what changed. Needs root (chroot and mounts), debootstrap (install-deps.sh debian13 installs
# it) and the Debian mirror of this machine's apt sources.
# Environment: TRAMELA_CACHE (default /var/cache/tramela).

cache=${TRAMELA_CACHE:-/var/cache/tramela}
chroot_dir=""
mounted=()

# The Debian mirror this machine installs from, as debootstrap takes it.
debian_mirror() {
  local uri
  uri=$(cat /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null |
        awk '/^(URIs:|deb )/ { for (i = 2; i <= NF; i++) if ($i ~ "^https?://.*/debian/?$") { print $i; exit } }')
  echo "${uri:-http://deb.debian.org/debian}"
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
    echo "debian13-chroot.sh: still mounted under $chroot_dir; left in place" >&2
  else
    rm -rf "$chroot_dir"
  fi
}

_debian13_bind() {  # SOURCE TARGET-IN-CHROOT
  mkdir -p "$chroot_dir$2"
  mount --rbind "$1" "$chroot_dir$2"
  mount --make-rslave "$chroot_dir$2"
  mounted+=("$chroot_dir$2")
}

# Makes the fresh Debian 13 in $chroot_dir, removed at the script's exit.
debian13_chroot() {
  local pristine=$cache/debian13-minbase.tar archives=$cache/debian13-apt-archives made
  [ "$(id -u)" -eq 0 ] || { echo "debian13-chroot.sh: needs root (chroot and mounts)" >&2; return 1; }
  mkdir -p "$cache" "$archives"
  if [ ! -f "$pristine" ]; then
    echo "== debootstrap trixie from $(debian_mirror), kept in $pristine"
    made=$(mktemp -d "$cache/debootstrap.XXXXXX")
    debootstrap --variant=minbase trixie "$made" "$(debian_mirror)" >"$made.log" 2>&1 ||
      { tail -n 20 "$made.log" >&2; rm -rf "$made"; return 1; }
    tar -C "$made" -cf "$pristine.part" . && mv "$pristine.part" "$pristine"
    rm -rf "$made" "$made.log"
  fi
  chroot_dir=$(mktemp -d "$cache/run.XXXXXX")
  trap debian13_cleanup EXIT
  tar -C "$chroot_dir" -xf "$pristine"
  # Its root as a system's is (the tar keeps mktemp's 700): a test's user reaches /usr.
  chmod 755 "$chroot_dir"
  mount -t proc proc "$chroot_dir/proc" && mounted+=("$chroot_dir/proc")
  _debian13_bind /sys /sys
  _debian13_bind /dev /dev              # with /dev/pts and /dev/shm, which Xvfb and Qt use
  _debian13_bind "$archives" /var/cache/apt/archives
  cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
}

# Runs the bash command $1 in the chroot, as root, in a clean environment; more VAR=value
# arguments are added to it.
in_chroot() {
  local command=$1
  shift
  chroot "$chroot_dir" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 "$@" bash -euo pipefail -c "$command"
}
