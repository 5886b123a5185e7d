#!/usr/bin/env bash
# Runs a command in the Wine slot ctest gave the test (ctest.sh made the
# slots): on that slot's display, with its prefix. Outside one, as it is.
set -euo pipefail
if [ -n "${CTEST_RESOURCE_GROUP_0_WINE:-}" ]; then
    slot=${CTEST_RESOURCE_GROUP_0_WINE#id:}
    set -a
    # shellcheck source=/dev/null  # written by ctest.sh
    source "$RAIZES_WINE_SLOTS/${slot%%,*}.env"
    set +a
fi
exec "$@"
