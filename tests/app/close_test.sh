#!/bin/bash
# close_test.sh GAME CONTENT: the game ends at once when told to, even while its workers rasterise a
# picture that takes them many seconds, and what it had saved is still whole.
source "$(dirname "$0")/../support/desktop.sh"
tarnwick=$1 assets=$(realpath "$2")

# The real content, with a Play button drawn in two million strokes.
content=$scratch/content
mkdir -p "$content/art/ui"
find "$assets" -mindepth 1 -maxdepth 1 ! -name art -exec ln -s {} "$content" \;
find "$assets/art" -mindepth 1 -maxdepth 1 ! -name ui -exec ln -s {} "$content/art" \;
find "$assets/art/ui" -mindepth 1 -maxdepth 1 ! -name play.svg -exec ln -s {} "$content/art/ui" \;
awk 'BEGIN {
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"616\" height=\"204\" viewBox=\"-308 -102 616 204\">\n"
    printf "<path fill=\"#46283C\" d=\"M-300 -90"
    for (i = 0; i < 2000000; ++i) printf " L%d %d", i % 600 - 300, (i * 7) % 180 - 90
    printf "Z\"/>\n</svg>\n"
}' >"$content/art/ui/play.svg"

# Progress, and a language still to be chosen, which the loading screen saves before the menu.
prefs=$XDG_DATA_HOME/tarnwick/prefs.json
mkdir -p "$(dirname "$prefs")"
echo '{"FIRST_PLAY": 1, "USERDATA": "{\"levelCur\":40,\"levelNext\":41}"}' >"$prefs"

open_display 640x480
"$tarnwick" --assets "$content" 2>"$log" &
game=$!
eventually grep -q '"LANGUAGE"' "$prefs"
# The menu is asked for half a second after the loading screen is up; then the Play button.
sleep 2
asked=$EPOCHREALTIME
kill -TERM "$game"
while kill -0 "$game" 2>/dev/null && awk "BEGIN {exit !($EPOCHREALTIME - $asked < 3)}"; do sleep 0.05; done
if kill -0 "$game" 2>/dev/null; then
    kill -KILL "$game"
    fail "it was still running 3 s after SIGTERM"
fi
wait "$game" || fail "exit status $? after SIGTERM"
[[ $(<"$prefs") == *'"LANGUAGE"'* && $(<"$prefs") == *'levelNext\":41}'* ]] ||
    fail "the save lost something: $(<"$prefs")"
! grep -q error "$log" || fail "errors were logged"
