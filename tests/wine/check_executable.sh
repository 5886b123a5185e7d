#!/usr/bin/env bash
# The Windows program is a 32-bit GUI executable that needs only system DLLs,
# built hardened: the stack protector linked in, a random base, no executable
# data, aware of terminal servers, for Windows 7 and later; and it is
# shipped stripped.
# Usage: check_executable.sh BUILT_EXE SHIPPED_EXE BENCHMARK_WINDOW_EXE
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
built=$1
shipped=$2
reference=$3
kind=$(file -b "$shipped")
# file 5.44 says "PE32 executable (GUI) Intel 80386", 5.46 "PE32 executable
# for MS Windows 4.00 (GUI), Intel i386".
[[ "$kind" =~ ^PE32\ executable.*\(GUI\).*Intel\ (80386|i386) ]] || fail "$shipped is: $kind"
dlls=$(i686-w64-mingw32-objdump -p "$shipped" | awk '/DLL Name:/ { print toupper($3) }' | sort | tr '\n' ' ')
# ADVAPI32 gives the stack protector its random canary.
# COM, the accessibility interface and UI Automation load only once the window has painted.
[ "$dlls" = "ADVAPI32.DLL GDI32.DLL KERNEL32.DLL MSVCRT.DLL USER32.DLL " ] || fail "$shipped imports $dlls"
echo "ok: $kind, importing $dlls"

# DYNAMIC_BASE 0x40, NX_COMPAT 0x100, TERMINAL_SERVER_AWARE 0x8000.
flags=$((16#$(i686-w64-mingw32-objdump -p "$shipped" | awk '/^DllCharacteristics/ { print $2 }')))
for flag in 0x40 0x100 0x8000; do
    [ $((flags & flag)) -ne 0 ] || fail "DllCharacteristics $(printf '0x%04x' "$flags") lacks $flag"
done
[[ "$(i686-w64-mingw32-nm "$built")" == *" ___stack_chk_fail"$'\n'* ]] || fail "no stack protector in $built"
[ -z "$(i686-w64-mingw32-nm "$shipped" 2>/dev/null)" ] || fail "$shipped keeps its symbols"
echo "ok: DllCharacteristics $(printf '0x%04x' "$flags"), the stack protector linked in, shipped stripped"

# Windows 7's subsystem, the oldest the manifest names, not the linker's 4.0:
# the program's, and the benchmark's window's that it is timed against.
for image in "$shipped" "$reference"; do
    subsystem=$(i686-w64-mingw32-objdump -p "$image" | awk '/^MajorSubsystemVersion/ { major = $2 }
        /^MinorSubsystemVersion/ { minor = $2 } END { print major "." minor }')
    [ "$subsystem" = 6.1 ] || fail "$image has the subsystem version $subsystem, not 6.1"
done
echo "ok: subsystem version 6.1, as the benchmark's window's"
echo "3 passed, 0 failed"
