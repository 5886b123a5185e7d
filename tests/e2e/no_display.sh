#!/usr/bin/env bash
# Without a display the program says so in one sentence and ends with 1:
# no abort, no core file. No display at all, then one that is not there.
set -euo pipefail
raizes=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ulimit -c unlimited

fail() { echo "FAIL: $*"; exit 1; }

# A display number with no server behind it.
bogus=4242
while [ -e "/tmp/.X11-unix/X$bogus" ]; do bogus=$((bogus + 1)); done

passed=0
for display in "" ":$bogus"; do
    what=${display:-"no display"}
    if [ -z "$display" ]; then settings=(-u DISPLAY); else settings=(DISPLAY="$display"); fi
    code=0
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${settings[@]}" "$raizes" 2>stderr || code=$?
    [ "$code" -eq 1 ] || fail "$what: exit code $code, expected 1"
    grep -qx "raizes: este programa precisa de uma sessão gráfica, e não conseguiu abrir nenhuma tela." stderr ||
        fail "$what: no sentence on standard error: $(cat stderr)"
    compgen -G 'core*' >/dev/null && fail "$what: left a core file"
    echo "ok: $what"
    passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
