#!/usr/bin/env bash
# Runs a Windows executable under Wine with a time limit, for ctest.
exec timeout --kill-after=5 "${RAIZES_WINE_TIMEOUT:-60}" wine "$@"
