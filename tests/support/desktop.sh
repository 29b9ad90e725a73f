# For tests that run a real program: a scratch folder, a display of their own, and patient checks.
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data XDG_STATE_HOME=$scratch/state XDG_RUNTIME_DIR=$scratch
export SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled:
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
log=$scratch/log
touch "$log"

fail() {
    echo "FAILED: $*"
    cat "$log"
    exit 1
}

# eventually COMMAND...: waits until it succeeds, however busy the machine is.
eventually() {
    local deadline=$((SECONDS + 90))
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting for: $*"
        sleep 0.05
    done
}

# open_display WIDTHxHEIGHT
open_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -noreset -nolisten tcp 3>"$scratch/display" 2>/dev/null &
    eventually grep -q . "$scratch/display"
    export DISPLAY=:$(<"$scratch/display")
}

# find_window TITLE: sets $window.
find_window() { window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); }

# stop PID: asks it to end, and expects a clean exit.
stop() {
    kill -TERM "$1"
    wait "$1" || fail "exit status $? after SIGTERM"
}
