#!/bin/sh
# End-to-end test of the game as a screen reader meets it, and on a desktop
# whose buses stop.
#   run_screen_reader_test.sh <seawrangler> <scenario> [the scenario's own arguments]
# Starts an X server (Xvfb) and a D-Bus session, both private to this run; the
# session starts the accessibility bus and the AT-SPI registry (at-spi2-core)
# on demand, as a desktop's does. The game's accessibility bridge is switched
# on as a screen reader switches it on. Runs the scenario's script with the
# system's Python, which has the AT-SPI bindings; whatever happens, every
# server stops, and with it every program the session started.
# read_by_keys: the tree and the events of a whole game played by keys.
# orca_by_keys: the same game with Orca running, checked on what it spoke.
# buses_hung_at_start: started while the session bus, the accessibility bus
#   or its service is stopped (SIGSTOP); the window comes and plays, and
#   the session's signals end the game at once, before its event loop runs
#   and after.
# accessibility_bus_stops: the accessibility bus stopped during a game; keys
#   are timed, and stderr must not grow a line a key.
# The scenarios are given the work directory, where session-bus.pid holds
# the session bus's process id.
set -eu

game=$1
scenario=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/time_scale.sh"
. "$here/../audio/sound_server.sh"
. "$here/desktop_session.sh"

work=$(mktemp -d)
xvfb_pid=
bus_pid=

# A process and every process it started, children first; one that a
# scenario left stopped is let go on, so that it can end.
stop_tree() {
    [ -n "$1" ] || return 0
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do stop_tree "$child"; done
    kill "$1" 2>/dev/null || true
    kill -CONT "$1" 2>/dev/null || true
}
cleanup() {
    [ $? -eq 0 ] || tell_x_server
    stop_tree "$bus_pid"
    stop_tree "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

start_session_environment
# A desktop without sound: the explosion's sound has nowhere to go.
export PULSE_SERVER="unix:$work/no-sound-server"
# Settings live in memory: nothing of the machine's own is read or changed.
export GSETTINGS_BACKEND=memory

start_x_server

dbus-daemon --session --nofork --nopidfile --print-address=3 3> "$work/bus" \
    > "$work/dbus.log" 2>&1 &
bus_pid=$!
wait_for test -s "$work/bus"
echo "$bus_pid" > "$work/session-bus.pid"
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
# What a screen reader's start sets on the bus, for a program already running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

/usr/bin/python3 -B "$here/$scenario.py" "$game" "$work" "$@"
