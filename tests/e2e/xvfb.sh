# shellcheck shell=bash
# Sourced: starts a private Xvfb display, exports DISPLAY, and stops it on
# exit. at_exit COMMAND adds cleanups of the caller's, run before that.
exit_commands=()
at_exit() { exit_commands=("$1" "${exit_commands[@]}"); }
run_exit_commands() { for command in "${exit_commands[@]}"; do eval "$command" || true; done; }
trap run_exit_commands EXIT

# start_xvfb: another private display, stopped on exit. Sets xvfb_display,
# xvfb_pid, and xvfb_dir (a directory of its own that goes with it).
start_xvfb() {
    xvfb_dir=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$xvfb_dir/display" 2>"$xvfb_dir/log" &
    xvfb_pid=$!
    at_exit "kill $xvfb_pid 2>/dev/null; rm -rf '$xvfb_dir'"
    for _ in $(seq 100); do
        [ -s "$xvfb_dir/display" ] && break
        sleep 0.05
    done
    [ -s "$xvfb_dir/display" ] || { echo "Xvfb did not start:"; cat "$xvfb_dir/log"; exit 1; }
    xvfb_display=":$(cat "$xvfb_dir/display")"
}

start_xvfb
DISPLAY=$xvfb_display
export DISPLAY
