#!/usr/bin/env bash
# Builds the program for the web and serves the site on this machine only,
# at http://127.0.0.1:PORT/ (default 8000), until Ctrl+C, with the headers a
# host should send (scripts/web_server.py). Any static host serves
# build/web/site, or the zip beside it, the same way.
# Usage: scripts/serve_web.sh [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8000}
scripts/setup.sh run emscripten python3
cmake --preset web >/dev/null
cmake --build --preset web --target raizes_site >/dev/null
exec python3 scripts/web_server.py build/web/site "$port"
