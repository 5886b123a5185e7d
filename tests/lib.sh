# shellcheck shell=bash
# Sourced by the test scripts: how they fail, how they wait, and where the
# window's controls are, read from the window's form description.

fail() { echo "FAIL: $*"; exit 1; }

# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until
# it succeeds; returns 1 if it has not within SECONDS.
wait_until() {
    local tries=$(($1 * 10))
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# ended PID [SECONDS]: waits for a process that is not a child of this shell
# to end (default 10 seconds); returns 1 if it is still running.
ended() { timeout "${2:-10}" tail --pid="$1" -f /dev/null; }

# newest_release SOURCE_DIR: "VERSION DATE" of the newest release in its record.
newest_release() { awk '/^[0-9]+\.[0-9]+\.[0-9]+ / { print $1, $2; exit }' "$1/app/releases"; }

# The program's window on an X display, by the start of its caption.
# shellcheck disable=SC2034  # for the scripts that source this
caption_pattern='^Calcula Raizes da Equa'

# The program's message boxes on the X display, by their caption.
message_box_closed() { ! xdotool search --onlyvisible --name '^Raizes$' >/dev/null; }
# press_return_in WINDOW: with the pointer on its middle, as a user's would be.
press_return_in() {
    # shellcheck disable=SC2034  # the eval sets all of them
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) key Return
}

form_description=$(dirname "${BASH_SOURCE[0]}")/../ui/Unit1.form

# control_place NAME: "LEFT TOP WIDTH HEIGHT" of a control of the window, in
# its client area at 96 DPI, as the form description places it.
control_place() {
    awk -v name="$1:" '
        $1 == "object" { inside = ($2 == name) }
        inside && $2 == "=" && $1 ~ /^(Left|Top|Width|Height)$/ { place[$1] = $3 }
        inside && $1 == "end" { exit }
        END {
            if (!("Height" in place)) exit 1
            print place["Left"], place["Top"], place["Width"], place["Height"]
        }' "$form_description"
}

# control_middle NAME: "X Y", the middle of that control.
control_middle() {
    local left top width height
    read -r left top width height < <(control_place "$1") || fail "the form description has no control $1"
    echo "$((left + width / 2)) $((top + height / 2))"
}
