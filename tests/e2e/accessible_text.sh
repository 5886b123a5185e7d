#!/usr/bin/env bash
# A screen reader asks an edit box for its text at every offset and by every
# boundary: the program answers each at once, then rests, and still works.
# Usage: accessible_text.sh RAIZES X_WINDOW
set -euo pipefail
source "$(dirname "$0")/atspi.sh" "$@"

start_raizes "$raizes"
# Debian's Python, which has the AT-SPI bindings; it leaves no bytecode in the tree.
/usr/bin/python3 -B "$here/accessible_text.py" "$xvfb_dir/query" || fail "no answer to $(cat "$xvfb_dir/query")"

# At rest: under a tenth of a second of CPU in a second.
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(ticks)
sleep 1
used=$(($(ticks) - before))
[ "$used" -le $(($(getconf CLK_TCK) / 10)) ] || fail "it used $used ticks of CPU in a second at rest"
echo "ok: at rest afterwards ($used ticks in a second)"

# And it still answers: "Instruções" opens its message box.
# shellcheck disable=SC2046  # the middle is two words, X and Y
xdotool mousemove --window "$window" $(control_middle Button3) click 1
box=$(timeout 5 xdotool search --sync --onlyvisible --name '^Raizes$') || fail "Instruções opened no message box"
press_return_in "$box"
wait_until 5 message_box_closed || fail "the message box did not close"
echo "ok: a click still opens a message box"
close_raizes
echo "3 passed, 0 failed"
