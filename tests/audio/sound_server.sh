# The private sound server the end-to-end tests play to, of either kind a
# desktop runs: PulseAudio itself, or PipeWire answering PulseAudio's clients
# (pipewire, wireplumber and pipewire-pulse, on a session bus of their own).
# Sourced by the test scripts, which provide $work (a private directory that
# also holds HOME and the servers' logs), XDG_RUNTIME_DIR, or keep_sound_private
# to put both in $work, and scaled (tests/e2e/time_scale.sh); it gives them
# wait_for, which they use for their own servers too.
#   keep_sound_private          (before the server starts)
#   start_sound_server <pulseaudio|pipewire> <sink name>
#   restart_pulse_server <pulseaudio|pipewire> <sink name>
#   stop_sound_server
# $pulse_server_pid is the process that answers PulseAudio's clients.
# Either kind listens on $XDG_RUNTIME_DIR/pulse/native, and its default sink
# is a null sink of that name, whose monitor the tests record. Nothing of the
# machine's own configuration is changed: what the servers keep for a user
# goes under HOME, and the system's defaults are only read.

# Runs the command given until it succeeds, for at most ten seconds in a
# plain build; then shows the servers' logs and ends the test.
wait_for() {
    tries=$(scaled 100)
    until "$@" > /dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || { echo "gave up waiting for: $*"; cat "$work"/*.log; exit 1; }
        sleep 0.1
    done
}

# Everything the server and its clients look for stays inside $work, and no
# client may start a server of its own.
keep_sound_private() {
    export HOME="$work"
    export XDG_RUNTIME_DIR="$work/run"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    printf 'autospawn = no\n' > "$work/client.conf"
    export PULSE_CLIENTCONFIG="$work/client.conf"
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
}

sound_server_pids=  # the last started first, to be stopped in that order
pulse_server_pid=

started() { sound_server_pids="$1 $sound_server_pids"; }

start_pulseaudio() {
    # Root may run a per-user server (it only warns); -n skips the system's
    # default.pa, so the null sink and the socket are all there is.
    cat > "$work/server.pa" <<PA
load-module module-null-sink sink_name=$1
load-module module-native-protocol-unix auth-anonymous=1 socket=$XDG_RUNTIME_DIR/pulse/native
set-default-sink $1
PA
    pulseaudio -n -F "$work/server.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --disable-shm=yes --log-target="file:$work/pulseaudio.log" &
    started $!
    pulse_server_pid=$!
    wait_for pactl info
}

start_pipewire() {
    # WirePlumber, which links streams to sinks, needs a session bus; the
    # bus's address and the sockets are all in this run's directories.
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" \
        > "$work/dbus.log" 2>&1 &
    started $!
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
    wait_for test -S "$work/bus"
    # WirePlumber gives up altogether when it cannot watch logind's seats,
    # which a machine without systemd (a container, a bare chroot) lacks; the
    # seats only decide which user gets Bluetooth, of no use here.
    mkdir -p "$HOME/.config/wireplumber/bluetooth.lua.d"
    echo 'bluez_monitor.properties["with-logind"] = false' \
        > "$HOME/.config/wireplumber/bluetooth.lua.d/80-without-logind.lua"
    pipewire > "$work/pipewire.log" 2>&1 &
    started $!
    wait_for test -S "$XDG_RUNTIME_DIR/pipewire-0"
    wireplumber > "$work/wireplumber.log" 2>&1 &
    started $!
    start_pipewire_pulse "$1"
}

start_pipewire_pulse() {
    pipewire-pulse >> "$work/pipewire-pulse.log" 2>&1 &
    started $!
    pulse_server_pid=$!
    wait_for pactl info
    pactl load-module module-null-sink sink_name="$1" > /dev/null
    # WirePlumber takes the sink in a moment after it appears.
    wait_for pactl set-default-sink "$1"
    wait_for sh -c "test \"\$(pactl get-default-sink)\" = '$1'"
}

start_sound_server() {
    mkdir -p -m 700 "$XDG_RUNTIME_DIR/pulse"
    case "$1" in
        pulseaudio) start_pulseaudio "$2" ;;
        pipewire)   start_pipewire "$2" ;;
        *) echo "unknown sound server: $1"; exit 2 ;;
    esac
}

# Kills the server that answers PulseAudio's clients, as a crash would, and
# starts it again with a new null sink of that name.
restart_pulse_server() {
    kill -KILL "$pulse_server_pid"
    wait "$pulse_server_pid" 2>/dev/null || true
    case "$1" in
        pulseaudio) start_pulseaudio "$2" ;;
        pipewire)   start_pipewire_pulse "$2" ;;
    esac
}

stop_sound_server() {
    for pid in $sound_server_pids; do
        { kill "$pid" && wait "$pid"; } 2>/dev/null || true
    done
    sound_server_pids=
}
