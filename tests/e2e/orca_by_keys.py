#!/usr/bin/env python3
"""Plays a whole game by keys alone with Orca running, its debug log written
to a file and no speech server behind it, and checks what Orca spoke: the
focused square; laying the first ship, the squares of its arrows and then its
two ends; ten shots fired with keys 150 ms apart, each with its result and
the computer's answer; a sinking; and the win or the loss.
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
SQUARE_NAME = re.compile(r"\b[A-J](?:10|[1-9])\b")
# Orca speaks the news with its role before it.
SHOT_SPOKEN = re.compile(r"\b([A-J]\d+) (?:raak|mis)\. (?:.+ )?De computer schoot op [A-J]\d+: "
                         r"(?:raak|mis)\.")
SUNK = ("U hebt net een vijandig schip tot zinken gebracht.",
        "De computer heeft net een schip van uw vloot tot zinken gebracht.")
# The keys of the shots in quick succession come this far apart.
QUICK = 0.15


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


def fire_quickly(game):
    """Ten shots along row 1 of the computer's board, without waiting to
    hear any, then the cursor back on A1."""
    for x in range(1, 11):
        if x > 1:
            sr.keys("Right")
            yield QUICK
        sr.keys("Return")
        yield QUICK
    yield from sr.wait_for(lambda: sr.shows(game.computer, (10, 1)) != "onbekend",
                           "the tenth shot in quick succession")
    yield READING_TIME
    sr.keys("Home")


def named(spoken, squares):
    """Whether some utterance names these squares first, in this order."""
    return any(SQUARE_NAME.findall(s)[:len(squares)] == squares for s in spoken)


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
    print("passed: Orca spoke the focused square, the ship laid, each shot and its answer, "
          "a sinking and the end")


def play(app, process, orca, log):
    """The game by keys, then Orca stopped and its log read."""
    try:
        # Time for Orca to present the window that came up.
        time.sleep(4 * READING_TIME)
        game = sr.KeyGame(app, read_aloud, pace=READING_TIME / 2)
        sr.keys("Right")
        sr.run(game.lay_fleet())
        sr.run(fire_quickly(game))
        sr.run(game.fire_until_the_end())
        time.sleep(3 * READING_TIME)
    finally:
        stop_orca(orca)
    with open(log, encoding="utf-8", errors="replace") as lines:
        spoken = [m.group(1) for line in lines if (m := SPOKEN.search(line))]
    squares = [s for s in spoken if SQUARE_SPOKEN.match(s)]
    shots = [s for s in spoken if SHOT_SPOKEN.search(s)]
    fired = {m.group(1) for s in shots for m in SHOT_SPOKEN.finditer(s)}
    quick = [f"{column}1" for column in "ABCDEFGHIJ"]
    ends = [s for s in spoken if game.outcome in s]
    check(squares, "Orca spoke no focused square:\n" + "\n".join(spoken))
    check(named(spoken, ["A1", "B1", "A2"]),
          "Orca did not speak the arrows B1 and A2 of the ship's end A1:\n" + "\n".join(spoken))
    check(named(spoken, ["A1", "E1"]), "Orca did not speak the ship from A1 to E1:\n"
          + "\n".join(spoken))
    check(shots, "Orca spoke no shot with its answer:\n" + "\n".join(spoken))
    unheard = [square for square in quick if square not in fired]
    check(not unheard, f"of the shots 150 ms apart, Orca did not speak {unheard}:\n"
          + "\n".join(shots))
    check(any(line in s for s in spoken for line in SUNK), "Orca spoke no sinking:\n"
          + "\n".join(shots))
    check(ends, f"Orca did not speak {game.outcome!r}:\n" + "\n".join(spoken[-30:]))
    print(f"Orca spoke {len(spoken)} times; a square: {squares[0]!r}")
    print(f"a shot: {shots[0]!r}; {len(shots)} of {game.shots} shots spoken with their answer, "
          "each of the ten 150 ms apart among them")
    print(f"the end, at shot {game.shots}: {ends[-1]!r}")
    sr.quit_by_keys(process)


if __name__ == "__main__":
    main()
