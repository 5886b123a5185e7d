#!/usr/bin/env bash
# The Windows program is a 32-bit GUI executable that needs only system DLLs.
set -euo pipefail
exe=$1
kind=$(file -b "$exe")
# file 5.44 says "PE32 executable (GUI) Intel 80386", 5.46 "PE32 executable
# for MS Windows 4.00 (GUI), Intel i386".
[[ "$kind" =~ ^PE32\ executable.*\(GUI\).*Intel\ (80386|i386) ]] || { echo "FAIL: $exe is: $kind"; exit 1; }
dlls=$(i686-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print toupper($3) }' | sort | tr '\n' ' ')
[ "$dlls" = "GDI32.DLL KERNEL32.DLL MSVCRT.DLL OLE32.DLL USER32.DLL " ] || { echo "FAIL: $exe imports $dlls"; exit 1; }
echo "ok: $kind, importing $dlls"
echo "1 passed, 0 failed"
