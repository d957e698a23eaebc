#!/usr/bin/env python3
"""Plays a whole game by keys alone with Orca running (orca_process.py),
listening to what Orca says, and checks it: the focused square; laying the
first ship, the squares of its arrows and then its two ends; ten shots fired
with keys 150 ms apart, each with its result and the computer's answer; a
sinking; and the win or the loss. Each key that tells news while the fleet
is laid waits until Orca has told it, and the battle until Orca presents
the computer's board; after the quick shots the cursor waits on each square
shot at until Orca has told the shot, as a player would wait.
    orca_by_keys.py <seawrangler> <work dir>"""
import re
import sys

import desktop
import screen_reader as sr
from game_window import CAPTION, START_TIMEOUT, GameProcess, check
from orca_process import OrcaProcess

SQUARE_SPOKEN = re.compile(r"^[A-J]\d+, (water|onbekend|schip|raak|gezonken|pijl naar \w+)")
SQUARE_NAME = re.compile(r"\b[A-J](?:10|[1-9])\b")
# Orca speaks the news with its role before it.
SHOT_SPOKEN = re.compile(r"\b([A-J]\d+) (?:raak|mis)\. (?:.+ )?De computer schoot op [A-J]\d+: "
                         r"(?:raak|mis)\.")
SUNK = ("U hebt net een vijandig schip tot zinken gebracht.",
        "De computer heeft net een schip van uw vloot tot zinken gebracht.")
# The keys of the shots in quick succession come this far apart.
QUICK = 0.15
# Orca reads a focused square's news a moment after it is told; the cursor
# stays this long before it moves on and takes the news away.
READING_TIME = 0.5
# The time a player leaves between keys, to listen.
PACE = READING_TIME / 2
HEARD_LAST = 30  # utterances quoted when Orca fails to say something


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
    with OrcaProcess(work) as orca, GameProcess(game_path) as process:
        desktop.xdotool("windowfocus", "--sync", desktop.find_window(CAPTION, START_TIMEOUT))
        play(sr.find_application(), process, orca)
    print("passed: Orca spoke the focused square, the ship laid, each shot and its answer, "
          "a sinking and the end")


def until_said(orca, condition, what, timeout=sr.KEY_TIMEOUT):
    """Yields until Orca has said something that meets the condition."""
    try:
        yield from sr.wait_for(lambda: any(map(condition, orca.said())), what, timeout)
    except AssertionError as error:
        raise AssertionError(f"{error}; Orca said last:\n"
                             + "\n".join(orca.said()[-HEARD_LAST:])
                             + f"\nand{orca.own_words()}") from None


def play(app, process, orca):
    """The game by keys, then Orca stopped and what it said checked."""
    def told(news, what):
        return until_said(orca, re.compile(news).search, f"Orca to tell {what}")

    game = sr.KeyGame(app, told, pace=PACE)
    sr.run(until_said(orca, lambda said: CAPTION in said, "Orca to present the window",
                      START_TIMEOUT))
    sr.keys("Right")
    sr.run(game.lay_fleet())
    sr.run(until_said(orca, lambda said: said.startswith(sr.COMPUTER_BOARD),
                      "Orca to present the computer's board"))
    sr.run(fire_quickly(game))
    sr.run(game.fire_until_the_end())
    orca.stop()
    spoken = orca.said()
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
    check(ends, f"Orca did not speak {game.outcome!r}:\n" + "\n".join(spoken[-HEARD_LAST:]))
    print(f"Orca spoke {len(spoken)} times; a square: {squares[0]!r}")
    print(f"a shot: {shots[0]!r}; {len(shots)} of {game.shots} shots spoken with their answer, "
          "each of the ten 150 ms apart among them")
    print(f"the end, at shot {game.shots}: {ends[-1]!r}")
    sr.quit_by_keys(process)


if __name__ == "__main__":
    main()
