# shellcheck shell=bash disable=SC2034
# How make-audio and check-audio measure a sound, and what they aim for. All in dB.

effect_loudness=-18
music_loudness=-23

peak() { sox "$1" -n stats 2>&1 | awk '/^Pk lev/ { print $4 }'; }

# The loudest twentieth of a second, less the bass that ears and small speakers barely notice.
loudness() { sox "$1" -n pad 0.5 0.5 highpass -1 150 stats -w 0.05 2>&1 | awk '/^RMS Pk/ { print $4 }'; }
