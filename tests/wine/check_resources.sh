#!/usr/bin/env bash
# Extracts the manifest and the version resource of a Windows executable
# and checks them: check_resources.sh EXE VERSION
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wrestool -x --raw --type=24 --name=1 "$1" >"$work/manifest.xml"
wrestool -x --raw --type=16 "$1" >"$work/version.bin"
exec /usr/bin/python3 "$(dirname "$0")/check_resources.py" "$work/manifest.xml" "$work/version.bin" "$2"
