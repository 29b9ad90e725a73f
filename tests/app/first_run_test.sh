#!/bin/bash
# Plays the game ($1) in a real window as a new player would, from launch to a won first level.
source "$(dirname "$0")/../support/desktop.sh"

saved() { grep -qs "$1" "$XDG_DATA_HOME/tarnwick/prefs.json"; }

# The window is half the size of the game's 1080x1920 screen.
point() { xdotool mousemove --window "$window" $(($1 / 2)) $(($2 / 2)); }
click() { point "$1" "$2"; xdotool click 1; }
drag() { point "$1" "$2"; xdotool mousedown 1; point "$3" "$4"; xdotool mouseup 1; }

# Each step is repeated until it shows in the save, so a slow machine only takes longer.
pass_tutorial() {
    click 540 1620 # Play, and then the empty middle of the pencil case.
    saved '"Tutorial": 3'
}
throw_test_out() {
    click 540 520
    drag 184 1634 540 520
    saved 'levelNext[\\": ]*1'
}

open_display 1280x1080
LANG=C.UTF-8 "$1" 2>"$log" &
game=$!
eventually find_window Tarnwick
eventually pass_tutorial
eventually throw_test_out
stop "$game"
! grep -q error "$log" || fail "errors were logged"
