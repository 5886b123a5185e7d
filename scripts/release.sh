#!/usr/bin/env bash
# Writes the source release of the commit checked out, for packagers:
# OUT_DIR/raizes-VERSION.tar.gz with exactly the files git tracks, under
# raizes-VERSION/, each with the commit's date and no owner but root, the
# same bytes from every run; and its SHA-256 beside it, which it prints.
# VERSION is the build's (cmake/BuildVersion.cmake): the release's at its
# tag, else a development build's; app/commit in it tells its commit.
# Usage: scripts/release.sh [OUT_DIR]   (default build/source)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/source}")
version=$(cmake -P cmake/BuildVersion.cmake)
git diff --quiet HEAD -- || echo "release.sh: changes not committed are not in the release of $(git rev-parse --short HEAD)" >&2
name=raizes-$version
mkdir -p "$out"
git archive --format=tar --prefix="$name/" HEAD | gzip -9n >"$out/$name.tar.gz"
(cd "$out" && sha256sum "$name.tar.gz" | tee "$name.tar.gz.sha256")
