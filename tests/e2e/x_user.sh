# shellcheck shell=bash
# Sourced after lib.sh: what a user does in the program's window on an X
# display, with xdotool and xclip. The caller sets window to its id, and
# x_window to the tool that asks it whether it has handled what it was sent.
# shellcheck disable=SC2154  # window and x_window are the caller's

click() {
    # shellcheck disable=SC2046  # the middle is two words, X and Y
    xdotool mousemove --window "$window" $(control_middle "$1") click 1
    "$x_window" settled "$window"
}
type_into() {
    click "$1"
    xdotool key ctrl+a BackSpace
    xdotool type --delay 20 -- "$2"
}
read_box() {
    # An empty box copies nothing, so the clipboard is emptied first.
    xclip -selection clipboard -i </dev/null >/dev/null 2>&1
    click "$1"
    xdotool key ctrl+a ctrl+c
    "$x_window" settled "$window"
    xclip -o -selection clipboard 2>/dev/null || true
}
expect_box() {
    local text
    text=$(read_box "$1")
    [ "$text" = "$2" ] || fail "$1 shows '$text', expected '$2'"
}
answer_message() {
    local box
    box=$(timeout 5 xdotool search --sync --onlyvisible --name '^Raizes$') || fail "no message box for $1"
    press_return_in "$box"
    wait_until 5 message_box_closed || fail "the message box for $1 did not close"
}
