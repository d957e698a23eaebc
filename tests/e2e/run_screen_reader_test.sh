#!/bin/sh
# End-to-end test of the game as a screen reader meets it.
#   run_screen_reader_test.sh <seawrangler> <scenario>
# Starts an X server (Xvfb) and a D-Bus session, both private to this run; the
# session starts the accessibility bus and the AT-SPI registry (at-spi2-core)
# on demand, as a desktop's does. The game's accessibility bridge is switched
# on as a screen reader switches it on. Runs the scenario's script with the
# system's Python, which has the AT-SPI bindings; whatever happens, every
# server stops, and with it every program the session started.
# read_by_keys: the tree and the events of a whole game played by keys.
# orca_by_keys: the same game with Orca running, checked on what it spoke.
set -eu

game=$1
scenario=$2
here=$(cd "$(dirname "$0")" && pwd)

screen=1024x768x24
work=$(mktemp -d)
xvfb_pid=
bus_pid=

# A process and every process it started, children first.
stop_tree() {
    [ -n "$1" ] || return 0
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do stop_tree "$child"; done
    kill "$1" 2>/dev/null || true
}
cleanup() {
    stop_tree "$bus_pid"
    stop_tree "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Runs the command given until it succeeds, for at most ten seconds.
wait_for() {
    tries=100
    until "$@" > /dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || { echo "gave up waiting for: $*"; cat "$work"/*.log; exit 1; }
        sleep 0.1
    done
}

# A desktop session's environment, and nothing of the caller's.
for name in $(env | sed -n 's/^\([A-Za-z_][A-Za-z0-9_]*\)=.*/\1/p'); do
    case "$name" in PATH|TMPDIR) ;; *) unset "$name" ;; esac
done
export HOME="$work/home"
export XDG_RUNTIME_DIR="$work/run"
user=$(id -un)
export USER="$user" LOGNAME="$user" SHELL=/bin/sh LANG=C.UTF-8 XDG_SESSION_TYPE=x11
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A desktop without sound: the explosion's sound has nowhere to go.
export PULSE_SERVER="unix:$work/no-sound-server"
# Settings live in memory: nothing of the machine's own is read or changed.
export GSETTINGS_BACKEND=memory

cookie=$(mcookie)
: > "$work/server.auth"
xauth -q -f "$work/server.auth" add :0 . "$cookie"
Xvfb -displayfd 3 -auth "$work/server.auth" -nolisten tcp -screen 0 "$screen" \
    3> "$work/display" > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
export XAUTHORITY="$HOME/.Xauthority"
: > "$XAUTHORITY"
xauth -q add "$DISPLAY" . "$cookie"
wait_for xdotool getmouselocation

dbus-daemon --session --nofork --nopidfile --print-address=3 3> "$work/bus" \
    > "$work/dbus.log" 2>&1 &
bus_pid=$!
wait_for test -s "$work/bus"
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
# What a screen reader's start sets on the bus, for a program already running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

/usr/bin/python3 -B "$here/$scenario.py" "$game" "$work"
