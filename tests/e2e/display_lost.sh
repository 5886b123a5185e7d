#!/usr/bin/env bash
# When the display goes away under the running program, as when the X server
# dies or the session ends, the toolkit ends the process with 1: it must end
# so, with no crash and, in a sanitizer build, no report.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
raizes=$1
here=$(dirname "$0")
source "$here/xvfb.sh"

log=$(mktemp)
at_exit 'rm -f "$log"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null'
"$raizes" 2>"$log" &
pid=$!
timeout 10 xdotool search --sync --onlyvisible --name "$caption_pattern" >/dev/null ||
    fail "the window did not appear: $(cat "$log")"
kill "$xvfb_pid"
code=0
ended "$pid" || fail "the program did not end when its display went away"
wait "$pid" || code=$?
pid=
[ "$code" -eq 1 ] || fail "exit code $code, expected 1: $(cat "$log")"
! grep -E 'Sanitizer|runtime error' "$log" || fail "a sanitizer report at the end: $(cat "$log")"
echo "ok: the display went away, and the program ended with 1 and no report"
echo "1 passed, 0 failed"
