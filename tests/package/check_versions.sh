#!/usr/bin/env bash
# The newest release of app/releases and its date, and the build's own
# version (that release's, or a development build's after it), in every
# text of the build that tells of them: the manual pages, the metainfo and
# Debian's changelog, whose first entry is the build's. (The Windows
# resources and installer have theirs checked in the Windows build.)
# Usage: check_versions.sh BUILD_DIR RELEASE RELEASE_DATE BUILD_VERSION
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
build_dir=$1
version=$2
date=$3
build_version=$4
says() { grep -qF -- "$2" "$build_dir/$1" || fail "$1 does not say $2: $(grep -m 1 -F -e "$version" -e 'TH ' "$build_dir/$1")"; }
says app/man/raizes.1 ".TH RAIZES 1 \"$date\" \"Raizes $build_version\""
says app/man/pt_BR/raizes.1 ".TH RAIZES 1 \"$date\" \"Raizes $build_version\""
says app/org.raizes.Raizes.metainfo.xml "<release version=\"$version\" date=\"$date\">"
says debian/changelog "raizes ($version) unstable"
says debian/changelog "  $(LC_ALL=C date -u -d "$date" '+%a, %d %b %Y %H:%M:%S +0000')"
first=$(head -n 1 "$build_dir/debian/changelog")
[ "$first" = "raizes ($build_version) unstable; urgency=medium" ] || fail "the changelog begins with $first"
echo "ok: Raizes $version of $date, and the build's $build_version, in the manual pages, the metainfo and the changelog"
