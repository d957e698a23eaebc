#!/bin/sh
# End-to-end test of the game window as a user meets it.
#   run_e2e_test.sh <seawrangler> <assets dir> <recording checker> <scenario> <sound server>
#                   [the scenario's own arguments]
# Starts an X server (Xvfb) and a sound server, both private to this run:
# pulseaudio, or pipewire (PipeWire's PulseAudio server), with a null sink
# whose monitor is recorded (see tests/audio/sound_server.sh); or none at
# all. Sets up the environment a desktop session gives its programs and runs
# the scenario's script, which starts the game itself. Whatever happens,
# every server stops.
# play_game:          a whole game, checked screen by screen, then the sound.
# quit_while_playing: the game is quit right after a hit, again and again.
# watch_explosion:    which of the explosion's frames reach the screen.
# play_silently:      hits and shots on a desktop without sound (server none).
# open_link:          the maker's link, with and without a program to open it.
# sound_module:       a hit is heard, played by the sound module named after
#                     the scenario.
# sound_server_stops: the sound server is stopped (SIGSTOP) before a hit; the
#                     window goes on answering and ends at once when asked.
# sound_server_returns: the server is stopped and resumed, and killed and
#                     started again; the next hit is heard whole each time.
# sound_sink_suspended: hits while the server's sink takes no samples hold
#                     few threads and one stream, which is given up; the next
#                     hit after the sink is resumed is heard whole.
# The sound_server_ scenarios are given the file that holds the sound server's
# process id, and may ask this script, with SIGUSR1, to kill the server and
# start it again.
set -eu

game=$1
assets=$2
checker=$3
scenario=$4
server=$5
shift 5
here=$(cd "$(dirname "$0")" && pwd)
. "$here/time_scale.sh"
. "$here/../audio/sound_server.sh"
. "$here/desktop_session.sh"

record_rate=11025
# A game under memcheck cannot feed a sound stream in time: its sound comes
# out whole but in pieces, so only that all of it came out is checked.
if [ -n "${SEAWRANGLER_UNDER_MEMCHECK:-}" ]; then
    whole_sound="--min-windows 18 --max-windows 1000000"
    heard="whole explosion sound"
else
    whole_sound="--min-windows 18 --max-windows 1000000 --min-run 18 --fades-out"
    heard="whole explosion sound that fades out"
fi

work=$(mktemp -d)
xvfb_pid=
parec_pid=
scenario_pid=
stop() {
    [ -n "$1" ] && kill "$1" 2>/dev/null && wait "$1" 2>/dev/null
    return 0
}
cleanup() {
    [ $? -eq 0 ] || tell_x_server
    stop "$scenario_pid"
    stop "$parec_pid"
    stop_sound_server
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

start_session_environment
mkdir -p "$HOME/.config/pulse"
# No client may start a sound server of its own.
printf 'autospawn = no\n' > "$HOME/.config/pulse/client.conf"

start_x_server

if [ "$server" = none ]; then
    # A desktop without sound: the server named is not there.
    export PULSE_SERVER="unix:$work/no-sound-server"
else
    start_sound_server "$server" e2e
    parec -d e2e.monitor --raw --format=s16le --channels=1 --rate="$record_rate" \
        --latency-msec=20 > "$work/rec.raw" &
    parec_pid=$!
    # The monitor delivers its first samples a while after the stream appears.
    wait_for test -s "$work/rec.raw"
fi

server_pid_file="$work/sound-server.pid"
restart_server() {
    restart_pulse_server "$server" e2e
    echo "$pulse_server_pid" > "$server_pid_file.new"
    mv "$server_pid_file.new" "$server_pid_file"  # never read half written
}
case "$scenario" in
    sound_server_*)
        echo "$pulse_server_pid" > "$server_pid_file"
        set -- "$@" "$server_pid_file"
        trap restart_server USR1 ;;
esac

# -B: no byte-code files in the source tree. In the background, so that a
# signal to this script is handled at once rather than when it ends.
python3 -B "$here/$scenario.py" "$game" "$assets" "$@" &
scenario_pid=$!
until status=0; wait "$scenario_pid" || status=$?; ! kill -0 "$scenario_pid" 2>/dev/null; do :; done
[ "$status" -eq 0 ] || exit "$status"

if [ "$scenario" = play_game ]; then
    # The recording runs behind the sound: stop it only when another second
    # has come in. The game was quit only after the last hit's sound had
    # played to its end, 2135 ms: 18 loud windows of 100 ms in a row at least.
    recorded=$(stat -c %s "$work/rec.raw")
    enough=$((recorded + 2 * record_rate))
    wait_for sh -c "test \$(stat -c %s '$work/rec.raw') -ge $enough"
    stop "$parec_pid"
    parec_pid=
    # shellcheck disable=SC2086 # whole_sound holds separate words
    python3 "$checker" "$work/rec.raw" --rate "$record_rate" $whole_sound > "$work/levels.txt" \
        || { echo "no $heard was recorded"; cat "$work/levels.txt"; exit 1; }
    head -1 "$work/levels.txt"
fi
