#!/usr/bin/env bash
# The program as a blind user hears it: Orca itself runs beside it under
# Xvfb, with a window manager, a private D-Bus session, the AT-SPI registry
# and speech through speech-dispatcher and espeak-ng to a null sound card;
# what Orca says is read from its debug log. The keys go in as a user's do.
# Usage: orca_e2e.sh RAIZES X_WINDOW
set -euo pipefail
# Orca runs once for each user: the user's own screen reader is left alone.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: Orca already runs for this user; this test starts one of its own"
    exit 77
fi
source "$(dirname "$0")/atspi.sh" "$@"

# In Brazilian Portuguese, the program's language and its users'.
mkdir -p "$xvfb_dir/locales"
localedef --quiet -i pt_BR -f UTF-8 "$xvfb_dir/locales/pt_BR.UTF-8" 2>/dev/null || true
export LOCPATH=$xvfb_dir/locales
export LC_ALL=pt_BR.UTF-8
unset LANGUAGE
[ "$(locale charmap 2>/dev/null)" = UTF-8 ] || fail "localedef could not make pt_BR.UTF-8 (is the package locales installed?)"

# A home of its own: Orca's settings at their defaults, speech-dispatcher
# with espeak-ng only, and ALSA's null device for the sound it makes.
export HOME=$xvfb_dir/home XDG_CONFIG_HOME=$xvfb_dir/home/.config XDG_RUNTIME_DIR=$xvfb_dir/run
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
EOF
speech=$XDG_RUNTIME_DIR/speechd.sock
export SPEECHD_ADDRESS=unix_socket:$speech
setsid speech-dispatcher --run-single --timeout 0 --communication-method unix_socket --socket-path "$speech" \
    >"$xvfb_dir/speechd.log" 2>&1 &
at_exit "kill -- -$! 2>/dev/null"

openbox >"$xvfb_dir/openbox.log" 2>&1 &
at_exit "kill $! 2>/dev/null"

# Orca writes its log through a terminal, line by line, as it speaks. It
# is killed outright: its own ending waits on the buses that end with it.
log=$xvfb_dir/orca.log
script -qfec "sh -c 'echo \$\$ >\"$xvfb_dir/orca.pid\"; exec orca --debug-file=/dev/tty'" "$log" \
    >/dev/null 2>&1 </dev/null &
at_exit 'kill -KILL "$(cat "$xvfb_dir/orca.pid")" 2>/dev/null'

# What Orca has said since the mark, one utterance a line.
mark=0
# (An utterance of several lines is its first.)
said() { tail -n +$((mark + 1)) "$log" | tr -d '\r' | sed -n "s/^.* - SPEECH OUTPUT: '//p" | sed "s/'[ ]*{.*$//"; }
# says TEXT...: waits until Orca has said each TEXT (within an utterance) since the mark.
says() {
    local text
    for text in "$@"; do
        said | grep -qF -- "$text" || return 1
    done
}
hear() {
    wait_until 20 says "$@" || fail "Orca did not say $(printf '"%s" ' "$@")after $step; it said: $(said | paste -sd '|')"
}
# step WHAT COMMAND...: marks where Orca's log is, then runs COMMAND.
step() {
    step=$1
    shift
    mark=$(wc -l <"$log")
    "$@"
}

wait_until 20 says "" || fail "Orca did not start: $(tail -n 5 "$log")"
step "the window opened" start_raizes "$raizes"
hear "Coeficiente A"

# Typed as a user types, a key at a time; Tab to Calcula past the roots' boxes.
step "3, 1 and -1 typed" xdotool type --delay 150 $'3\t1\t-1'
hear "1"
step "Calcula pressed" xdotool key --delay 300 Tab Tab Tab space
hear "Raiz x': 0,43425855" "Raiz x'': -0,7675919"
echo "ok: the roots are said as they appear: $(said | grep -E "Raiz x'+: " | paste -sd '|')"

step "Tab back to x'" xdotool key --delay 300 shift+Tab shift+Tab
hear "0,43425855"
echo "ok: a root is read whole: $(said | grep -F 0,434 | paste -sd '|')"

# box_heard WHAT TEXT CLOSE KEYS...: KEYS open a message box whose text
# begins with TEXT: Orca says it once as the box opens, again on Tab and on
# where-am-I; the key CLOSE closes the box.
box_heard() {
    local what=$1 text=$2 close=$3 times
    shift 3
    step "$what" xdotool key --delay 300 "$@"
    hear "$text" "OK"
    times=$(said | grep -cF "$text")
    [ "$times" -eq 1 ] || fail "Orca said the text $times times as the box opened after $what: $(said | paste -sd '|')"
    step "Tab in the box" xdotool key Tab
    hear "$text"
    step "where-am-I on the text" xdotool key KP_Enter
    hear "$text"
    step "$close in the box" xdotool key "$close"
    wait_until 5 message_box_closed || fail "the box is still open after $close"
    echo "ok: after $what the box is said once, read again on Tab and where-am-I, and closed by $close"
}

# The first-degree message, from 0, 2 and -4; the root is said once the box is closed.
step "0, 2 and -4 typed" xdotool key --delay 300 shift+Tab shift+Tab shift+Tab type --delay 150 $'0\t2\t-4'
hear "4"
box_heard "Calcula pressed" "Equacao do 1º Grau -- Só existe uma raiz" Return Tab Tab Tab space
hear "Raiz x': 2"
# The help, 755 characters, from Instruções.
box_heard "Instruções pressed" "EQUAÇÕES DE 2º GRAU" Escape Tab Tab space

close_raizes
echo "5 passed, 0 failed"
