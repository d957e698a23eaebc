#!/usr/bin/env python3
"""With the sound server's sink suspended, so that the server answers but
takes no samples, five hits in a row: the game may hold at most 3 threads and
one stream on the server more than before the first hit, each stream named
for a desktop's mixer; 3.5 s after the last hit no stream of the game is
left. Then the sink is resumed, and the next hit must be heard whole.
    sound_sink_suspended.py <seawrangler> <assets dir> <the application's id>"""
import sys
import time

import desktop
from game_window import GameProcess, GameWindow, check
from sound_server import (Recording, open_files, stream_properties, suspend_sink, thread_names,
                          threads)
from time_scale import scaled

HITS = 5
MOST_THREADS_ADDED = 3
MOST_STREAMS = 1
GIVEN_UP_AFTER = 2.0          # seconds behind its hit that a sound is given up
LEAVES_THE_SERVER = scaled(1.5)  # seconds more for its stream to be gone
APPEARS_WITHIN = scaled(5)    # seconds for a hit's stream to be let in


def expected_properties(app_id):
    return {"media.role": "game", "application.name": "Seawrangler",
            "application.icon_name": app_id}


def check_named(app_id):
    """Every stream the server lists carries the game's name, icon and role."""
    expected = expected_properties(app_id)
    for properties in stream_properties():
        shown = {name: properties.get(name) for name in expected}
        check(shown == expected, f"a stream of the game is listed as {shown}, not {expected}")


def hit_while_suspended(window, game, idle_threads, app_id):
    """A new game, and its first hit; returns when the window had handled it,
    a little after the hit."""
    window.start_again()
    window.fire_until_hit()
    hit_at = time.monotonic()
    desktop.wait_until(lambda: desktop.sound_streams() >= 1, APPEARS_WITHIN,
                       "the hit's stream to be let in")
    added, streams = threads(game.pid) - idle_threads, desktop.sound_streams()
    check(added <= MOST_THREADS_ADDED,
          f"{added} threads more than before the first hit, more than {MOST_THREADS_ADDED}: "
          f"{', '.join(thread_names(game.pid))}")
    check(streams <= MOST_STREAMS, f"{streams} streams on the server, more than {MOST_STREAMS}")
    check_named(app_id)
    return hit_at, added


def main():
    game_path, assets, app_id = sys.argv[1:4]
    with GameProcess(game_path) as game:
        try:
            window = GameWindow.when_shown(assets)
            window.lay_fleet()
            idle_threads, idle_files = threads(game.pid), open_files(game.pid)
            suspend_sink(True)
            try:
                most_added = 0
                for _ in range(HITS):
                    last_hit, added = hit_while_suspended(window, game, idle_threads, app_id)
                    most_added = max(most_added, added)
                files_added = open_files(game.pid) - idle_files
                time.sleep(max(0.0, last_hit + GIVEN_UP_AFTER + LEAVES_THE_SERVER
                               - time.monotonic()))
                left = desktop.sound_streams()
                check(left == 0, f"{left} streams of the game left on the server "
                      f"{GIVEN_UP_AFTER + LEAVES_THE_SERVER:.1f} s after the last hit")
            finally:
                suspend_sink(False)
            window.start_again()
            with Recording() as recording:
                window.fire_until_hit()
                heard = recording.check_whole_sound("the hit after the sink was resumed")
            window.quit_from_menu()
            game.expect_exit(0)
        except AssertionError:
            print("the game said:\n" + game.output())
            raise
    print(f"sink suspended: {HITS} hits added at most {most_added} threads and "
          f"{files_added} open files, one stream at a time, none left after the last; "
          f"resumed, the next hit: {heard}")


if __name__ == "__main__":
    main()
