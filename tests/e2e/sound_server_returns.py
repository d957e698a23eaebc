#!/usr/bin/env python3
"""The sound server fails in the middle of a hit's sound and comes back; the
next hit must be heard whole, each time:
  - stopped (SIGSTOP) a few seconds, then resumed;
  - killed (SIGKILL) and started again;
  - stopped for a minute, while the window goes on answering, then resumed.
    sound_server_returns.py <seawrangler> <assets dir> <sound server's pid file>"""
import sys
import time

import desktop
from game_window import GameProcess, GameWindow
from sound_server import Recording, SoundServer, timed
from time_scale import scaled

INTO_THE_SOUND = 0.3  # seconds after the hit that the server fails
SHORT_STALL = 5
LONG_STALL = 60
ANSWER_WITHIN = scaled(1.0)  # seconds for the menu to be shown and put away
ANSWER_EVERY = 5     # seconds between two looks at the window during the long stall


def hit_heard_whole(window, what):
    """A new game, and its first hit, recorded; the recording's levels."""
    window.start_again()
    with Recording() as recording:
        window.fire_until_hit()
        return recording.check_whole_sound(what)


def fail_during_a_hit(window, fail):
    window.start_again()
    window.fire_until_hit()
    desktop.wait_until(lambda: desktop.sound_streams() == 1, ANSWER_WITHIN, "the hit's sound")
    time.sleep(INTO_THE_SOUND)
    fail()


def stall(window, server, seconds):
    """Stops the server for that long; the window must answer all the while.
    Returns its slowest answer."""
    server.stop()
    try:
        slowest, ends = 0.0, time.monotonic() + seconds
        while time.monotonic() < ends:
            slowest = max(slowest,
                          timed(lambda: window.close_menu(window.open_menu(ANSWER_WITHIN),
                                                          ANSWER_WITHIN)))
            time.sleep(ANSWER_EVERY)
    finally:
        server.resume()
    return slowest


def main():
    game_path, assets, pid_file = sys.argv[1:4]
    server = SoundServer(pid_file)
    with GameProcess(game_path) as game:
        try:
            window = GameWindow.when_shown(assets)
            window.lay_fleet()
            window.fire_until_hit()  # the sound module is loaded, a first stream played

            fail_during_a_hit(window, lambda: server.stop())
            time.sleep(SHORT_STALL)
            server.resume()
            print(f"stopped {SHORT_STALL} s, resumed; the next hit: "
                  + hit_heard_whole(window, "the hit after the resume"))

            fail_during_a_hit(window, server.restart)
            print("killed and started again; the next hit: "
                  + hit_heard_whole(window, "the hit after the restart"))

            fail_during_a_hit(window, lambda: None)
            slowest = stall(window, server, LONG_STALL)
            print(f"stopped {LONG_STALL} s, the menu shown and put away every {ANSWER_EVERY} s "
                  f"within {slowest:.3f} s; resumed, the next hit: "
                  + hit_heard_whole(window, "the hit after the long stall"))

            window.quit_from_menu()
            game.expect_exit(0)
        except AssertionError:
            print("the game said:\n" + game.output())
            raise


if __name__ == "__main__":
    main()
