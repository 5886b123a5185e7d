#!/usr/bin/env bash
# The arm64 Linux program, as an arm64 machine's users get it: cross-built
# with Debian's multiarch (the arm64 Qt and GoogleTest beside the machine's
# own), its solver's, layer's and window's tests run under
# qemu-aarch64-static on Qt's offscreen platform (no binfmt needed), and its
# Debian package checked with lintian. In build/arm64. Installs what it
# takes, as ./test.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test crossbuild-essential-arm64 qemu-user-static qt6-base-dev:arm64 libgtest-dev:arm64
cmake --workflow --preset arm64
