# shellcheck shell=bash disable=SC2154,SC2034
# (xvfb.sh sets xvfb_dir; the cleanups given to at_exit use bus_pid, launcher
# and pid; start_raizes sets pid and window for its caller)
# Sourced by a script of the program's accessibility with the script's
# arguments, RAIZES X_WINDOW: sets raizes, x_window and here (this folder),
# starts a private Xvfb (xvfb.sh), then a private D-Bus session and the
# AT-SPI registry, as a desktop with a screen reader has them, and turns
# accessibility on as a screen reader does when it starts.
# The services write to logs of their own, so that none holds the caller's output open.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../lib.sh"
raizes=$1
x_window=$2
source "$here/xvfb.sh"

dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$xvfb_dir/bus" 4>"$xvfb_dir/bus.pid" \
    >"$xvfb_dir/bus.log" 2>&1
bus_pid=$(cat "$xvfb_dir/bus.pid")
at_exit 'kill $bus_pid 2>/dev/null'
DBUS_SESSION_BUS_ADDRESS=$(cat "$xvfb_dir/bus")
export DBUS_SESSION_BUS_ADDRESS
# In a process group of its own, with the accessibility bus it starts.
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >"$xvfb_dir/launcher.log" 2>&1 &
launcher=$!
at_exit 'kill -- -$launcher 2>/dev/null'
accessibility_on() {
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1
}
wait_until 5 accessibility_on || true

# Starts the program on that bus and waits for its window: sets pid and window.
start_raizes() {
    "$1" 2>/dev/null &
    pid=$!
    at_exit 'kill $pid 2>/dev/null'
    window=$(timeout 10 xdotool search --sync --onlyvisible --name "$caption_pattern")
}

# Closes the program's window as a user does: it must end, with 0.
close_raizes() {
    "$x_window" close "$window"
    ended "$pid" || fail "the program did not end after its window closed"
    wait "$pid" || fail "exit code $? after closing the window"
}
