# shellcheck shell=bash
# Sourced after ../e2e/xvfb.sh: a 32-bit Wine prefix for the Windows tests
# in $1 (made once), its server started and warmed up, and stopped on exit.
export WINEPREFIX=$1
export WINEARCH=win32
export WINEDEBUG=-all
# No prompts to install Mono or Gecko, and no menu entries or icons of what
# the tests install written into the user's desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    timeout 120 wineboot -i
    timeout 60 wineserver -w
    # Wine does not find its own fonts in a new prefix.
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # No window manager: unmanaged windows are destroyed at once. A crash
    # reports and ends instead of waiting on a dialog.
    timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
    timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
    timeout 60 wineserver -w
fi
wineserver -p
timeout 60 wine cmd /c exit
at_exit 'wineserver -k 2>/dev/null'
