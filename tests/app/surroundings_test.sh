#!/bin/bash
# The game ($1) with its content ($2), started wrongly or in poor surroundings.
source "$(dirname "$0")/../support/desktop.sh"
tarnwick=$1 assets=$2

# refuses STATUS TEXT ARGUMENTS...
refuses() {
    local expected=$1 text=$2 status=0
    shift 2
    timeout 90 "$tarnwick" "$@" 2>"$log" || status=$?
    [[ $status == $expected ]] || fail "exit status $status with '$*'"
    grep -qF -- "$text" "$log" || fail "'$text' was not said"
}

# The real content, but for the first scene.
content=$scratch/content
mkdir -p "$content/scenes"
find "$assets" -mindepth 1 -maxdepth 1 ! -name scenes -exec ln -s {} "$content" \;
first_scene() { printf '%s\n' "$@" >"$content/scenes/Loading.yaml"; }

refuses 109 'Usage:' --unheard-of
refuses 105 'does not exist' --assets "$scratch/nowhere"

unset XDG_RUNTIME_DIR
refuses 1 'there is no display'
(($(wc -l <"$log") == 1)) || fail "more than one line about the display"

open_display 640x480
refuses 1 'scenes/Loading.yaml is missing' --assets "$content"
first_scene 'z: 0' 'Sprite: nothing'
refuses 1 'Loading.yaml:2: there is no picture' --assets "$content"

# With no sound card and a damaged save it says so and plays on, until it is told to end.
first_scene 'AudioSource: click'
mkdir -p "$XDG_DATA_HOME/tarnwick"
echo '{"half' >"$XDG_DATA_HOME/tarnwick/prefs.json"
SDL_AUDIODRIVER=absent "$tarnwick" --assets "$content" 2>"$log" &
game=$!
eventually grep -q 'playing without sound' "$log"
eventually find_window Tarnwick
stop "$game"
grep -q 'prefs.json is damaged' "$log" || fail "the damaged save was not mentioned"
