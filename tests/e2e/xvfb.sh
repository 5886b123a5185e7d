# Sourced: starts a private Xvfb display, exports DISPLAY, and stops it on exit.
xvfb_dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$xvfb_dir/display" 2>"$xvfb_dir/log" &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$xvfb_dir"' EXIT
for _ in $(seq 100); do
    [ -s "$xvfb_dir/display" ] && break
    sleep 0.05
done
[ -s "$xvfb_dir/display" ] || { echo "Xvfb did not start:"; cat "$xvfb_dir/log"; exit 1; }
export DISPLAY=":$(cat "$xvfb_dir/display")"
