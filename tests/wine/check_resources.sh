#!/usr/bin/env bash
# Extracts the manifest, the version resource and the icon of a Windows
# executable and checks them: check_resources.sh EXE VERSION
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wrestool -x --raw --type=24 --name=1 "$1" >"$work/manifest.xml"
wrestool -x --raw --type=16 "$1" >"$work/version.bin"
# The icon: 32 x 32 first, then every size Windows draws it at up to 200 %.
wrestool -x --type=14 --name=MAINICON "$1" >"$work/icon.ico"
sizes=$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\1 --bit-depth=32.*/\1/p' | tr '\n' ' ')
[ "$sizes" = "32 16 20 24 40 48 64 256 " ] || { echo "FAIL: MAINICON has the images $sizes"; exit 1; }
echo "ok: MAINICON holds 32 x 32 first, then 16, 20, 24, 40, 48, 64 and 256, all at 32 bits per pixel"
exec /usr/bin/python3 "$(dirname "$0")/check_resources.py" "$work/manifest.xml" "$work/version.bin" "$2"
