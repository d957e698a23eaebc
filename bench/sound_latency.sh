#!/bin/sh
# The explosion's sound from a hit to its first sample on the sound server,
# beside the desktop's own player, paplay, of the same file: on a private
# PulseAudio and on PipeWire's PulseAudio server in turn, each with a null
# sink whose monitor is recorded (tests/audio/sound_server.sh).
#   sound_latency.sh <seawrangler-sound-hits> [hits]
set -eu

hits_program=$(realpath "$1")
hits=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
wave="$here/../assets/sounds/explosion.wav"
. "$here/../tests/e2e/time_scale.sh"
. "$here/../tests/audio/sound_server.sh"

work=
cleanup() {
    stop_sound_server
    if [ -n "$work" ]; then rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

for server in pulseaudio pipewire; do
    work=$(mktemp -d)
    keep_sound_private
    start_sound_server "$server" bench
    python3 -B "$here/sound_latency.py" "$hits_program" "$wave" bench.monitor "$hits" "$server"
    stop_sound_server
    rm -rf "$work"
    work=
done
