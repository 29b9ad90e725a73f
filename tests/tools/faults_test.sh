#!/bin/bash
# tarnwick-dev must find what is wrong with the faulty fixtures, and say so in its exit status.
set -u
tool=$1 fixtures=$2 status=0

# Runs a command, which has to fail and to print every one of the patterns that follow it.
fails() {
    local command=$1 output
    shift
    if output=$("$tool" --assets "$fixtures" $command); then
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
    "twice lose L002 FAILED.  error: the test is shown by dustbin \(props/garbage/tipped_test\) and mama \(items/Test\) at once"

fails "explore 1" \
    "win \(case L1, picture W001\): \[tap window, drag Test window\]" \
    "no ending can be reached after \[drag Test backpack\]"

fails "explore 2" \
    "after \[drag Test backpack\]: input stays blocked for good" \
    "the level cannot be won"

exit $status
