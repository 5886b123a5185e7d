#!/usr/bin/env bash
# Checks the Debian package: the paths it installs, lintian's verdict, the
# hardening of the binary, the manual pages, the dependencies worked out
# from the binary, and that the program starts from a scratch root (not
# where X_WINDOW is "-": a package of another architecture).
# Usage: check_package.sh PACKAGE_DIR X_WINDOW ICON_SIZES ARCHITECTURE   (sizes as "16 24 …")
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
package_dir=$1
x_window=$2
icon_sizes=$3
architecture=$4
source "$(dirname "$0")/../e2e/xvfb.sh"

passed=0

deb=$(ls "$package_dir"/raizes_*_"$architecture".deb)
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in \
    ./usr/bin/raizes \
    ./usr/share/applications/org.raizes.Raizes.desktop \
    ./usr/share/metainfo/org.raizes.Raizes.metainfo.xml \
    $(for size in $icon_sizes; do echo "./usr/share/icons/hicolor/${size}x$size/apps/org.raizes.Raizes.png"; done) \
    ./usr/share/icons/hicolor/scalable/apps/org.raizes.Raizes.svg \
    ./usr/share/doc/raizes/copyright \
    ./usr/share/doc/raizes/changelog.gz \
    ./usr/share/man/man1/raizes.1.gz \
    ./usr/share/man/pt_BR/man1/raizes.1.gz; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
# And, where lintian needs it, its override of the metainfo's validation.
files=15
grep -qxF ./usr/share/lintian/overrides/raizes <<<"$contents" && files=16
[ "$(grep -c -v '/$' <<<"$contents")" -eq "$files" ] || fail "the package holds other files: $contents"
echo "ok: the package installs the program, its menu entry, metainfo, icons, copyright, changelog and manual pages"
passed=$((passed + 1))

# Overrides go in the package with a reason each.
lintian -I --pedantic --fail-on error,warning,info,pedantic "$deb" 2>/dev/null ||
    fail "lintian: $(lintian -I --pedantic "$deb" 2>&1)"
echo "ok: lintian -I --pedantic has nothing to say"
passed=$((passed + 1))

root=$(mktemp -d)
at_exit 'rm -rf "$root"'
dpkg -x "$deb" "$root"
# Debian's own start files carry no control-flow property, so no binary
# linked against them can; branch protection is arm64's, which devscripts
# 2.25 checks on every architecture. Every other hardening feature is required.
skip=(--nocfprotection)
[[ "$(hardening-check --help 2>&1 || true)" == *--nobranchprotection* ]] && skip+=(--nobranchprotection)
hardening-check "${skip[@]}" "$root/usr/bin/raizes" || fail "hardening-check"
echo "ok: hardening-check passes"
passed=$((passed + 1))

for page in "$root"/usr/share/man/man1/raizes.1.gz "$root"/usr/share/man/pt_BR/man1/raizes.1.gz; do
    warnings=$(MANWIDTH=80 man -l --warnings "$page" 2>&1 >/dev/null | grep -v "can't set the locale" || true)
    [ -z "$warnings" ] || fail "man -l $page: $warnings"
    MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q '^ *raizes' || fail "man -l $page rendered nothing"
done
echo "ok: both manual pages render without a warning"
passed=$((passed + 1))

# The NAME line as whatis and apropos read it, which drops the escapes of
# special characters: the line carries the characters themselves.
for expected in "$root/usr/share/man/man1/raizes.1.gz:solve the quadratic equation A·x² + B·x + C = 0 in a window" \
    "$root/usr/share/man/pt_BR/man1/raizes.1.gz:resolve a equação do 2º grau A·x² + B·x + C = 0 numa janela"; do
    page=${expected%%:*}
    name=$(lexgrog "$page" | sed -n 's/^[^:]*: "raizes - \(.*\)"$/\1/p')
    [ "$name" = "${expected#*:}" ] || fail "lexgrog $page: \"$name\""
done
echo "ok: whatis and apropos read both NAME lines whole"
passed=$((passed + 1))

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 "fonts-liberation (>= 1:2) | fonts-liberation2"; do
    grep -qF "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
echo "ok: Depends: $depends"
passed=$((passed + 1))

if [ "$x_window" = - ]; then
    echo "$passed passed, 0 failed (a package for $architecture is not started here)"
    exit 0
fi
"$root/usr/bin/raizes" &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name "$caption_pattern") ||
    fail "the installed program showed no window"
"$x_window" close "$window"
wait "$pid" || fail "the installed program ended with $?"
echo "ok: the program installed in a scratch root shows its window and ends with 0"
passed=$((passed + 1))
echo "$passed passed, 0 failed"
