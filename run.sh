#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Raizes needs a graphical desktop, and none is reachable here: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    exit 1
fi
exec build/release/app/raizes
