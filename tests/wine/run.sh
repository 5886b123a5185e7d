#!/usr/bin/env bash
# Runs a Windows executable under Wine, in its test's slot, with a time
# limit, for ctest.
exec "$(dirname "$0")/in_slot.sh" timeout --kill-after=5 "${RAIZES_WINE_TIMEOUT:-60}" wine "$@"
