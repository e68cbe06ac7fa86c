#!/bin/bash
# Runs the desktop game (the argument) on a virtual display, from its bad options to leaving it with Escape.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy

fail() {
    echo "FAILED: $1"
    cat log
    exit 1
}

refuses() {
    local complaint=$1
    shift
    ! "$game" "$@" 2>log || fail "started with $*"
    [[ $(wc -l <log) == 1 ]] && grep -q -e "$complaint" log || fail "no one-line error about $complaint"
}

eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "never: $*"
        sleep 0.2
    done
}

refuses "no display"
refuses --frame --frame 0x0
refuses --nonsense --nonsense
"$game" --help | grep -q -e --fullscreen || fail "no help"

Xvfb -displayfd 3 -screen 0 800x600x24 -fbdir . -noreset 3>display 2>/dev/null &
eventually test -s display
DISPLAY=:$(<display)
export DISPLAY

TINKERLOT_LOG=1 "$game" --frame 400x300 2>log &
player=$!

has_window() { window=$(xdotool search --onlyvisible --name '^Tinkerlot$'); }
shows_many_colours() { (($(od -An -v -tx4 -w4 Xvfb_screen0 | sort -u | wc -l) > 2000)); }
click_is_logged_in_design_units() {
    xdotool mousemove --window "$window" 25 450 click 1
    grep -q 'POSX\*32,POSY\*192' log
}
escape_leaves() {
    xdotool key Escape
    ! kill -0 $player 2>/dev/null
}

eventually has_window
eventually shows_many_colours
xdotool windowmove "$window" 0 0 windowsize "$window" 800 600 windowfocus "$window"
eventually click_is_logged_in_design_units
eventually escape_leaves
wait $player || fail "exit status $?"
grep -q Scale_Ratio data/Tinkerlot/settings.json || fail "no settings in the data folder"
! grep -q Missing log || fail "assets not found"

# Where EGL fails, the window opens through GLX.
SDL_VIDEO_EGL_DRIVER=$scratch/none.so "$game" --frame 400x300 2>log &
player=$!
eventually has_window
eventually shows_many_colours
xdotool windowfocus "$window"
eventually escape_leaves
wait $player || fail "exit status $? where EGL fails"
