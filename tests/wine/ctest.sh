#!/usr/bin/env bash
# Runs the tests of a Windows build directory under Wine, on a private
# virtual display: ctest.sh BUILD_DIR [ctest options].
set -euo pipefail
build_dir=$(realpath "$1")
shift
here=$(dirname "$0")
source "$here/../e2e/xvfb.sh"
source "$here/prefix.sh" "$build_dir/wine"
ctest --test-dir "$build_dir" "$@"
