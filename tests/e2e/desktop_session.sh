# The desktop session the end-to-end tests give the game, private to one run:
# a session's environment and nothing of the caller's, and an X server of its
# own. Sourced by the test scripts, which provide $work (a private directory
# that holds HOME, the runtime directory and the servers' logs) and wait_for
# (tests/audio/sound_server.sh).
#   start_session_environment
#   start_x_server      sets DISPLAY and XAUTHORITY, and xvfb_pid
#   tell_x_server       what became of the X server, after a failed run

# The servers and the game find each other where a session's programs look.
# The tests' time scale is the test's, not the session's: it stays, and so do
# the sanitizers' settings of whoever runs the tests.
start_session_environment() {
    for name in $(env | sed -n 's/^\([A-Za-z_][A-Za-z0-9_]*\)=.*/\1/p'); do
        case "$name" in
            PATH|TMPDIR|SEAWRANGLER_TIME_SCALE|ASAN_OPTIONS|LSAN_OPTIONS|UBSAN_OPTIONS) ;;
            *) unset "$name" ;;
        esac
    done
    export HOME="$work/home"
    export XDG_RUNTIME_DIR="$work/run"
    user=$(id -un)
    export USER="$user" LOGNAME="$user" SHELL=/bin/sh LANG=C.UTF-8 XDG_SESSION_TYPE=x11
    mkdir -p "$HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# The file-system socket of the X server on DISPLAY.
x_socket() {
    echo "/tmp/.X11-unix/X${DISPLAY#:}"
}

# The X server admits only holders of this run's cookie. It reads every
# cookie in its file, whatever display the entry names.
start_x_server() {
    cookie=$(mcookie)
    : > "$work/server.auth"
    xauth -q -f "$work/server.auth" add :0 . "$cookie"
    Xvfb -displayfd 3 -auth "$work/server.auth" -nolisten tcp -screen 0 1024x768x24 \
        3> "$work/display" > "$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_for test -s "$work/display"
    export DISPLAY=":$(cat "$work/display")"
    x_socket_made=$(stat -c %i "$(x_socket)")
    export XAUTHORITY="$HOME/.Xauthority"
    : > "$XAUTHORITY"
    xauth -q add "$DISPLAY" . "$cookie"
    wait_for xdotool getmouselocation
}

# After a failed run, for a game that could not reach the display: whether
# the X server still runs and its display's socket is still the one it made,
# and where either is not so, the server's own words.
tell_x_server() {
    [ -n "${xvfb_pid:-}" ] || return 0
    socket=$(stat -c %i "$(x_socket)" 2>/dev/null || echo none)
    if kill -0 "$xvfb_pid" 2>/dev/null && [ "$socket" = "$x_socket_made" ]; then
        echo "the X server on $DISPLAY (process $xvfb_pid) runs, its socket the one it made"
        return 0
    fi
    echo "the X server on $DISPLAY (process $xvfb_pid): its socket was $x_socket_made," \
        "is $socket; it said:"
    cat "$work/xvfb.log"
}
