#!/usr/bin/env bash
# Takes the README's screenshot: the window under Xvfb after solving
# 3·x² + x - 1 = 0, written to docs/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run xvfb xdotool imagemagick
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release >/dev/null
source tests/lib.sh
source tests/e2e/xvfb.sh

build/release/app/raizes &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name "$caption_pattern")
# shellcheck disable=SC2046  # a middle is two words, X and Y
for field in "Edit1 3" "Edit2 1" "Edit3 -1"; do
    read -r box text <<<"$field"
    xdotool mousemove --window "$window" $(control_middle "$box") click 1 key ctrl+a BackSpace type -- "$text"
done
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(control_middle Button1) click 1 mousemove 300 400
# Until the x' box shows its root: its middle is no longer all white.
read -r x y <<<"$(control_middle Edit4)"
root_shown() {
    [ "$(import -window "$window" -crop "60x10+$((x - 30))+$((y - 5))" -format '%[fx:minima.intensity < 0.5]' info:)" = 1 ]
}
wait_until 5 root_shown || true
import -window "$window" docs/screenshot.png
kill "$pid"
echo "wrote docs/screenshot.png"
