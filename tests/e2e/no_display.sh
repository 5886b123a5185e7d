#!/usr/bin/env bash
# Wherever the toolkit finds no screen to use, the program says so in one
# sentence and nothing else, and ends with 1: no abort, no core file.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
raizes=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ulimit -c unlimited

# A display number with no server behind it.
bogus=4242
while [ -e "/tmp/.X11-unix/X$bogus" ]; do bogus=$((bogus + 1)); done
# A Wayland "socket" that is a regular file, in a runtime folder of its own.
mkdir -m 700 runtime
touch runtime/wayland-0

sentence="raizes: este programa precisa de uma sessão gráfica, e não conseguiu abrir nenhuma tela."
# Each row: what it is, then the settings it runs with (unset ones first).
rows=(
    "no display|-u DISPLAY"
    "a display that is not there|DISPLAY=:$bogus"
    "a Wayland socket that is a regular file|-u DISPLAY XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0"
    "Wayland with no compositor|-u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none"
    "a framebuffer that is not there|-u DISPLAY QT_QPA_PLATFORM=linuxfb QT_QPA_FB_DEV=$work/fb-none"
)
passed=0
for row in "${rows[@]}"; do
    what=${row%%|*}
    read -ra settings <<<"${row#*|}"
    code=0
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${settings[@]}" \
        XDG_RUNTIME_DIR="$work/runtime" "$raizes" 2>stderr || code=$?
    [ "$code" -eq 1 ] || fail "$what: exit code $code, expected 1; it said: $(cat stderr)"
    [ "$(cat stderr)" = "$sentence" ] || fail "$what: standard error is not the one sentence, but: $(cat stderr)"
    compgen -G 'core*' >/dev/null && fail "$what: left a core file"
    echo "ok: $what"
    passed=$((passed + 1))
done
# A Wayland session where the toolkit has no Wayland plugin (as without
# qt6-wayland, which the package only recommends): the sentence says what is
# missing. The program is copied beside a qt.conf whose plugins are X11's alone.
mkdir -p plugins/platforms
# The toolkit's plugins are beside its libraries, in qt6/plugins.
qt_core=$(ldd "$raizes" | awk '/libQt6Core\.so/ { print $3 }')
xcb_plugin=$(dirname "$qt_core")/qt6/plugins/platforms/libqxcb.so
[ -f "$xcb_plugin" ] || fail "the toolkit's X11 plugin is not at $xcb_plugin"
ln -s "$xcb_plugin" plugins/platforms/
cp "$raizes" ./raizes
printf '[Paths]\nPlugins=%s/plugins\n' "$work" >qt.conf
code=0
env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR="$work/runtime" \
    ./raizes 2>stderr || code=$?
missing='raizes: esta sessão gráfica precisa do suporte do Qt a "wayland", que não está instalado (no Debian, o pacote qt6-wayland).'
[ "$code" -eq 1 ] || fail "without the Wayland plugin: exit code $code, expected 1; it said: $(cat stderr)"
[ "$(cat stderr)" = "$missing" ] || fail "without the Wayland plugin, it said: $(cat stderr)"
echo "ok: a Wayland session without the toolkit's Wayland plugin"
passed=$((passed + 1))

# In a locale of another encoding, the sentence is in that encoding.
mkdir locales
localedef --quiet -i pt_BR -f ISO-8859-1 "$work/locales/pt_BR.ISO-8859-1" 2>/dev/null || true
[ "$(LOCPATH="$work/locales" LC_ALL=pt_BR.ISO-8859-1 locale charmap 2>/dev/null)" = ISO-8859-1 ] ||
    fail "localedef could not make pt_BR.ISO-8859-1 (is the package locales installed?)"
code=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LOCPATH="$work/locales" LC_ALL=pt_BR.ISO-8859-1 \
    XDG_RUNTIME_DIR="$work/runtime" "$raizes" 2>stderr || code=$?
[ "$code" -eq 1 ] || fail "in pt_BR.ISO-8859-1: exit code $code, expected 1"
[ "$(iconv -f ISO-8859-1 -t UTF-8 stderr)" = "$sentence" ] ||
    fail "in pt_BR.ISO-8859-1 the sentence is not in ISO-8859-1: $(od -c stderr | head -n 3)"
echo "ok: in pt_BR.ISO-8859-1, in ISO-8859-1"
passed=$((passed + 1))
echo "$passed passed, 0 failed"
