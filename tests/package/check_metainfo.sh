#!/usr/bin/env bash
# Validates the metainfo as AppStream does, offline. The program has no
# homepage, and none is made up: AppStream 1.0 warns that one is missing,
# and is told here that this is worth a note, not a failure.
set -euo pipefail
options=(--no-net)
version=$(appstreamcli --version | grep -oE '[0-9]+\.[0-9]+' | head -n 1)
[ "${version%%.*}" -ge 1 ] && options+=(--override=url-homepage-missing=info)
appstreamcli validate "${options[@]}" "$1"
