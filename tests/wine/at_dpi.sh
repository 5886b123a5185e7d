#!/usr/bin/env bash
# Runs a Windows test program with the prefix's screen set to DPI pixels per
# inch, as a display scaled to DPI / 96 has it, and sets it back after.
# Usage: at_dpi.sh DPI PROGRAM [ARGUMENTS]   (in ctest.sh's prefix)
set -euo pipefail
dpi=$1
shift
desktop='HKCU\Control Panel\Desktop'
# Wine 10 reads the DPI when its server starts: a new one for each change,
# and the session's own processes (services, devices) started with it, all
# with their output going nowhere, so that none holds ctest's pipe open
# (the next test to start them would hand them its own).
restart_server() {
    wineserver -k || true
    wineserver -w
    wineserver -p >/dev/null 2>&1
    wine cmd /c exit </dev/null >/dev/null 2>&1
}
trap 'wine reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1 || true; restart_server' EXIT
wine reg add "$desktop" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
restart_server
RAIZES_EXPECT_DPI=$dpi "$(dirname "$0")/run.sh" "$@"
