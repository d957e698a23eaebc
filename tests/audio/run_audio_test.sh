#!/bin/sh
# End-to-end check of the explosion sound through a real sound server.
#   run_audio_test.sh <probe> <checker> <mode> <pulseaudio|pipewire>
# Every mode but no-server starts a private sound server of that kind with a
# null sink (sound_server.sh) and records the sink's monitor while the probe
# runs.
# played:     about two seconds of sound must come out, fading out.
# second-hit: the probe's thread is held for the explosion's frames right
#             after the sound starts, then the sound starts again. The first
#             must have played during the hold and been cut off by the second:
#             half a second more sound than one explosion, without a gap.
# In every mode no start of a sound may handle the events queued behind it.
# missing:    a resource that does not exist: silence.
# damaged:    a truncated wave image: silence, not the part that is there.
# no-server:  no sound server at all: the probe stays silent and exits 0.
# no-module:  the probe alone, away from the sound module: silent, exits 0.
# Where the probe is silent, it must say why under seawrangler.sound.
# quit-while-playing: the probe ends 300 ms into the sound, many times over,
#             a few at once; every run must exit 0.
set -eu

probe=$1
checker=$2
mode=$3
server=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/time_scale.sh"
. "$here/sound_server.sh"

hold_ms=504          # nine frames of 56 ms
# The explosion is 2135 ms: 21 whole 100 ms windows, one more where it
# straddles a boundary; the quiet end of the tail may fall under the threshold.
# The explosion's image is 23584 bytes; the damaged one 3000.
explains=
case "$mode" in
    played)     args="";                        says="playback started"; bytes=23584; min=18; max=24 ;;
    second-hit) args="--hold $hold_ms --again"; says="playback started"; bytes=23584; min=23; max=30 ;;
    missing)    args="--sound 102 WAVE";        says="silent";           bytes=0;     min=0;  max=0
                explains="silent: no sound resource WAVE 102" ;;
    damaged)    args="--sound 1 TEST";          says="silent";           bytes=3000;  min=0;  max=0
                explains="silent: sound resource TEST 1 is no wave image" ;;
    no-server)  args="";                        says="silent";           bytes=23584
                explains="silent: no stream on the sound server" ;;
    no-module)  args="";                        says="silent";           bytes=23584
                explains="silent: no sound module" ;;
    quit-while-playing) args="--quit-after 300"; says="playback started"; bytes=23584 ;;
    *) echo "unknown mode $mode"; exit 2 ;;
esac
record_rate=11025
probe_guard=$(scaled 30)  # seconds before a hung probe counts as a failure

work=$(mktemp -d)
parec_pid=
cleanup() {
    [ -n "$parec_pid" ] && kill "$parec_pid" 2>/dev/null && wait "$parec_pid" 2>/dev/null
    stop_sound_server
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

keep_sound_private
export QT_LOGGING_RULES="seawrangler.sound.info=true"

run_probe() {
    # shellcheck disable=SC2086 # args holds separate words
    timeout "$probe_guard" "$probe" $args > "$work/probe.out" 2> "$work/probe.err" || {
        echo "probe failed with status $?"; cat "$work/probe.out" "$work/probe.err"; exit 1; }
    cat "$work/probe.out"
    grep -qx "$says" "$work/probe.out" || { echo "expected: $says"; exit 1; }
    grep -qx "sound data: $bytes bytes" "$work/probe.out" || { echo "expected $bytes bytes loaded"; exit 1; }
    grep -qx "events waited" "$work/probe.out" || { echo "expected: events waited"; exit 1; }
    [ -z "$explains" ] || grep -q "$explains" "$work/probe.err" || {
        echo "expected the probe to say: $explains"; cat "$work/probe.err"; exit 1; }
}

case "$mode" in
    no-server)
        run_probe
        exit 0 ;;
    no-module)
        # The probe looks for the module from its own folder, as the game does.
        cp "$probe" "$work/probe"
        probe="$work/probe"
        run_probe
        exit 0 ;;
esac

start_sound_server "$server" probe

if [ "$mode" = quit-while-playing ]; then
    lanes=4
    runs_per_lane=10
    # shellcheck disable=SC2086 # args holds separate words
    lane() {
        i=0
        while [ "$i" -lt "$runs_per_lane" ]; do
            timeout "$probe_guard" "$probe" $args > "$work/lane$1.out" 2>&1 \
                || { echo "lane $1, run $i: status $?"; cat "$work/lane$1.out"; return 1; }
            grep -qx "$says" "$work/lane$1.out" || { echo "lane $1, run $i: no sound"; return 1; }
            i=$((i + 1))
        done
    }
    pids=
    for n in $(seq "$lanes"); do lane "$n" & pids="$pids $!"; done
    failed=0
    for pid in $pids; do wait "$pid" || failed=1; done
    [ "$failed" -eq 0 ] || exit 1
    echo "$((lanes * runs_per_lane)) runs ended with status 0"
    exit 0
fi

parec -d probe.monitor --raw --format=s16le --channels=1 --rate="$record_rate" \
    --latency-msec=20 > "$work/rec.raw" &
parec_pid=$!
# The monitor delivers its first samples a while after the stream appears.
wait_for test -s "$work/rec.raw"

run_probe

# The recording runs behind the sound; stop it only when another second has
# come in after the probe ended.
recorded=$(stat -c %s "$work/rec.raw")
enough=$((recorded + 2 * record_rate))  # one second of s16 mono
wait_for sh -c "test \$(stat -c %s '$work/rec.raw') -ge $enough"
kill "$parec_pid"
wait "$parec_pid" 2>/dev/null || true
parec_pid=

python3 "$checker" "$work/rec.raw" --rate "$record_rate" \
    --min-windows "$min" --max-windows "$max" --min-run "$min" --fades-out
