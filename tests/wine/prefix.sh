# shellcheck shell=bash
# Sourced after ../e2e/xvfb.sh: 32-bit Wine prefixes for the Windows tests.
export WINEARCH=win32
export WINEDEBUG=-all
# No prompts to install Mono or Gecko, and no menu entries or icons of what
# the tests install written into the user's desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# make_prefix DIR [TEMPLATE]: a prefix in DIR unless one is there, as a
# copy of TEMPLATE's (a prefix whose server is not running) or a new one.
make_prefix() {
    [ -f "$1/system.reg" ] && return
    if [ -n "${2:-}" ]; then
        # Wine's own libraries, nearly all of a prefix and only ever read,
        # are linked; the rest, which Wine and the tests write, is copied.
        # Made aside, so that a copy cut short is never taken for one.
        rm -rf "$1" "$1.new"
        mkdir -p "$1.new/drive_c/windows"
        tar -C "$2" --exclude=./drive_c/windows/system32 --exclude=./drive_c/windows/winsxs -cf - . |
            tar -C "$1.new" -xpf -
        cp -al "$2/drive_c/windows/system32" "$2/drive_c/windows/winsxs" "$1.new/drive_c/windows/"
        mv "$1.new" "$1"
        return
    fi
    mkdir -p "$1"
    local WINEPREFIX=$1
    export WINEPREFIX
    timeout 120 wineboot -i
    timeout 60 wineserver -w
    # Wine does not find its own fonts in a new prefix.
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # No window manager: unmanaged windows are destroyed at once. A crash
    # reports and ends instead of waiting on a dialog.
    timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
    timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
    timeout 60 wineserver -w
}

# start_prefix DIR DISPLAY: the prefix's server started, and stopped on
# exit; warmed up on that display in the background (wait_for_prefixes).
warming_up=()
start_prefix() {
    WINEPREFIX=$1 wineserver -p
    at_exit "WINEPREFIX='$1' wineserver -k 2>/dev/null"
    WINEPREFIX=$1 DISPLAY=$2 timeout 60 wine cmd /c exit &
    warming_up+=($!)
}
wait_for_prefixes() {
    for pid in "${warming_up[@]}"; do wait "$pid"; done
    warming_up=()
}

# use_prefix DIR: the one prefix there, made once, its server started on
# this display, and exported as WINEPREFIX.
use_prefix() {
    make_prefix "$1"
    start_prefix "$1" "$DISPLAY"
    wait_for_prefixes
    export WINEPREFIX=$1
}
