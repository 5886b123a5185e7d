#!/usr/bin/env bash
# Starts the program as a launcher may, with standard input, output or
# error closed, with and without XDG_RUNTIME_DIR (whose absence the toolkit
# warns of on standard error): each time its window must come, calculate,
# and end with 0 when closed.
# Usage: closed_streams.sh RAIZES X_WINDOW
set -euo pipefail
raizes=$1
x_window=$2
here=$(dirname "$0")
source "$here/../lib.sh"
source "$here/xvfb.sh"
source "$here/x_user.sh"

runtime=$(mktemp -d)
chmod 700 "$runtime"
at_exit 'rm -rf "$runtime"'
at_exit '[ -n "${pid:-}" ] && kill "$pid" 2>/dev/null'

passed=0
for stream in 0 1 2; do
    for setting in "XDG_RUNTIME_DIR=$runtime" "-u XDG_RUNTIME_DIR"; do
        what="with descriptor $stream closed and env $setting"
        # shellcheck disable=SC2086  # the setting is env's option and its word
        case $stream in
            0) env $setting "$raizes" <&- & ;;
            1) env $setting "$raizes" >&- & ;;
            2) env $setting "$raizes" 2>&- & ;;
        esac
        pid=$!
        window=$(timeout 10 xdotool search --sync --onlyvisible --name "$caption_pattern") ||
            fail "$what: no window"
        type_into Edit1 1
        type_into Edit2 -3
        type_into Edit3 2
        click Button1
        expect_box Edit4 2
        "$x_window" close "$window"
        ended "$pid" || fail "$what: the program did not end after its window closed"
        wait "$pid" && code=0 || code=$?
        pid=
        [ "$code" -eq 0 ] || fail "$what: exit code $code"
        echo "ok: $what, the window comes, calculates and ends with 0"
        passed=$((passed + 1))
    done
done
echo "$passed passed, 0 failed"
