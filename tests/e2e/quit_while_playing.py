#!/usr/bin/env python3
"""Starts the game, lays the fleet, fires until a hit and, while the hit's
sound still plays, ends the game: by the menu's Quit, by the window's close
button, by the end of the session, by the loss of its terminal and by Ctrl+C
in it, twice each.
Every run must end with status 0.
    quit_while_playing.py <seawrangler> <assets dir>"""
import sys

import desktop
from game_window import ENDINGS, GameProcess, GameWindow
from time_scale import scaled

ROUNDS = 2
SOUND_TIMEOUT = scaled(5)


def run_once(game_path, assets, end):
    with GameProcess(game_path) as game:
        try:
            window = GameWindow.when_shown(assets)
            window.lay_fleet()
            square = window.fire_until_hit()
            if desktop.sound_streams() != 1:
                raise AssertionError(f"no sound playing after the hit at {square}")
            end(window, game)
            game.expect_exit(0)
            desktop.wait_until(lambda: desktop.sound_streams() == 0, SOUND_TIMEOUT,
                               "the server to drop the game's sound")
        except AssertionError:
            print(f"{end.__name__} failed; the game said:\n" + game.output())
            raise
    return square


def main():
    game_path, assets = sys.argv[1:3]
    for _ in range(ROUNDS):
        for end in ENDINGS:
            square = run_once(game_path, assets, end)
            print(f"hit at {square}, {end.__name__} while the sound played: status 0")


if __name__ == "__main__":
    main()
