# The desktop session the end-to-end tests give the game, private to one run:
# a session's environment and nothing of the caller's, and an X server of its
# own. Sourced by the test scripts, which provide $work (a private directory
# that holds HOME, the runtime directory and the servers' logs) and wait_for
# (tests/audio/sound_server.sh).
#   start_session_environment
#   start_x_server      sets DISPLAY and XAUTHORITY, and xvfb_pid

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
    export XAUTHORITY="$HOME/.Xauthority"
    : > "$XAUTHORITY"
    xauth -q add "$DISPLAY" . "$cookie"
    wait_for xdotool getmouselocation
}
