#!/usr/bin/env bash
# Under Wine: the installer installs silently, the installed program shows
# its window, the uninstall entry is registered, and the uninstaller takes
# away every file, shortcut and key the installer made, and nothing else.
# Then the portable zip holds exactly the program and its licence; and
# nothing of the user's desktop settings changed on the way.
# Usage: check_installer.sh SETUP_EXE ZIP SHIPPED_EXE VERSION   (in ctest.sh's prefix)
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
setup=$1
zip=$2
exe=$3
version=$4

passed=0

# Where Wine would write menu entries and icons into the user's desktop.
desktop_dirs=()
for dir in "$HOME/.local/share" "$HOME/.config"; do [ -d "$dir" ] && desktop_dirs+=("$dir"); done
marker=$(mktemp)
trap 'rm -f "$marker"' EXIT

drive=$WINEPREFIX/drive_c
installed="$drive/Program Files/Raizes"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Raizes.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Raizes'
# What the installer may touch: Program Files, the Start menu, the uninstall keys.
snapshot() {
    find "$drive/Program Files" "$drive/ProgramData/Microsoft/Windows/Start Menu" | sort
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null | tr -d '\r' | sort
}
# A run that stopped half-way may have left its installation behind.
if [ -f "$installed/uninstall.exe" ]; then
    timeout 60 wine "C:\\Program Files\\Raizes\\uninstall.exe" /S "_?=C:\\PROGRA~1\\Raizes" || true
    rm -rf "$installed"
fi
before=$(snapshot)

timeout 60 wine "$setup" /S
for file in raizes.exe LICENSE.txt uninstall.exe; do [ -f "$installed/$file" ] || fail "no $file installed"; done
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
cmp -s "$installed/raizes.exe" "$exe" || fail "the installed raizes.exe is not the one built"
entry=$(wine reg query "$key" | tr -d '\r')
for value in "DisplayName    REG_SZ    Raizes" "DisplayVersion    REG_SZ    $version" "Publisher    REG_SZ    The Raizes developers" \
    "DisplayIcon    REG_SZ    C:\\Program Files\\Raizes\\raizes.exe,0" "EstimatedSize    REG_DWORD"; do
    grep -qF "$value" <<<"$entry" || fail "the uninstall entry lacks '$value': $entry"
done
echo "ok: /S installs the program, its licence, the uninstaller, the shortcut and the uninstall entry"
passed=$((passed + 1))

program='C:\Program Files\Raizes\raizes.exe'
start_program() {
    wine "$program" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "$caption_pattern") ||
        fail "the installed program showed no window"
}
# A box open, so that the program does not end when asked to close:
# "Instruções", seven Tabs from the first box.
open_help() {
    xdotool windowfocus --sync "$window" key Tab Tab Tab Tab Tab Tab Tab space
    help=$(timeout 10 xdotool search --sync --onlyvisible --name '^Raizes$') || fail "Instruções opened no box"
}
installed_state() {
    snapshot
    sha256sum "$installed/raizes.exe"
}

start_program
echo "ok: the installed program shows its window"
passed=$((passed + 1))

# Upgrading over the running program closes it, then installs.
code=0
timeout 60 wine "$setup" /S || code=$?
[ "$code" -eq 0 ] || fail "setup /S over the running program ended with $code"
ended "$pid" 20 || fail "setup /S left the program running"
cmp -s "$installed/raizes.exe" "$exe" || fail "after the upgrade, raizes.exe is not the one shipped"
echo "ok: /S over the running program closes it and installs"
passed=$((passed + 1))

# A program that does not close, as with a box open, stops both, and
# everything stays as it was.
start_program
open_help
state=$(installed_state)
refused() {
    local code=0
    timeout 60 wine "$@" || code=$?
    [ "$code" -ne 0 ] || fail "'$*' ended with 0 while the program kept running"
    [ "$(installed_state)" = "$state" ] || fail "'$*' changed what is installed: $(diff <(echo "$state") <(installed_state))"
}
refused "$setup" /S
# In place, rather than as a copy of itself that returns at once; _?= must
# stand unquoted, so the folder goes by its short name, which has no space.
refused "C:\\Program Files\\Raizes\\uninstall.exe" /S "_?=C:\\PROGRA~1\\Raizes"
press_return_in "$help"
ended "$pid" 20 || fail "the program, asked to close while its box was open, did not end once it closed"
echo "ok: while the program stays open, /S installs and uninstalls nothing, and ends non-zero"
passed=$((passed + 1))

# The uninstaller runs a copy of itself from the temporary folder, and returns at once.
timeout 60 wine "C:\\Program Files\\Raizes\\uninstall.exe" /S
as_before() { [ "$(snapshot)" = "$before" ]; }
wait_until 30 as_before || fail "after uninstalling, these differ: $(diff <(echo "$before") <(snapshot))"
echo "ok: /S uninstalls every file, the shortcut and the key, and nothing else"
passed=$((passed + 1))

[ "$(unzip -Z1 "$zip" | sort | tr '\n' ' ')" = "LICENSE.txt raizes.exe " ] || fail "the zip holds $(unzip -Z1 "$zip")"
unzip -p "$zip" raizes.exe | cmp -s - "$exe" || fail "the zip's raizes.exe is not the one built"
echo "ok: the zip holds raizes.exe, the one shipped, and its licence"
passed=$((passed + 1))

changed=""
[ ${#desktop_dirs[@]} -eq 0 ] || changed=$(find "${desktop_dirs[@]}" -newer "$marker" 2>/dev/null)
[ -z "$changed" ] || fail "these changed in the user's desktop settings: $changed"
echo "ok: nothing under ~/.local/share or ~/.config changed"
passed=$((passed + 1))
echo "$passed passed, 0 failed"
