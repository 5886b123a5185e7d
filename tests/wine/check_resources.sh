#!/usr/bin/env bash
# Extracts the manifest, the version resource and the icon of a Windows
# executable and checks them: check_resources.sh EXE RELEASE BUILD_VERSION
# ICO_SIZES (the sizes as "32 16 …", in the icon's order)
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wrestool -x --raw --type=24 --name=1 "$1" >"$work/manifest.xml"
wrestool -x --raw --type=16 "$1" >"$work/version.bin"
# The icon: 32 x 32 first, then every size Windows draws it at up to 200 %.
wrestool -x --type=14 --name=MAINICON "$1" >"$work/icon.ico"
sizes=$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\1 --bit-depth=32.*/\1/p' | paste -sd ' ')
[ "$sizes" = "$4" ] || fail "MAINICON has the images $sizes, not $4"
# Whatever else it holds, the image that every Windows reads comes first.
[ "${sizes%% *}" = 32 ] || fail "MAINICON's first image is not 32 x 32"
echo "ok: MAINICON holds the images $sizes, in this order, all at 32 bits per pixel"
exec /usr/bin/python3 "$(dirname "$0")/check_resources.py" "$work/manifest.xml" "$work/version.bin" "$2" "$3"
