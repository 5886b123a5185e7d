#!/usr/bin/env bash
# ctest's emulator for the web build: runs a test program in headless Chromium.
exec node "$(dirname "$0")/run_in_chromium.mjs" "$@"
