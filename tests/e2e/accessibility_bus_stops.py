#!/usr/bin/env python3
"""Stops the accessibility bus (SIGSTOP) while a game runs with the bridge
on and a screen reader listening, and presses keys that move
the cursor on the player's board: each still takes effect, and stderr holds
at most one line about the keys the bus did not take, not one a key. Each
key's time from the press to the position label naming its square is
reported, with the bus running and stopped; Qt holds a key for up to 100 ms
for a screen reader to take, and that hold stays.
    accessibility_bus_stops.py <seawrangler> <work dir> <assets dir>"""
import statistics
import sys
import time

import pyatspi

import desktop
import screen_reader as sr
from desktop_buses import accessibility_bus, stopped
from game_window import CAPTION, GameProcess, GameWindow, check
from time_scale import scaled

KEYS = 20
KEY_TIMEOUT = scaled(5)  # seconds for one key's effect, Qt's hold included
# What Qt's bridge says of a key the bus did not take.
KEY_NOT_TAKEN = "keyEventError"


def timed_keys(window, count):
    """The milliseconds from each press to the label's change; the cursor
    goes right and back, so the label changes with every key."""
    times = []
    for key in ("Right", "Left") * (count // 2):
        before = window.position_label_u()
        pressed = time.monotonic()
        desktop.xdotool(*desktop.press_key(key))
        desktop.wait_until(lambda: window.position_label_u() != before, KEY_TIMEOUT,
                           f"the cursor to move {key}")
        times.append(1000 * (time.monotonic() - pressed))
    return times


def listen_as_a_screen_reader(app):
    """Once anyone listens to its events, Qt's bridge hands every key to the
    registry before the window gets it. The game learns of the listener in
    a signal that the registry sends before its answer, so by the time the
    game answers a question asked after that, it knows."""
    pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:focused")
    check(app[0].name == CAPTION, f"the game's window is named {app[0].name!r}")


def summary(times):
    return (f"median {statistics.median(times):.0f} ms, min {min(times):.0f} ms,"
            f" max {max(times):.0f} ms")


def main():
    game_path, work, assets = sys.argv[1:4]
    _, bus_pid = accessibility_bus()
    with GameProcess(game_path) as game:
        try:
            window_id = desktop.find_window(CAPTION, sr.START_TIMEOUT)
            listen_as_a_screen_reader(sr.find_application())
            window = GameWindow(desktop.Display(), window_id, assets)
            desktop.xdotool("windowfocus", "--sync", window_id)
            running = timed_keys(window, KEYS)
            with stopped(bus_pid):
                halted = timed_keys(window, KEYS)
            lines = [line for line in game.output().splitlines() if KEY_NOT_TAKEN in line]
            check(len(lines) <= 1, f"{len(lines)} lines about keys the bus did not take, for"
                                   f" {KEYS} keys:\n" + "\n".join(lines))
            sr.quit_by_keys(game)
        except AssertionError:
            print(f"the game said:\n{game.output()}")
            raise
    print(f"{KEYS} keys, the accessibility bus running: {summary(running)}")
    print(f"{KEYS} keys, the accessibility bus stopped: {summary(halted)}")
    print(f"stderr about it: {lines}")


if __name__ == "__main__":
    main()
