#!/usr/bin/env bash
# Takes the README's screenshot: the window under Xvfb after solving
# 3·x² + x - 1 = 0, written to docs/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run xvfb xdotool imagemagick
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release >/dev/null
source tests/e2e/xvfb.sh

build/release/app/raizes &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Calcula Raizes da Equa')
for field in "57 47 3" "150 47 1" "229 47 -1"; do
    read -r x y text <<<"$field"
    xdotool mousemove --window "$window" "$x" "$y" click 1 key ctrl+a BackSpace type -- "$text"
done
xdotool mousemove --window "$window" 80 100 click 1 mousemove 300 400
# Until the x' box shows its root: its middle is no longer all white.
for _ in $(seq 50); do
    [ "$(import -window "$window" -crop 60x10+170+95 -format '%[fx:minima.intensity < 0.5]' info:)" = 1 ] && break
    sleep 0.1
done
import -window "$window" docs/screenshot.png
kill "$pid"
echo "wrote docs/screenshot.png"
