#!/bin/sh
# Starting the game where no display can be opened: it must say so first in
# one line of its own on standard error, then in Qt's words, and exit with
# status 1, not abort.
#   run_without_display.sh <seawrangler>
# Cases: DISPLAY not set; DISPLAY naming an X server that is not running.
set -eu

game=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/time_scale.sh"
guard=$(scaled 20)  # seconds before a hung start counts as a failure

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

# A display number no X server here answers to.
unused=90
while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ]; do
    unused=$((unused + 1))
done

failed=0
for display in unset ":$unused"; do
    # Nothing of the caller's desktop: no platform chosen, no Wayland.
    if [ "$display" = unset ]; then
        set -- env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work"
    else
        set -- env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work" DISPLAY="$display"
    fi
    status=0
    timeout "$guard" "$@" "$game" > "$work/out" 2> "$work/err" || status=$?
    lines=$(wc -l < "$work/err")
    if [ "$status" -ne 1 ] || [ -s "$work/out" ] \
        || ! head -1 "$work/err" | grep -q '^seawrangler: cannot open a display' \
        || ! tail -n +2 "$work/err" | grep -q 'no Qt platform plugin could be initialized'; then
        echo "DISPLAY $display: status $status, $lines lines on standard error:"
        cat "$work/err" "$work/out"
        failed=1
    else
        echo "DISPLAY $display: $(head -1 "$work/err"), then $((lines - 1)) lines of Qt's"
    fi
done
exit "$failed"
