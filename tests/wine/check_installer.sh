#!/usr/bin/env bash
# Under Wine: the installer installs silently for everyone, to a folder of
# the user's choosing with spaces and accents in its name, and upgrades in
# that folder; it installs for the current user alone, with its entry in
# HKCU and nothing in Program Files or HKLM; the installed program shows its
# window, and is closed to be upgraded, and a portable copy elsewhere is
# left running. The uninstall entry's own command lines, run as Programs and
# Features and deployment tools run them, end non-zero and change nothing
# while the program stays open (it does, with a box open), and end with 0
# only once every file, shortcut and key the installer made is gone. Setup
# ends with its own code and changes nothing when a file it replaces is
# held open (also an install of the other scope's it would remove), when
# /D names no folder it can use, and when a newer version is installed,
# unless /AllowDowngrade says it may. Then
# the portable zip holds exactly the program and its licence; and nothing
# of the user's desktop settings changed on the way. The installer is drawn
# sharp on a scaled display.
# Usage: check_installer.sh SETUP_EXE ZIP SHIPPED_EXE VERSION COMMAND_LINE_EXE   (in ctest.sh's prefix)
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
setup=$1
zip=$2
exe=$3
version=$4
command_line=$5

passed=0
ok() {
    echo "ok: $*"
    passed=$((passed + 1))
}

# setup.exe's manifest: aware of the display's scale, for the systems the program names.
manifest=$(wrestool -x --raw -t 24 "$setup" | tr -d '\r')
grep -q '<dpiAware[^>]*>true</dpiAware>' <<<"$manifest" || fail "setup.exe's manifest declares no DPI awareness: $manifest"
grep -q '35138b9a-5d96-4fbd-8e2d-a2440225f93a' <<<"$manifest" || fail "setup.exe's manifest names no Windows 7"
ok "setup.exe is DPI-aware and names Windows 7 to 10"

# Where Wine writes menu entries and icons into the user's desktop (and
# nothing else there, which other programs may be writing to meanwhile).
desktop_dirs=()
for dir in "$HOME/.local/share/applications" "$HOME/.local/share/desktop-directories" "$HOME/.local/share/icons" \
    "$HOME/.config/menus"; do
    [ -d "$dir" ] && desktop_dirs+=("$dir")
done
marker=$(mktemp)
trap 'rm -f "$marker"' EXIT

# What still runs in this test's prefix, for a command that ran out of time.
prefix_processes() {
    local pid
    for pid in $(pgrep -f "^[A-Z]:[\\]"); do
        if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
            ps -o args= -p "$pid"
        fi
    done | paste -sd ';'
}
# in_time COMMAND...: a minute for it to end; past that, what ran then.
in_time() {
    local code=0
    timeout 60 "$@" || code=$?
    [ "$code" -ne 124 ] || echo "'$*' ran out of time; in the prefix then: $(prefix_processes)" >&2
    return "$code"
}
# A command line, or an entry's value run as one, as Windows runs it; its exit code.
exec_line() { in_time wine "$command_line" exec "$1"; }
run_entry() { in_time wine "$command_line" run "$1" "$2"; }
# The entry's install folder in HIVE, as a path here; fails if there is no entry.
folder_of() {
    local folder
    folder=$(wine "$command_line" print "$1" InstallLocation 2>/dev/null) || return 1
    realpath -m "$(winepath -u "$folder" 2>/dev/null)"
}
windows_setup=$(winepath -w "$setup")

