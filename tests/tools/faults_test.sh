#!/bin/bash
# tarnwick-dev must find what is wrong with the faulty fixtures, and say so in its exit status.
set -u
tool=$1 fixtures=$2 status=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Runs a command, which has to fail and to print every one of the patterns that follow it. The
# content is laid over from $assets, or else from the fixtures.
fails() {
    local command=$1 output
    shift
    if output=$("$tool" --assets "${assets:-$fixtures}" $command); then
        echo "'$command' passed"
        status=1
    fi
    for pattern; do
        grep -Eqz -- "$pattern" <<<"$output" && continue
        printf "'%s' did not print: %s\n%s\n" "$command" "$pattern" "$output"
        status=1
    done
}

fails check \
    "misspelt.yaml:1: unknown class 'Sprte'" \
    "lettered.svg:2: the rasteriser ignores '<text'" \
    "expected the idLevel LV002" \
    "shows L001, another level's picture" \
    "no case shows W002" \
    "case L3 ends the level and shows no picture" \
    "case L4 shows L002, as another case does" \
    "too small to touch" \
    "the font has no '☃'" \
    "LV002.play.yaml:6: the level has no 'sofa'" \
    "no route ends in a win" \
    "LV002.yaml:16: 'S4' \(Step\): case L2 ends on FindStand, which decides nothing" \
    "LV003.yaml:7: 'S2' \(Step\): case L1 ends on a move, after which nothing ends the search" \
    "LV003.yaml:8: 'S3' \(Step\): a move needs another step as its posNextMove" \
    "LV004.yaml:1: expected a Level" \
    "halved.svg:14: the file ends inside <path" \
    "cut.ogg: cut short at byte 4000" \
    "garbled.ogg: cannot be decoded: Unrecognized audio format" \
    "drum.yaml:3: nothing leads to the state Opened"

# The drum's animator calls its open state Opened, which its code does not know.
for level in 19 56; do
    fails "check $level" "'drum' \(Drum\): state Open shows nothing: it has no row in looks"
done

fails "play 1-2" \
    "LV001 sound win W001 ok" \
    "shut win - FAILED.  error: drag Test window: it sprang back" \
    "far win - FAILED.  error: tap apple: 'apple' is hidden, covered or off the screen" \
    "hopeful win L001 FAILED.  error: it ends in a lose" \
    "unseen lose L002 FAILED.  error: it ends with the searcher off the screen" \
    "'twice' says the desk keeps a copy, but the ending shows the test only once" \
    "FindStand at \[0.0, -0.5\], touching nothing" \
    "'unchanged' names 'tap lamp', which is no move of the route" \
    "kept lose L002 FAILED.*tap hanger: Lollipop went into the bar, but the picture there is as it was" \
    "crowded lose L001 FAILED.  error: dragged by way of neighbours \(drag Test left past right\): it ends in a win on W001, where the straight drags end on L001" \
    "twice lose L002 FAILED.  error: the test is shown by dustbin \(props/garbage/tipped_test\) and mama \(items/Test\) at once"

fails "play 5" "window win W005 FAILED.*at the ending, the right arrow covers mama's head"

fails "explore 1" \
    "win \(case L1, picture W001\): \[tap window, drag Test window\]" \
    "no ending can be reached after \[drag Test backpack\]"

fails "explore 2" \
    "after \[drag Test backpack\]: input stays blocked for good" \
    "the level cannot be won"

# Too big to keep among the fixtures: a drawing that would keep the rasteriser busy for minutes.
mkdir -p "$scratch/art"
{
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9" viewBox="0 0 9 9"><path d="M0 0'
    for ((i = 0; i < 12500; ++i)); do echo -n ' 1 8 8 1 2 8 8 2'; done
    echo 'z"/></svg>'
} >"$scratch/art/tangle.svg"
assets=$scratch fails check "tangle.svg: holds more than 100000 numbers"

# Waits until the tool in process $1 catches SIGTERM, which it does first of all, long before a
# check of all content is done.
catching() {
    until [[ $(<"/proc/$1/comm") == tarnwick-dev ]] &&
        (($(sed -n 's/^SigCgt:\s*/0x/p' "/proc/$1/status") & 1 << 14)); do
        kill -0 "$1" || return
    done
}

# A stopped run fails, says so, and takes the processes it started with it.
for command in "check" "monkey --events 100000 --jobs 2"; do
    "$tool" $command >"$scratch/said" 2>&1 &
    run=$!
    children=""
    if [[ $command == monkey* ]]; then
        until children=$(pgrep -P $run) || ! kill -0 $run; do :; done
    else
        catching $run
    fi
    kill -TERM $run
    wait $run && echo "a stopped '$command' passed" && status=1
    grep -q "stopped by SIGTERM" "$scratch/said" || {
        echo "a stopped '$command' did not say so:"
        cat "$scratch/said"
        status=1
    }
    for child in $children; do
        # Gone at once, or dead and waiting to be reaped.
        for ((tries = 0; tries < 10; ++tries)); do
            [[ $(cut -d' ' -f3 "/proc/$child/stat" 2>/dev/null) =~ ^(Z|X|)$ ]] && continue 2
            sleep 0.05
        done
        echo "'$command' left its child $child running"
        status=1
        kill -KILL $child
    done
done

exit $status
