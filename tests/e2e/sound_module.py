#!/usr/bin/env python3
"""Starts the game, lays the fleet and fires until a hit; the hit's sound must
play, from the sound module the game was given with it, and from no other
copy of it, such as the one in a build tree.
    sound_module.py <seawrangler> <assets dir> <the module it must load>"""
import os
import sys

import desktop
from game_window import CAPTION, START_TIMEOUT, GameProcess, GameWindow
from time_scale import scaled

SOUND_TIMEOUT = scaled(5)


def mapped_files(pid, name):
    """The files of that name that a process has mapped, by their real paths."""
    with open(f"/proc/{pid}/maps") as maps:
        fields = [line.split(maxsplit=5) for line in maps]
    # Anonymous mappings have no sixth field, the path.
    return {f[5].strip() for f in fields if len(f) == 6 and os.path.basename(f[5].strip()) == name}


def main():
    game_path, assets, module = sys.argv[1:4]
    expected = os.path.realpath(module)
    with GameProcess(game_path) as game:
        try:
            window = GameWindow(desktop.Display(), desktop.find_window(CAPTION, START_TIMEOUT),
                                assets)
            window.lay_fleet()
            square = window.fire_until_hit()
            desktop.wait_until(lambda: desktop.sound_streams() == 1, SOUND_TIMEOUT,
                               f"the sound of the hit at {square}")
            loaded = mapped_files(game.pid, os.path.basename(expected))
            if loaded != {expected}:
                raise AssertionError(f"the game mapped {sorted(loaded)}, not {expected}")
        except AssertionError:
            print("the game said:\n" + game.output())
            raise
    print(f"hit at {square}: the sound played from {expected}")


if __name__ == "__main__":
    main()
