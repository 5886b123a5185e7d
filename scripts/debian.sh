#!/usr/bin/env bash
# Runs ./test.sh from a fresh clone of this repository's HEAD inside a
# chroot of another Debian suite (trixie, forky, sid ...), as on a
# newcomer's fresh machine of that Debian, after checking that a Debian
# package built here installs and starts there, and that a packager's
# build of the source release passes there. The chroot comes from
# debootstrap and the mirror this machine's apt uses; it is kept in CHROOT
# (build/chroot/SUITE) between runs and made afresh when missing. /proc,
# /sys, /dev and /dev/pts are bound in for the run and unbound however it
# ends.
# Usage: scripts/debian.sh SUITE [DEB] [CHROOT]   (as root)
set -euo pipefail
cd "$(dirname "$0")/.."
suite=${1:?usage: $0 SUITE [DEB] [CHROOT]}
deb=${2:-}
root=$(realpath -m "${3:-build/chroot/$suite}")
. /etc/os-release  # this machine's suite, VERSION_CODENAME
[ "$(id -u)" -eq 0 ] || { echo "$0 makes and enters a chroot: run it as root." >&2; exit 1; }
scripts/setup.sh run debootstrap git

# The first Debian mirror of this machine's apt sources, in either format;
# comments are not sources.
mirror=$(
    {
        awk '$1 == "URIs:" { for (i = 2; i <= NF; i++) print $i }' /etc/apt/sources.list.d/*.sources 2>/dev/null
        awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^https?:/) { print $i; break } }' \
            /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null
    } | grep -E '/debian/?$' | head -n 1 || true
)
[ -n "$mirror" ] || { echo "$0: no Debian mirror in this machine's apt sources." >&2; exit 1; }
if [ ! -x "$root/usr/bin/apt-get" ] || [ ! -f "$root/.complete" ]; then
    rm -rf "$root"
    mkdir -p "$(dirname "$root")"
    # Testing and unstable take the script of sid, which every debootstrap has.
    debootstrap --variant=minbase "$suite" "$root" "$mirror" /usr/share/debootstrap/scripts/sid
    touch "$root/.complete"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
# apt in the chroot drops each package it has installed: the downloads
# would otherwise stay in the chroot, over a gigabyte of them.
echo 'APT::Keep-Downloaded-Packages "false";' >"$root/etc/apt/apt.conf.d/99raizes-no-downloads"
# No package installed in the chroot starts a service: it would run on this
# machine's network (nginx, for one, would take its port 80).
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
# The machine's own certificate authorities too (a network that inspects
# TLS adds its own), for npm in the chroot as for npm here: the chroot's
# ca-certificates takes them in when it is installed, or now if it is.
if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
fi

bound=()
unbind() {
    for ((i = ${#bound[@]} - 1; i >= 0; i--)); do umount -l "${bound[i]}" || true; done
}
trap unbind EXIT
for fs in proc sys dev dev/pts; do
    mount --bind "/$fs" "$root/$fs"
    bound+=("$root/$fs")
done

inside() { chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }
[ -x "$root/usr/sbin/update-ca-certificates" ] && inside update-ca-certificates >/dev/null
inside apt-get clean  # what a kept chroot downloaded before it dropped downloads
# A mirror may serve testing and unstable as a snapshot whose Release files
# have expired. apt refuses those, rightly, to stop an old archive being
# replayed; only for such a suite, and only once apt has said so, the chroot
# takes its lists as they are (they are still checked against the keys).
snapshot=$root/etc/apt/apt.conf.d/99raizes-snapshot
if [ ! -f "$snapshot" ] && [[ $(inside apt-get update 2>&1) =~ is\ expired|is\ no\ longer\ valid ]]; then
    echo "== $mirror serves $suite as an expired snapshot: apt in the chroot accepts it"
    echo 'Acquire::Check-Valid-Until "false";' >"$snapshot"
fi
work=/root/raizes
rm -rf "${root:?}$work"
git clone -q "$PWD" "$root$work"

if [ -n "$deb" ]; then
    echo "== the package built here, on $suite"
    cp "$deb" "$root/tmp/raizes.deb"
    # Reinstalled, as a kept chroot may still have the same version from a
    # run that failed, and purged again however the check ends.
    inside bash -c "cd $work && scripts/setup.sh test &&
        apt-get install -y -q --reinstall /tmp/raizes.deb >/dev/null || exit
        tests/e2e/display_lost.sh /usr/bin/raizes; status=\$?
        apt-get purge -y -q raizes >/dev/null; exit \$status"
    # piuparts makes its own systems of a suite, and cannot take a snapshot's
    # expired lists: it runs from a chroot of a released suite, against that
    # suite and this machine's.
    if [ ! -f "$snapshot" ]; then
        echo "== piuparts, the package built here on $VERSION_CODENAME and $suite"
        inside bash -c "cd $work && scripts/setup.sh test piuparts debootstrap &&
            tests/package/check_piuparts.sh /tmp/raizes.deb $mirror $VERSION_CODENAME $suite"
    fi
fi
# A distribution's own build of the source release, offline, with the
# recipe in tests/package/debian/: on a released suite, as for piuparts.
if [ ! -f "$snapshot" ]; then
    echo "== a packager's build of the source release, on $suite"
    inside bash -c "cd $work && scripts/setup.sh run git dpkg-dev debhelper iproute2 lintian appstream &&
        tests/package/check_packager_build.sh $work"
fi
echo "== ./test.sh on $suite"
inside bash -c "cd $work && ./test.sh"
