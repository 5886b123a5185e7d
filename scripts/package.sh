#!/usr/bin/env bash
# Makes the Debian package of a release build: package.sh BUILD_DIR, into
# BUILD_DIR/package. Under umask 022, as dpkg-buildpackage does, so that the
# modes in the archive are the same whoever builds it.
set -euo pipefail
build_dir=$1
umask 022
exec cpack --config "$build_dir/CPackConfig.cmake" -B "$build_dir/package"
