#!/usr/bin/env bash
# Runs a Windows test program with the prefix's screen set to DPI pixels per
# inch, as a display scaled to DPI / 96 has it, and sets it back after.
# Usage: at_dpi.sh DPI PROGRAM [ARGUMENTS]   (in ctest.sh's prefix)
set -euo pipefail
dpi=$1
shift
desktop='HKCU\Control Panel\Desktop'
# Wine 10 reads the DPI when its server starts: a new one for each change,
# whose output goes nowhere, so that it does not hold ctest's pipe open.
restart_server() {
    wineserver -k || true
    wineserver -w
    wineserver -p >/dev/null 2>&1
}
trap 'wine reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1 || true; restart_server' EXIT
wine reg add "$desktop" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
restart_server
RAIZES_EXPECT_DPI=$dpi "$(dirname "$0")/run.sh" "$@"
