#!/usr/bin/env python3
"""Plays a whole game by keys alone with Orca running, its debug log written
to a file and no speech server behind it, and checks what Orca spoke: the
focused square, the result of a shot with the computer's answer, and the win
or the loss.
    orca_by_keys.py <seawrangler> <work dir>"""
import os
import re
import signal
import subprocess
import sys
import time

import pyatspi

import desktop
import screen_reader as sr
from game_window import CAPTION, GameProcess, check

ORCA_START_TIMEOUT = 30
ORCA_EXIT_TIMEOUT = 10
# Orca reads a focused square's news a moment after it is told; the cursor
# stays this long before it moves on and takes the news away.
READING_TIME = 0.5
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?\{")
SQUARE_SPOKEN = re.compile(r"^[A-J]\d+, (water|onbekend|schip|raak|gezonken|pijl naar \w+)")


def wait_for_orca():
    deadline = time.monotonic() + ORCA_START_TIMEOUT
    while time.monotonic() < deadline:
        if any(app is not None and app.name == "orca" for app in pyatspi.Registry.getDesktop(0)):
            return
        time.sleep(0.2)
    raise AssertionError(f"Orca did not reach the accessibility bus within {ORCA_START_TIMEOUT} s")


def start_orca(work):
    log = os.path.join(work, "orca.log")
    # Orca keeps its settings in a folder of this run's own.
    orca = subprocess.Popen(["orca", "--user-prefs", os.path.join(work, "orca"),
                             "--debug-file", log], stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
    wait_for_orca()
    return orca, log


def stop_orca(orca):
    """Orca writes out its log when it ends on a signal."""
    orca.send_signal(signal.SIGTERM)
    orca.wait(ORCA_EXIT_TIMEOUT)


def read_aloud(square):
    yield READING_TIME


def main():
    game_path, work = sys.argv[1:3]
    # The screen reader runs first, as for a player who needs it.
    orca, log = start_orca(work)
    try:
        with GameProcess(game_path) as process:
            desktop.xdotool("windowfocus", "--sync", desktop.find_window(CAPTION, 30))
            play(sr.find_application(), process, orca, log)
    finally:
        if orca.poll() is None:  # the game failed before Orca's log was read
            stop_orca(orca)
    print("passed: Orca spoke the focused square, a shot and its answer, and the end")


def play(app, process, orca, log):
    """The game by keys, then Orca stopped and its log read."""
    try:
        # Time for Orca to present the window that came up.
        time.sleep(4 * READING_TIME)
        game = sr.KeyGame(app, read_aloud, pace=READING_TIME / 2)
        sr.keys("Right")
        sr.run(game.play())
        time.sleep(3 * READING_TIME)
    finally:
        stop_orca(orca)
    with open(log, encoding="utf-8", errors="replace") as lines:
        spoken = [m.group(1) for line in lines if (m := SPOKEN.search(line))]
    squares = [s for s in spoken if SQUARE_SPOKEN.match(s)]
    shots = [s for s in spoken if sr.SHOT_NEWS.match(s)]
    ends = [s for s in spoken if game.outcome in s]
    check(squares, "Orca spoke no focused square:\n" + "\n".join(spoken))
    check(shots, "Orca spoke no shot with its answer:\n" + "\n".join(spoken))
    check(ends, f"Orca did not speak {game.outcome!r}:\n" + "\n".join(spoken[-30:]))
    print(f"Orca spoke {len(spoken)} times; a square: {squares[0]!r}")
    print(f"a shot: {shots[0]!r}; {len(shots)} of {game.shots} shots spoken with their answer")
    print(f"the end, at shot {game.shots}: {ends[-1]!r}")
    sr.quit_by_keys(process)


if __name__ == "__main__":
    main()
