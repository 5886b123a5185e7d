#!/usr/bin/env bash
# Runs the built program under Xvfb with a private D-Bus session and the
# AT-SPI registry, as a desktop with a screen reader has them, and reads
# its accessible tree. Usage: accessible_e2e.sh RAIZES X_WINDOW
set -euo pipefail
source "$(dirname "$0")/atspi.sh" "$@"

start_raizes "$raizes"
# Debian's Python, which has the AT-SPI bindings; it leaves no bytecode in the tree.
/usr/bin/python3 -B "$here/accessible_tree.py"
wait_until 5 message_box_closed || true
close_raizes
