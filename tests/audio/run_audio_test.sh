#!/bin/sh
# End-to-end check of the explosion sound through a real sound server.
#   run_audio_test.sh <probe> <checker> played|second-hit|no-server
# played:     a private PulseAudio with a null sink; the sink's monitor is
#             recorded while the probe plays, and the recording must hold
#             about two seconds of sound.
# second-hit: the probe's thread is held for the explosion's frames right
#             after the sound starts, then the sound starts again. The first
#             must have played during the hold and been cut off by the second:
#             half a second more sound than one explosion, without a gap.
# no-server: no sound server at all: the probe must stay silent and exit 0.
set -eu

probe=$1
checker=$2
mode=$3

# The explosion is 2135 ms: 21 whole 100 ms windows, one more where it
# straddles a boundary; the quiet end of the tail may fall under the threshold.
min_windows=18
max_windows=24
hold_ms=504          # nine frames of 56 ms
if [ "$mode" = second-hit ]; then
    min_windows=23   # 504 ms of the first sound, then all of the second
    max_windows=30
fi
record_rate=11025
probe_guard=30       # seconds before a hung probe counts as a failure

work=$(mktemp -d)
pulse_pid=
parec_pid=
cleanup() {
    [ -n "$parec_pid" ] && kill "$parec_pid" 2>/dev/null && wait "$parec_pid" 2>/dev/null
    [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Everything the server and its clients look for stays inside $work, and no
# client may start a server of its own.
export HOME="$work"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf 'autospawn = no\n' > "$work/client.conf"
export PULSE_CLIENTCONFIG="$work/client.conf"
export PULSE_SERVER="unix:$work/native"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

run_probe() {
    timeout "$probe_guard" "$probe" "$@" > "$work/probe.out" 2> "$work/probe.err" || {
        echo "probe failed with status $?"; cat "$work/probe.out" "$work/probe.err"; exit 1; }
    cat "$work/probe.out"
}

if [ "$mode" = no-server ]; then
    run_probe
    grep -qx silent "$work/probe.out" || { echo "expected silence"; exit 1; }
    exit 0
fi

# Root may run a per-user server (it only warns); -n skips the system's
# default.pa, so the null sink and the socket are all there is.
cat > "$work/server.pa" <<PA
load-module module-null-sink sink_name=probe
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/native
set-default-sink probe
PA
pulseaudio -n -F "$work/server.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --disable-shm=yes --log-target="file:$work/pulse.log" &
pulse_pid=$!

wait_for() {
    tries=100
    until "$@" > /dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || { echo "gave up waiting for: $*"; cat "$work/pulse.log"; exit 1; }
        sleep 0.1
    done
}
wait_for pactl info
parec -d probe.monitor --raw --format=s16le --channels=1 --rate="$record_rate" \
    --latency-msec=20 > "$work/rec.raw" &
parec_pid=$!
# The monitor delivers its first samples a while after the stream appears.
wait_for test -s "$work/rec.raw"

if [ "$mode" = second-hit ]; then run_probe --hold "$hold_ms" --again; else run_probe; fi
grep -qx "playback started" "$work/probe.out" || { echo "expected playback"; exit 1; }

# The recording runs behind the sound; stop it only when another second has
# come in after the probe ended.
recorded=$(stat -c %s "$work/rec.raw")
enough=$((recorded + 2 * record_rate))  # one second of s16 mono
wait_for sh -c "test \$(stat -c %s '$work/rec.raw') -ge $enough"

kill "$parec_pid"
wait "$parec_pid" 2>/dev/null || true
parec_pid=
python3 "$checker" "$work/rec.raw" --rate "$record_rate" \
    --min-windows "$min_windows" --max-windows "$max_windows" --min-run "$min_windows"
