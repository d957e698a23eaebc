#!/usr/bin/env python3
"""With the sound server stopped (SIGSTOP), as a hung server stands, before
the game's first hit or in the middle of a first hit's sound, the window goes
on answering: every shot is drawn within a second, the menu opens, F2 starts
over and the next hit is drawn too, and the game holds at most 3 threads more
than before its first hit; then the menu's Quit, the window's close button or
the end of the session ends the game with status 0 within a second, while the
server is still stopped.
    sound_server_stops.py <seawrangler> <assets dir> <sound server's pid file>"""
import sys
import time

import desktop
from game_window import (PIC_COMPUTER, SQUARES, GameProcess, GameWindow, check,
                         end_by_close_button, end_by_menu, end_by_session)
from sound_server import SoundServer, thread_names, threads, timed
from time_scale import scaled

ANSWER_WITHIN = 1.0  # seconds: a shot drawn, the menu shown, the game ended
SOUND_WITHIN = scaled(5)  # seconds for a hit's stream to be let in
MOST_THREADS_ADDED = 3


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


def check_threads(game, idle):
    added = threads(game.pid) - idle
    check(added <= MOST_THREADS_ADDED,
          f"{added} threads more than before the first hit, more than {MOST_THREADS_ADDED}: "
          f"{', '.join(thread_names(game.pid))}")
    return added


def stop_before_the_first_hit(window, server):
    server.stop()


def stop_during_a_hit(window, server):
    """A hit heard until the server is stopped in the middle of its sound."""
    window.fire_until_hit()
    desktop.wait_until(lambda: desktop.sound_streams() == 1, SOUND_WITHIN, "the hit's sound")
    server.stop()
    window.start_again()


def run_once(game_path, assets, server, end, stop):
    with GameProcess(game_path) as game:
        window = GameWindow.when_shown(assets)
        window.lay_fleet()
        idle = threads(game.pid)
        try:
            stop(window, server)
            first, slowest = fire_until_hit(window)
            menu = timed(lambda: window.close_menu(window.open_menu(ANSWER_WITHIN)))
            window.start_again()
            second, slowest_again = fire_until_hit(window)
            added = check_threads(game, idle)
            end(window, game)
            ended = timed(lambda: game.expect_exit(0, ANSWER_WITHIN))
        except AssertionError:
            print(f"{end.__name__} failed; the game said:\n" + game.output())
            raise
        finally:
            server.resume()
    print(f"server stopped ({stop.__name__}): hits at {first} and {second}, "
          f"every shot drawn within {max(slowest, slowest_again):.3f} s, the menu shown in "
          f"{menu:.3f} s, {added} threads more than before; "
          f"{end.__name__}: status 0 after {ended:.3f} s")


def main():
    game_path, assets, pid_file = sys.argv[1:4]
    server = SoundServer(pid_file)
    for end, stop in ((end_by_menu, stop_before_the_first_hit),
                      (end_by_close_button, stop_during_a_hit),
                      (end_by_session, stop_during_a_hit)):
        run_once(game_path, assets, server, end, stop)


if __name__ == "__main__":
    main()
