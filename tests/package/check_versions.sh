#!/usr/bin/env bash
# One version and one release date, the newest of app/releases, in every
# text of the build that tells of the release: the manual pages, the
# metainfo and Debian's changelog. (The Windows resources and installer
# have theirs checked in the Windows build.)
# Usage: check_versions.sh BUILD_DIR VERSION RELEASE_DATE
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
build_dir=$1
version=$2
date=$3
says() { grep -qF -- "$2" "$build_dir/$1" || fail "$1 does not say $2: $(grep -m 1 -F -e "$version" -e 'TH ' "$build_dir/$1")"; }
says app/man/raizes.1 ".TH RAIZES 1 \"$date\" \"Raizes $version\""
says app/man/pt_BR/raizes.1 ".TH RAIZES 1 \"$date\" \"Raizes $version\""
says app/org.raizes.Raizes.metainfo.xml "<release version=\"$version\" date=\"$date\">"
says debian/changelog "raizes ($version) unstable"
says debian/changelog "  $(LC_ALL=C date -u -d "$date" '+%a, %d %b %Y %H:%M:%S +0000')"
echo "ok: Raizes $version of $date in the manual pages, the metainfo and the changelog"
