#!/bin/bash
# Plays the showcase ($1) in a real window, and compares it with the picture taken with no display.
# With a folder as $2, the pictures are left there.
source "$(dirname "$0")/../support/desktop.sh"
showcase=$1 pictures=${2:-$scratch}

counted() { grep -Eqs "\"$1\": $2,?\$" "$XDG_DATA_HOME/tarnwick/prefs.json"; }

# point X Y: moves to that place on the game's 1080x1920 screen, which is $width wide at $left,$top.
point() { xdotool mousemove --window "$window" $((left + $1 * width / 1080)) $((top + $2 * width / 1080)); }
click() { point "$1" "$2"; xdotool click 1; }
drag() { point "$1" "$2"; xdotool mousedown 1; point "$3" "$4"; xdotool mouseup 1; }

# looks_right NAME: the screen in the window is, but for soft edges, the headless picture.
looks_right() {
    import -silent -window "$window" "$pictures/$1.png" || return
    local error
    error=$(convert \( "$pictures/$1.png" -crop "${width}x$((width * 16 / 9))+$left+$top" +repage \) \
        "$pictures/headless.png" -alpha off -resize '54x96!' -compose difference -composite \
        -format '%[fx:round(100 * maxima)]' info:)
    ((error < 20))
}

"$showcase" "$pictures/headless.png" 2>"$log" || fail "no picture without a display"
rm -r "$XDG_DATA_HOME"

open_display 1280x1080
"$showcase" 2>>"$log" &
game=$!
eventually counted started 1
eventually find_window Showcase
xdotool getwindowgeometry "$window" | grep -q 'Geometry: 540x960' || fail "the window does not fit the display"
left=0 top=0 width=540
eventually looks_right window

click 540 680
eventually counted clicks 1
drag 240 1660 240 700
eventually counted misses 1
drag 240 1660 806 1180
eventually counted hits 1
xdotool key Escape
eventually counted backs 1

xdotool windowmove "$window" 0 0 windowsize "$window" 1000 640
left=320 top=0 width=360
eventually looks_right wide
click 540 680
eventually counted clicks 2

xdotool windowsize "$window" 360 1000
left=0 top=180 width=360
eventually looks_right tall
drag 240 1660 806 1180
eventually counted hits 2

# Out of sight it draws nothing and sleeps between frames, so it keeps little of a core busy.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
xdotool windowunmap --sync "$window"
sleep 1
before=$(cpu_ticks)
sleep 2
used=$(($(cpu_ticks) - before))
hz=$(getconf CLK_TCK)
((used < 2 * hz / 10)) || fail "hidden, it kept a core busy for $used ticks of $((2 * hz))"
xdotool windowmap --sync "$window"
eventually looks_right shown

stop "$game"
counted clicks 2 && counted misses 1 || fail "something was counted that was not done"
! grep -q error "$log" || fail "errors were logged"