drive=$(realpath "$WINEPREFIX/drive_c")
user_home=$(realpath -m "$(winepath -u "$(wine cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')")")
chosen='C:\Programas Ção\Raizes'
chosen_here=$drive/'Programas Ção'/Raizes
everyone_shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Raizes.lnk"
user_shortcut="$user_home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Raizes.lnk"
# What the installer may touch: the program folders, the Start menus, the uninstall keys.
# A folder or key that is not there is left out.
snapshot() {
    {
        find "$drive/Program Files" "$drive/Programas Ção" "$drive/ProgramData/Microsoft/Windows/Start Menu" \
            "$user_home/AppData/Local/Programs" "$user_home/AppData/Roaming/Microsoft/Windows/Start Menu" \
            2>/dev/null || true
    } | sort
    for hive in HKLM HKCU; do
        { wine reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" 2>/dev/null || true; } |
            tr -d '\r' | sort
    done
}
# A run that stopped half-way may have left an installation behind, or
# its files without their entry (one killed in the middle of an upgrade).
for hive in HKLM HKCU; do
    if folder=$(folder_of "$hive"); then
        run_entry "$hive" QuietUninstallString || true
        rm -rf "$folder"
    fi
done
rm -rf "$chosen_here" "$drive/Program Files/Raizes" "$user_home/AppData/Local/Programs/Raizes" \
    "$everyone_shortcut" "$user_shortcut"
# Windows' own places for a user's programs and their entries, which a new
# Wine prefix makes only once something is put there, and which stay; and
# the folder the user installs into, which is the user's.
mkdir -p "$user_home/AppData/Local/Programs" "$(dirname "$chosen_here")"
wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /f >/dev/null 2>&1
before=$(snapshot)
as_before() { [ "$(snapshot)" = "$before" ]; }

# For everyone (Wine's user is an administrator), to a folder of the user's.
exec_line "\"$windows_setup\" /S /D=$chosen" || fail "setup /S /D=$chosen ended with $?"
folder=$(folder_of HKLM) || fail "no uninstall entry in HKLM"
[ "$folder" = "$chosen_here" ] || fail "the entry names $folder, not $chosen_here"
for file in raizes.exe LICENSE.txt uninstall.exe; do [ -f "$folder/$file" ] || fail "no $file installed"; done
[ -f "$everyone_shortcut" ] || fail "no Start-menu shortcut for everyone"
cmp -s "$folder/raizes.exe" "$exe" || fail "the installed raizes.exe is not the one built"
entry=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Raizes' | tr -d '\r')
for value in "DisplayName    REG_SZ    Raizes" "DisplayVersion    REG_SZ    $version" \
    "Publisher    REG_SZ    The Raizes developers" "EstimatedSize    REG_DWORD"; do
    grep -qF "$value" <<<"$entry" || fail "the uninstall entry lacks '$value': $entry"
done
ok "/S /D=$chosen installs the program, its licence, the uninstaller, the shortcut and the entry there"

program="$chosen\\raizes.exe"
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
    sha256sum "$chosen_here/raizes.exe" 2>/dev/null || true
}

start_program
ok "the installed program shows its window"

# Upgrading, silently, over the running program: it is closed, and the
# upgrade stays in the folder the first install was given.
code=0
exec_line "\"$windows_setup\" /S" || code=$?
[ "$code" -eq 0 ] || fail "setup /S over the running program ended with $code"
ended "$pid" 20 || fail "setup /S left the program running"
[ "$(folder_of HKLM)" = "$chosen_here" ] || fail "after the upgrade the entry names $(folder_of HKLM)"
cmp -s "$chosen_here/raizes.exe" "$exe" || fail "after the upgrade, raizes.exe is not the one shipped"
[ ! -e "$drive/Program Files/Raizes" ] || fail "the upgrade made a second copy in Program Files"
! folder_of HKCU >/dev/null || fail "the upgrade made a second entry, in HKCU"
ok "/S over the running program closes it and upgrades it where it is: one copy, one entry"

# exits CODE COMMAND...: the command ends with that code and changes nothing installed.
exits() {
    local expected=$1 code=0
    shift
    "$@" || code=$?
    [ "$code" -eq "$expected" ] || fail "'$*' ended with $code, not $expected"
    [ "$(installed_state)" = "$state" ] || fail "'$*' changed what is installed: $(diff <(echo "$state") <(installed_state))"
}

# A program that does not close, as with a box open, stops the installer
# and the entry's quiet uninstall, which end with 2, changing nothing.
start_program
open_help
state=$(installed_state)
exits 2 exec_line "\"$windows_setup\" /S"
exits 2 run_entry HKLM QuietUninstallString
press_return_in "$help"
wait_until 10 message_box_closed || fail "the box did not close"
! ended "$pid" 2 || fail "the program, asked to close while its box was open, ended once the box closed"
xdotool search --onlyvisible --name "$caption_pattern" >/dev/null || fail "the program's window is gone"
ok "while the program stays open, setup /S and the entry's quiet uninstall end with 2 and change nothing"
ok "asked to close while its box was open, the program stays, its window shown"

# A portable copy running elsewhere is not the installed one: the upgrade
# closes only the installed program.
portable_here=$drive/portable
rm -rf "$portable_here"
unzip -q -d "$portable_here" "$zip"
wine 'C:\portable\raizes.exe' &
portable_pid=$!
two_windows() { [ "$(xdotool search --onlyvisible --name "$caption_pattern" | wc -l)" -ge 2 ]; }
wait_until 20 two_windows || fail "the portable copy showed no window"
exec_line "\"$windows_setup\" /S" || fail "setup /S beside a portable copy ended with $?"
ended "$pid" 20 || fail "setup /S left the installed program running"
! ended "$portable_pid" 2 || fail "setup /S closed the portable copy in C:\\portable"
kill "$portable_pid"
ended "$portable_pid" 10 || fail "the portable copy did not end when killed"
rm -rf "$portable_here"
ok "setup /S closes the installed program and leaves a portable copy running"

# hold FILE: another program holds the file open, sharing it for reading only, until released.
hold() {
    held_output=$(mktemp)
    wine "$command_line" hold "$1" 120 >"$held_output" &
    hold_pid=$!
    wait_until 20 grep -q held "$held_output" || fail "the file $1 could not be held"
}
release() {
    kill "$hold_pid"
    ended "$hold_pid" 10 || fail "the holding program did not end"
    rm -f "$held_output"
}
state=$(installed_state)
hold "$program"
exits 2 exec_line "\"$windows_setup\" /S"
release
ok "setup /S with raizes.exe held open ends with 2, changing nothing"

exits 3 exec_line "\"$windows_setup\" /S /D=\"C:\\Meus Programas\\Ração\""
exits 3 exec_line "\"$windows_setup\" /S /D=Q:\\Raizes"
[ ! -e "$drive/Meus Programas" ] || fail "a quoted /D made C:\\Meus Programas"
ok "setup /S with /D quoted, or on a drive there is not, ends with 3, changing nothing"

# A later release, and a later development build of this one's release.
for newer in 9.0.0 "${version%%+*}+git99991231.000000000000"; do
    wine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Raizes' /v DisplayVersion /d "$newer" /f \
        >/dev/null 2>&1 || fail "the entry's version could not be set"
    state=$(installed_state)
    exits 4 exec_line "\"$windows_setup\" /S"
done
exec_line "\"$windows_setup\" /S /AllowDowngrade" || fail "setup /S /AllowDowngrade ended with $?"
[ "$(wine "$command_line" print HKLM DisplayVersion)" = "$version" ] || fail "/AllowDowngrade did not install $version"
ok "over a newer release or development build, setup /S ends with 4, changing nothing; with /AllowDowngrade it installs"

# The quiet uninstall ends with 0 once the program, its licence, the
# shortcut and the entry are gone. The uninstaller and its folder go with
# it on Windows, which lets a running program be moved; under Wine, which
# does not, a moment later.
uninstalled() {
    local hive=$1 folder=$2 code=0
    run_entry "$hive" QuietUninstallString || code=$?
    [ "$code" -eq 0 ] || fail "the $hive entry's quiet uninstall ended with $code"
    { [ ! -e "$folder/raizes.exe" ] && [ ! -e "$folder/LICENSE.txt" ] && ! folder_of "$hive" >/dev/null; } ||
        fail "the $hive entry's quiet uninstall ended with 0 before the program and its entry were gone"
    wait_until 15 as_before || fail "after uninstalling, these differ: $(diff <(echo "$before") <(snapshot))"
}
uninstalled HKLM "$chosen_here"
ok "the entry's quiet uninstall ends with 0 once the program and its entry are gone; every file, the shortcut and the key go, and nothing else"

# The folders an install made above its own go with it, when it moves and
# when it is uninstalled; the user's own stay.
exec_line "\"$windows_setup\" /S /D=C:\\Novo Ção\\Raizes" || fail "setup /S /D=C:\\Novo Ção\\Raizes ended with $?"
exec_line "\"$windows_setup\" /S /D=C:\\Outro\\Mais\\Raizes" || fail "the move to C:\\Outro\\Mais ended with $?"
[ ! -e "$drive/Novo Ção" ] || fail "moving the install left C:\\Novo Ção behind: $(find "$drive/Novo Ção")"
uninstalled HKLM "$drive/Outro/Mais/Raizes"
wait_until 15 test ! -e "$drive/Outro" || fail "uninstalling left $(find "$drive/Outro")"
[ -d "$(dirname "$chosen_here")" ] || fail "the user's own folder $(dirname "$chosen_here") is gone"
ok "the folders an install made go with it when it moves and when it is uninstalled, and no other"

# For the current user alone.
exec_line "\"$windows_setup\" /S /CurrentUser" || fail "setup /S /CurrentUser ended with $?"
folder=$(folder_of HKCU) || fail "no uninstall entry in HKCU"
[ "$folder" = "$user_home/AppData/Local/Programs/Raizes" ] || fail "the per-user install went to $folder"
{ [ -f "$folder/raizes.exe" ] && [ -f "$user_shortcut" ]; } || fail "no program or no shortcut for the user"
! folder_of HKLM >/dev/null || fail "a per-user install made an entry in HKLM"
{ [ ! -e "$drive/Program Files/Raizes" ] && [ ! -e "$everyone_shortcut" ]; } ||
    fail "a per-user install wrote to Program Files or to everyone's Start menu"
ok "/S /CurrentUser installs in the user's programs folder, with the entry in HKCU"

# For everyone over the user's own, whose program is held: the user's
# install stays whole, with its entry, and none is made for everyone.
state=$(installed_state)
hold "$(winepath -w "$folder/raizes.exe")"
exits 2 exec_line "\"$windows_setup\" /S /AllUsers"
release
! folder_of HKLM >/dev/null || fail "the refused switch made an entry in HKLM"
ok "setup /S /AllUsers over a per-user install whose program is held ends with 2, changing nothing"
uninstalled HKCU "$folder"
ok "the per-user install uninstalls whole"

[ "$(unzip -Z1 "$zip" | sort | tr '\n' ' ')" = "LICENSE.txt raizes.exe " ] || fail "the zip holds $(unzip -Z1 "$zip")"
unzip -p "$zip" raizes.exe | cmp -s - "$exe" || fail "the zip's raizes.exe is not the one built"
ok "the zip holds raizes.exe, the one shipped, and its licence"

changed=""
[ ${#desktop_dirs[@]} -eq 0 ] || changed=$(find "${desktop_dirs[@]}" -newer "$marker" 2>/dev/null)
[ -z "$changed" ] || fail "these changed in the user's desktop settings: $changed"
ok "no menu entry or icon of the user's desktop changed"
echo "$passed passed, 0 failed"
