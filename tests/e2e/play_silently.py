#!/usr/bin/env python3
"""Plays on a desktop without a sound server: lays the fleet, fires until a
hit, which must explode all the same, fires on while the computer answers,
and quits by the menu. Nothing may hang, and the game must end with status 0.
    play_silently.py <seawrangler> <assets dir>"""
import sys

from game_window import PIC_COMPUTER, SQUARES, GameProcess, GameWindow, check, explosion_steps

SHOTS_AFTER_THE_HIT = 5


def main():
    game_path, assets = sys.argv[1:3]
    with GameProcess(game_path) as game:
        try:
            window = GameWindow.when_shown(assets)
            window.lay_fleet()
            hit = window.fire_until_hit()
            exploded = explosion_steps(window.water, window.explosion_sheet)[-1]
            check(window.grab_square(PIC_COMPUTER, hit) == exploded,
                  f"the hit at {hit} does not show the explosion's last frame")
            # The computer needs 17 hits to win: it cannot within these shots.
            for square in SQUARES[SQUARES.index(hit) + 1:][:SHOTS_AFTER_THE_HIT]:
                unknown = window.grab_square(PIC_COMPUTER, square)
                window.click_square(PIC_COMPUTER, square)
                check(window.grab_square(PIC_COMPUTER, square) != unknown,
                      f"the shot at {square} after the hit was not taken")
            window.quit_from_menu()
            game.expect_exit(0)
        except AssertionError:
            print("the game said:\n" + game.output())
            raise
    said = game.output().strip()
    print(f"hit at {hit} exploded without sound; the game said: {said or 'nothing'}")


if __name__ == "__main__":
    main()
