#!/bin/bash
# kill_test.sh GAME [TIMES]: kills the game while it is saving as fast as it can be made to. The
# file must always be whole, the next start must find the progress in it, and clear the drafts
# that the killed game left.
source "$(dirname "$0")/../support/desktop.sh"

prefs=$XDG_DATA_HOME/tarnwick/prefs.json
mkdir -p "$(dirname "$prefs")"
echo '{"FIRST_PLAY": 1, "USERDATA": "{\"levelCur\":40,\"levelNext\":41}"}' >"$prefs"
RANDOM=1

for ((round = 1; round <= ${2:-20}; ++round)); do
    # Without these keys every start has several things to save, one after another.
    sed -i -E 's/"(LANGUAGE|KEY_NOTIFICATION_DAY_FIRST)"/"old_\1_'$round'"/' "$prefs"
    key=$([ $((round % 2)) = 0 ] && echo LANGUAGE || echo KEY_NOTIFICATION_DAY_FIRST)
    SDL_VIDEODRIVER=offscreen "$1" 2>>"$log" &
    game=$!
    deadline=$((SECONDS + 90))
    if [ "$key" = LANGUAGE ]; then
        # The draft exists only for the instant of a save, and is named with its writer's pid.
        until compgen -G "$prefs.draft-$game-*" >/dev/null || [[ $(<"$prefs") == *'"LANGUAGE"'* ]]; do
            ((SECONDS < deadline)) || fail "the game never saved"
        done
    else
        until [[ $(<"$prefs") == *"\"$key\""* ]]; do ((SECONDS < deadline)) || fail "the game never saved"; done
        for ((spin = RANDOM % 2000; spin > 0; --spin)); do :; done
    fi
    kill -KILL "$game"
    wait "$game" 2>/dev/null || true
    for draft in "$prefs"*.draft-*; do
        [[ ! -e $draft || $draft == *".draft-$game-"* ]] || fail "round $round found an old draft: $draft"
    done
    [[ $(<"$prefs") == *'levelNext\":41}'*'}' ]] || fail "round $round left: $(<"$prefs")"
done
! grep -qE 'damaged|unreadable' "$log" || fail "a start found its save damaged"
