#!/usr/bin/env python3
"""Clicks the maker's link on the real desktop, whose services decide how an
address is opened. With no program to open it on PATH, the error box must
appear, and once it is dismissed the game plays on. With an opener on PATH (a
stand-in for xdg-open that writes down its arguments) the opener must get the
address as its one argument, unchanged, and no box may appear. An opener that
finds no browser (status 3, as xdg-open's) must bring the box, once. An
opener that hangs must hold up nothing and bring no box while it runs; when it
ends, well, still no box. Whatever opener was started is reaped when it ends:
the game keeps no zombie.
    open_link.py <seawrangler> <assets dir> <the maker's web address>"""
import os
import stat
import subprocess
import sys
import tempfile
import time

import desktop
from game_window import PIC_USER, GameProcess, GameWindow, check
from time_scale import scaled

ERROR_BOX = "FOUT"
OPENED_TIMEOUT = scaled(5)
# How long a hanging opener is watched for a box that must not come.
HANGING_WATCH = 1.5
# Arguments written one a line, the count first, then the opener's process id
# in a file of its own; then what the case asks. PATH holds nothing else.
STAND_IN = """#!/bin/sh
printf '%s\\n' "$#" "$@" > "{record}.part"
/bin/mv "{record}.part" "{record}"
echo $$ > "{record}.pid"
{behaviour}
"""
SUCCEEDS = "exit 0"
FINDS_NO_BROWSER = "exit 3"
HANGS_UNTIL_RELEASED = 'while [ ! -e "{release}" ]; do /bin/sleep 0.05; done'


def error_boxes():
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{ERROR_BOX}$"],
                          capture_output=True, text=True).stdout.split()


def zombie_children(parent):
    """The game's children that have ended and were never reaped."""
    zombies = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as status:
                line = status.read()
        except OSError:
            continue
        state, ppid = line[line.rindex(")") + 2:].split()[:2]
        if state == "Z" and int(ppid) == parent:
            zombies.append(int(entry))
    return zombies


def expect_reaped(game, opener_pid):
    desktop.wait_until(lambda: not os.path.exists(f"/proc/{opener_pid}"), OPENED_TIMEOUT,
                       f"the opener {opener_pid} to be reaped")
    zombies = zombie_children(game.pid)
    check(not zombies, f"the game left the zombies {zombies}")


def dismiss_the_box():
    box = desktop.find_window(ERROR_BOX, OPENED_TIMEOUT)
    desktop.xdotool("windowfocus", "--sync", box, "key", "Return")
    desktop.wait_until(lambda: not error_boxes(), OPENED_TIMEOUT, "the box to close")


def play_on_and_quit(window, game):
    """The window still answers the pointer, and quits with status 0."""
    window.wait_until_handled()
    window.quit_from_menu()
    game.expect_exit(0)


class StandIn:
    """xdg-open in the folder programs, behaving as told."""

    def __init__(self, programs, behaviour):
        self.record = os.path.join(programs, "opened")
        for stale in (self.record, self.record + ".pid"):
            if os.path.exists(stale):
                os.remove(stale)
        opener = os.path.join(programs, "xdg-open")
        with open(opener, "w") as script:
            script.write(STAND_IN.format(record=self.record, behaviour=behaviour))
        os.chmod(opener, stat.S_IRWXU)

    def wait_until_started(self):
        """The arguments it got and its process id."""
        desktop.wait_until(lambda: os.path.exists(self.record + ".pid"), OPENED_TIMEOUT,
                           "the opener to be started")
        with open(self.record) as opened:
            count, *arguments = opened.read().splitlines()
        check(int(count) == len(arguments), f"the opener got {count} arguments: {arguments}")
        pid = desktop.wait_until(lambda: open(self.record + ".pid").read().strip(),
                                 OPENED_TIMEOUT, "the opener's process id")
        return arguments, int(pid)


def run_game(game_path, programs, scenario, what):
    with GameProcess(game_path, {"PATH": programs}) as game:
        try:
            scenario(game)
        except AssertionError:
            print(f"{what}; the game said:\n" + game.output())
            raise


def without_opener(game_path, assets, programs):
    def scenario(game):
        window = GameWindow.when_shown(assets)
        window.click_link()
        dismiss_the_box()
        play_on_and_quit(window, game)
    run_game(game_path, programs, scenario, "without an opener")


def with_opener(game_path, assets, programs, address):
    stand_in = StandIn(programs, SUCCEEDS)

    def scenario(game):
        window = GameWindow.when_shown(assets)
        window.click_link()
        arguments, pid = stand_in.wait_until_started()
        check(arguments == [address], f"the opener got {arguments}, not [{address!r}] alone")
        expect_reaped(game, pid)
        window.wait_until_handled()
        check(not error_boxes(), "the error box appeared although the address was opened")
        play_on_and_quit(window, game)
    run_game(game_path, programs, scenario, "with an opener")


def with_opener_finding_no_browser(game_path, assets, programs):
    stand_in = StandIn(programs, FINDS_NO_BROWSER)

    def scenario(game):
        window = GameWindow.when_shown(assets)
        window.click_link()
        _, pid = stand_in.wait_until_started()
        desktop.find_window(ERROR_BOX, OPENED_TIMEOUT)
        time.sleep(0.2)
        check(len(error_boxes()) == 1, f"{len(error_boxes())} error boxes for one click")
        dismiss_the_box()
        expect_reaped(game, pid)
        play_on_and_quit(window, game)
    run_game(game_path, programs, scenario, "with an opener that finds no browser")


def with_hanging_opener(game_path, assets, programs):
    release = os.path.join(programs, "release")
    stand_in = StandIn(programs, HANGS_UNTIL_RELEASED.format(release=release))

    def scenario(game):
        window = GameWindow.when_shown(assets)
        window.click_link()
        _, pid = stand_in.wait_until_started()
        anchor, arrow = (5, 5), (6, 5)
        window.click_square(PIC_USER, anchor)
        check(window.grab_square(PIC_USER, arrow) != window.water,
              "the board did not answer a click while the opener hung")
        deadline = time.monotonic() + HANGING_WATCH
        while time.monotonic() < deadline:
            check(not error_boxes(), "the error box appeared while the opener still ran")
            time.sleep(0.05)
        check(os.path.exists(f"/proc/{pid}"), "the hanging opener was ended by the game")
        open(release, "w").close()
        expect_reaped(game, pid)
        window.wait_until_handled()
        check(not error_boxes(), "the error box appeared after the opener ended well")
        play_on_and_quit(window, game)
    try:
        run_game(game_path, programs, scenario, "with a hanging opener")
    finally:
        open(release, "w").close()


def main():
    game_path, assets, address = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as programs:
        without_opener(game_path, assets, programs)
        print("no opener on PATH: the error box appeared and was dismissed; the game played on")
        with_opener(game_path, assets, programs, address)
        print(f"an opener on PATH got {address} as its one argument and was reaped")
        with_opener_finding_no_browser(game_path, assets, programs)
        print("an opener that found no browser: one error box; the opener was reaped")
        with_hanging_opener(game_path, assets, programs)
        print("a hanging opener: the board answered, no box while it ran or after it ended well;"
              " it was reaped")


if __name__ == "__main__":
    main()
