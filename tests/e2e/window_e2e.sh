#!/usr/bin/env bash
# Runs the built program on a virtual X display and uses it through real X
# clients: types with xdotool, reads the result boxes back through the
# clipboard with xclip, answers a message box, and closes the window.
# Usage: window_e2e.sh RAIZES X_WINDOW ICON_SIZES   (the sizes as "16 24 …")
set -euo pipefail
raizes=$1
x_window=$2
icon_sizes=$3
here=$(dirname "$0")
source "$here/../lib.sh"
source "$here/xvfb.sh"
source "$here/x_user.sh"

# Arguments are not the program's business, nor the toolkit's.
"$raizes" -platform offscreen -style windows &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name "$caption_pattern")
caption=$(xdotool getwindowname "$window")
[ "$caption" = "Calcula Raizes da Equaçao do 2º Grau" ] || fail "caption is '$caption'"

# The desktop links the window to its entry and icon by its class.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$here/../../app/desktop/org.raizes.Raizes.desktop")
class=$(xprop -id "$window" WM_CLASS | sed 's/.*", "\(.*\)"$/\1/')
{ [ -n "$entry_class" ] && [ "$class" = "$entry_class" ]; } || fail "WM_CLASS is '$class', the entry's StartupWMClass '$entry_class'"
# Each image of _NET_WM_ICON of a window: width, height, then width × height
# pixels, 0xAARRGGBB, as "WxH:PIXEL", the pixel a quarter down the middle.
icon_images() {
    xprop -len 4194304 -id "$1" -f _NET_WM_ICON 32c _NET_WM_ICON | cut -d= -f2 | tr -d ' ' | tr ',' '\n' |
        awk 'w == "" { w = $1; next }
             h == "" { h = $1; n = 0; next }
             { if (n == int(h / 4) * w + int(w / 2)) pixel = $1
               if (++n == w * h) { printf "%s%dx%d:%x", sep, w, h, pixel; sep = " "; w = h = "" } }'
}
# That point is teal in each of them.
images=$(icon_images "$window")
# shellcheck disable=SC2001  # a pattern that bash's own replacement cannot say
sizes=$(sed 's/:[0-9a-f]*//g' <<<"$images")
[ "$sizes" = "$(for size in $icon_sizes; do echo "${size}x$size"; done | paste -sd ' ')" ] ||
    fail "the window's icon has the images '$images'"
! tr ' ' '\n' <<<"$images" | grep -qv ':ff008080$' || fail "the window's icon has the colours '$images'"
echo "ok: the window's class is the entry's, and its icon has every size docks use, in its colours"

type_into Edit1 1
type_into Edit2 -3
type_into Edit3 2
click Button1
expect_box Edit4 2
expect_box Edit5 1
echo "ok: 1, -3, 2 gives 2 and 1"

type_into Edit1 1
type_into Edit2 0
type_into Edit3 -2
click Button1
expect_box Edit4 1.4142135
expect_box Edit5 -1.4142135
echo "ok: 1, 0, -2 gives the shortest texts of the roots of 2"

type_into Edit1 0
type_into Edit2 2
type_into Edit3 -4
click Button1
answer_message "0, 2, -4"
expect_box Edit4 2
expect_box Edit5 ""
echo "ok: 0, 2, -4 tells of one root and gives 2"

"$x_window" close "$window"
ended "$pid" || fail "the program did not end after its window closed"
wait "$pid" && code=0 || code=$?
[ "$code" -eq 0 ] || fail "exit code $code after closing the window"
echo "ok: closing the window ends the program with 0"

# On a display scaled ten times the toolkit asks for icons ten times as
# large: the window gets its images no larger than the largest drawn.
QT_SCALE_FACTOR=10 "$raizes" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "$caption_pattern") ||
    fail "at a scale of 10 the program showed no window"
largest=$(tr ' ' '\n' <<<"$icon_sizes" | sort -n | tail -1)
has_icon() { [ -n "$(icon_images "$window")" ]; }
wait_until 10 has_icon || fail "at a scale of 10 the window has no icon"
images=$(icon_images "$window")
! tr ' ' '\n' <<<"$images" | awk -F'[x:]' -v most="$largest" '$1 > most || $2 > most' | grep -q . ||
    fail "at a scale of 10 the window's icon has the images '$images'"
"$x_window" close "$window"
ended "$pid" || fail "the program at a scale of 10 did not end after its window closed"
echo "ok: at a scale of 10 the window's icon has its images, none over ${largest}×$largest"
echo "6 passed, 0 failed"
