#!/bin/bash
# one_game_test.sh GAME: a second game started on the same save says that one is running and ends,
# and the first plays and saves on. Once the first has ended, the save is free.
source "$(dirname "$0")/../support/desktop.sh"
export SDL_VIDEODRIVER=offscreen

prefs=$XDG_DATA_HOME/tarnwick/prefs.json
mkdir -p "$(dirname "$prefs")"
echo '{"FIRST_PLAY": 1, "USERDATA": "{\"levelCur\":40,\"levelNext\":41}"}' >"$prefs"
# A start without a language saves the one it chooses: that shows it got past the lock.
saved_language() { grep -q '"LANGUAGE"' "$prefs"; }

"$1" 2>>"$log" &
first=$!
eventually saved_language
status=0
timeout 90 "$1" 2>"$scratch/second" || status=$?
[[ $status == 1 ]] || fail "the second game ended with status $status"
grep -q 'the game is already running' "$scratch/second" ||
    fail "the second game did not say why it ended: $(<"$scratch/second")"
kill -0 "$first" 2>/dev/null || fail "the first game ended"
stop "$first"

sed -i 's/"LANGUAGE"/"old_LANGUAGE"/' "$prefs"
"$1" 2>>"$log" &
third=$!
eventually saved_language
stop "$third"
! grep -q error "$log" || fail "errors were logged"
[[ $(<"$prefs") == *'levelNext\":41}'* ]] || fail "the progress was lost: $(<"$prefs")"
