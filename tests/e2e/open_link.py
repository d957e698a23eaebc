#!/usr/bin/env python3
"""Clicks the maker's link on the real desktop, whose services decide how an
address is opened. With no program to open it on PATH, the error box must
appear, and once it is dismissed the game plays on. With an opener on PATH
(a stand-in for xdg-open that writes down its arguments) the opener must get
the address as its one argument, unchanged, and no box may appear.
    open_link.py <seawrangler> <assets dir> <the maker's web address>"""
import os
import stat
import subprocess
import sys
import tempfile

import desktop
from game_window import GameProcess, GameWindow, check

ERROR_BOX = "FOUT"
OPENED_TIMEOUT = 5
# Arguments written one a line, the count first; PATH holds nothing else.
STAND_IN = """#!/bin/sh
printf '%s\\n' "$#" "$@" > "{record}.part"
/bin/mv "{record}.part" "{record}"
"""


def error_boxes():
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{ERROR_BOX}$"],
                          capture_output=True, text=True).stdout.split()


def play_on_and_quit(window, game):
    """The window still answers the pointer, and quits with status 0."""
    window.wait_until_handled()
    window.quit_from_menu()
    game.expect_exit(0)


def without_opener(game_path, assets, programs):
    with GameProcess(game_path, {"PATH": programs}) as game:
        try:
            window = GameWindow.when_shown(assets)
            window.click_link()
            box = desktop.find_window(ERROR_BOX, OPENED_TIMEOUT)
            desktop.xdotool("windowfocus", "--sync", box, "key", "Return")
            desktop.wait_until(lambda: not error_boxes(), OPENED_TIMEOUT, "the box to close")
            play_on_and_quit(window, game)
        except AssertionError:
            print("without an opener; the game said:\n" + game.output())
            raise


def with_opener(game_path, assets, programs, address):
    record = os.path.join(programs, "opened")
    opener = os.path.join(programs, "xdg-open")
    with open(opener, "w") as script:
        script.write(STAND_IN.format(record=record))
    os.chmod(opener, stat.S_IRWXU)
    with GameProcess(game_path, {"PATH": programs}) as game:
        try:
            window = GameWindow.when_shown(assets)
            window.click_link()
            desktop.wait_until(lambda: os.path.exists(record), OPENED_TIMEOUT,
                               "the opener to be started")
            with open(record) as opened:
                arguments = opened.read().splitlines()
            check(arguments == ["1", address],
                  f"the opener got {arguments[1:]}, not [{address!r}] alone")
            window.wait_until_handled()
            check(not error_boxes(), "the error box appeared although the address was opened")
            play_on_and_quit(window, game)
        except AssertionError:
            print("with an opener; the game said:\n" + game.output())
            raise


def main():
    game_path, assets, address = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as programs:
        without_opener(game_path, assets, programs)
        print("no opener on PATH: the error box appeared and was dismissed; the game played on")
        with_opener(game_path, assets, programs, address)
        print(f"an opener on PATH got {address} as its one argument")


if __name__ == "__main__":
    main()
