#!/usr/bin/env python3
"""Plays a whole game by keys alone with Orca running (orca_process.py),
listening to what Orca says: the battle starts once Orca has caught up with
the placing and presents the computer's board, and the cursor waits on each
square shot at until Orca has told the shot's result with the computer's
answer, as a player would wait. Checks that Orca spoke the focused square,
every shot with its answer, and the win or the loss.
    orca_by_keys.py <seawrangler> <work dir>"""
import re
import sys

import desktop
import screen_reader as sr
from game_window import CAPTION, START_TIMEOUT, GameProcess, check
from orca_process import OrcaProcess
from time_scale import scaled

SQUARE_SPOKEN = re.compile(r"^[A-J]\d+, (water|onbekend|schip|raak|gezonken|pijl naar \w+)")
# The time a player leaves between keys, to listen.
PACE = 0.25
HEARD_LAST = 30  # utterances quoted when Orca fails to say something
# Placing the fleet floods Orca with the names of the squares drawn; on a
# loaded machine it tells them long after the keys.
CATCH_UP_TIMEOUT = scaled(60)


def main():
    game_path, work = sys.argv[1:3]
    # The screen reader runs first, as for a player who needs it.
    with OrcaProcess(work) as orca, GameProcess(game_path) as process:
        desktop.xdotool("windowfocus", "--sync", desktop.find_window(CAPTION, START_TIMEOUT))
        play(sr.find_application(), process, orca)
    print("passed: Orca spoke the focused square, every shot and its answer, and the end")


def until_said(orca, condition, what, timeout=sr.KEY_TIMEOUT):
    """Yields until Orca has said something that meets the condition."""
    try:
        yield from sr.wait_for(lambda: any(map(condition, orca.said())), what, timeout)
    except AssertionError as error:
        raise AssertionError(f"{error}; Orca said last:\n"
                             + "\n".join(orca.said()[-HEARD_LAST:])) from None


def play(app, process, orca):
    """The game by keys, then Orca stopped and what it said checked."""
    def news_told(square):
        told = sr.square_name(square) + " "
        return until_said(orca, lambda said: said.startswith(told),
                          f"Orca to tell the shot at {sr.square_name(square)}")

    game = sr.KeyGame(app, news_told, pace=PACE)
    sr.run(until_said(orca, lambda said: CAPTION in said, "Orca to present the window",
                      START_TIMEOUT))
    sr.keys("Right")
    sr.run(game.lay_fleet())
    sr.run(until_said(orca, lambda said: said.startswith(sr.COMPUTER_BOARD),
                      "Orca to present the computer's board", CATCH_UP_TIMEOUT))
    sr.run(game.fire_until_the_end())
    orca.stop()
    said = orca.said()
    squares = [s for s in said if SQUARE_SPOKEN.match(s)]
    shots = [s for s in said if sr.SHOT_NEWS.match(s)]
    check(squares, "Orca spoke no focused square:\n" + "\n".join(said))
    # The player's winning shot gets no answer.
    answered = game.shots - (1 if game.outcome == sr.PLAYER_WINS else 0)
    check(len(shots) == answered,
          f"Orca told {len(shots)} shots with their answer, of {answered}:\n" + "\n".join(said))
    check(any(game.outcome in s for s in said),
          f"Orca did not speak {game.outcome!r}:\n" + "\n".join(said[-HEARD_LAST:]))
    print(f"Orca spoke {len(said)} times; a square: {squares[0]!r}")
    print(f"a shot: {shots[0]!r}; all {len(shots)} shots told with their answer")
    print(f"the end, at shot {game.shots}: {game.outcome!r}")
    sr.quit_by_keys(process)


if __name__ == "__main__":
    main()
