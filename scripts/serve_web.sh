#!/usr/bin/env bash
# Builds the program for the web and serves the site on this machine only,
# at http://127.0.0.1:PORT/ (default 8000), until Ctrl+C. Any static host
# serves build/web/site, or the zip beside it, the same way.
# Usage: scripts/serve_web.sh [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8000}
scripts/setup.sh run emscripten python3
cmake --preset web >/dev/null
cmake --build --preset web --target raizes_site >/dev/null
echo "Raizes: http://127.0.0.1:$port/"
exec python3 -m http.server --bind 127.0.0.1 --directory build/web/site "$port"
