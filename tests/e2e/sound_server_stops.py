#!/usr/bin/env python3
"""With the sound server stopped (SIGSTOP) just before a hit, as a hung server
stands, the window goes on answering: every shot is drawn within a second, the
menu opens, F2 starts over and the next hit is drawn too; then the menu's Quit,
the window's close button or the end of the session ends the game with status
0 within a second, while the server is still stopped.
    sound_server_stops.py <seawrangler> <assets dir> <sound server's pid file>"""
import sys
import time

import desktop
from game_window import (PIC_COMPUTER, SQUARES, GameProcess, GameWindow, end_by_close_button,
                         end_by_menu, end_by_session)
from sound_server import SoundServer, timed

ANSWER_WITHIN = 1.0  # seconds: a shot drawn, the menu shown, the game ended


def fire_until_hit(window):
    """Fires at one square after another of a fresh board until a hit, each
    shot drawn within ANSWER_WITHIN; the square hit and the slowest shot."""
    unknown = window.grab_square(PIC_COMPUTER, (1, 1))
    slowest = 0.0
    for square in SQUARES:
        started = time.monotonic()
        desktop.xdotool(*desktop.click_at(*window.square_centre(PIC_COMPUTER, square)))
        desktop.wait_until(lambda: window.grab_square(PIC_COMPUTER, square) != unknown,
                           ANSWER_WITHIN, f"the shot at {square} to be drawn")
        slowest = max(slowest, time.monotonic() - started)
        window.wait_until_handled()
        if window.grab_square(PIC_COMPUTER, square) != window.water:
            return square, slowest
    raise AssertionError("no hit on the whole board")


def run_once(game_path, assets, server, end):
    with GameProcess(game_path) as game:
        window = GameWindow.when_shown(assets)
        window.lay_fleet()
        server.stop()
        try:
            first, slowest = fire_until_hit(window)
            menu = timed(lambda: window.close_menu(window.open_menu(ANSWER_WITHIN)))
            window.start_again()
            second, slowest_again = fire_until_hit(window)
            end(window, game)
            ended = timed(lambda: game.expect_exit(0, ANSWER_WITHIN))
        except AssertionError:
            print(f"{end.__name__} failed; the game said:\n" + game.output())
            raise
        finally:
            server.resume()
    print(f"server stopped: hits at {first} and {second}, every shot drawn within "
          f"{max(slowest, slowest_again):.3f} s, the menu shown in {menu:.3f} s; "
          f"{end.__name__}: status 0 after {ended:.3f} s")


def main():
    game_path, assets, pid_file = sys.argv[1:4]
    server = SoundServer(pid_file)
    for end in (end_by_menu, end_by_close_button, end_by_session):
        run_once(game_path, assets, server, end)


if __name__ == "__main__":
    main()
