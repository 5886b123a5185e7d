#!/usr/bin/env bash
# Prints lintian's overrides for the package where this Debian's AppStream
# needs them, else nothing. With AppStream 1.0 or later, lintian's
# validation of the metainfo fails for want of a homepage (see the file);
# older releases say nothing, and would call the override unused.
set -euo pipefail
appstream=$(appstreamcli --version | grep -oE '[0-9]+\.[0-9]+' | head -n 1)
if dpkg --compare-versions "$appstream" ge 1.0; then
    cat "$(dirname "$0")/../app/debian/lintian-overrides"
fi
