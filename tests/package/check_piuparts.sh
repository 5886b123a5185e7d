#!/usr/bin/env bash
# Debian's own install and purge test of the package, piuparts, in a fresh
# minimal system of each suite named: nothing left behind, nothing broken.
# Usage: check_piuparts.sh DEB MIRROR SUITE...   (as root)
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
deb=$1
mirror=$2
shift 2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
passed=0
for suite in "$@"; do
    piuparts --distribution="$suite" --mirror="$mirror" "$deb" >"$log" 2>&1 || { tail -n 40 "$log"; fail "piuparts on $suite"; }
    grep -qF 'PASS: All tests.' "$log" || fail "piuparts on $suite passed nothing"
    echo "ok: piuparts installs and purges it on $suite"
    passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
