#!/usr/bin/env python3
"""The game as a native Wayland client of sway, headless, with no pointer
and keys from wtype. It floats at its fixed size; asked by sway to go full
screen, to float again, to tile (sway's maximize) and to float once more, it
lives on each time, both boards whole at their places in the middle of what
sway gives the window. Then its Game menu opens and closes by keys and F2
starts a new game. Sway's close request ends it with status 0.
    sway_fullscreen.py <seawrangler> <assets dir>"""
import os
import sys
import time

import desktop
from game_window import (CLIENT_HEIGHT, CLIENT_WIDTH, HANDLED_TIMEOUT, START_TIMEOUT,
                         GameProcess, check, load_tile)
from wayland_compositor import Sway, failure_report
from wayland_window import check_fresh_boards, client_area_placed

APP_ID = "example.vostramere.Seawrangler"  # the desktop entry's name
# What sway is asked, and what its tree says of the window once it has done
# it: full screen, floating, tiled (sway's counterpart of maximized) and
# floating again.
REQUESTS = (
    ("fullscreen enable", lambda view: view["fullscreen_mode"] == 1),
    ("fullscreen disable", lambda view: view["fullscreen_mode"] == 0),
    ("floating disable", lambda view: view["type"] == "con"),
    ("floating enable", lambda view: view["type"] == "floating_con"),
)
MENU_AREA = (0, 0, CLIENT_WIDTH // 4, CLIENT_HEIGHT // 4)  # where the open Game menu lies


def content(view):
    """What sway gives the window: the menu bar and the central area."""
    box, inner = view["rect"], view["window_rect"]
    return box["x"] + inner["x"], box["y"] + inner["y"], inner["width"], inner["height"]


class SwayGame:
    def __init__(self, sway, game, assets):
        self.sway, self.game = sway, game
        self.water = load_tile(os.path.join(assets, "images", "water.png"))
        self.output = (0, 0, *sway.output_size())

    def shot(self):
        return self.sway.grab(*self.output)

    def content(self):
        return content(self.view_when(lambda view: True, "the window"))

    def view_when(self, condition, what, timeout=HANDLED_TIMEOUT):
        """The game's node in sway's tree once condition(node) holds; fails
        at once if the game has ended."""
        def view():
            status = self.game.status()
            check(status is None, f"{what}: the game ended with status {status}; it said:\n"
                                  f"{self.game.output()}")
            found = [node for node in self.sway.views() if node.get("app_id") == APP_ID]
            return found[0] if found and condition(found[0]) else None
        return desktop.wait_until(view, timeout, what)

    def request(self, command, done):
        self.sway.command(f"[app_id={APP_ID}] {command}")
        return self.view_when(done, command)

    def check_keys(self, client_area):
        """Alt+G opens the Game menu over the client area, Escape closes it,
        F2 starts a new game on boards that look as they did."""
        left, top, width, height = MENU_AREA
        menu_area = left + client_area[0], top + client_area[1], width, height
        closed = self.sway.grab(*menu_area).rows
        self.sway.press_keys("-M", "alt", "g", "-m", "alt")
        desktop.wait_until(lambda: self.sway.grab(*menu_area).rows != closed, HANDLED_TIMEOUT,
                           "the Game menu to open by Alt+G")
        self.sway.press_keys("-k", "Escape")
        desktop.wait_until(lambda: self.sway.grab(*menu_area).rows == closed, HANDLED_TIMEOUT,
                           "the Game menu to close by Escape")
        self.sway.press_keys("-k", "F2")
        self.view_when(lambda view: True, "F2")
        check_fresh_boards(self.shot(), client_area, self.water, "after F2")


def check_drawn(window, menu_height, what):
    """Both boards whole in the middle of what sway gives the window; returns
    the client area."""
    found = client_area_placed(window.shot, window.water, window.content, menu_height, what)
    check_fresh_boards(window.shot(), found, window.water, what)
    return found


def play(window):
    view = window.view_when(lambda view: True, "the window", START_TIMEOUT)
    check(view["type"] == "floating_con", f"a {view['type']} at the start, not floating")
    size = content(view)[2:]
    menu_height = size[1] - CLIENT_HEIGHT
    check(size[0] == CLIENT_WIDTH and 0 < menu_height < CLIENT_HEIGHT // 4,
          f"the window opens at {size}")
    check_drawn(window, menu_height, "at the start")

    for command, done in REQUESTS:
        window.request(command, done)
        found = check_drawn(window, menu_height, command)
    check(window.content()[2:] == size, f"floating again at {window.content()[2:]}, not {size}")
    window.check_keys(found)


def main():
    game_path, assets = sys.argv[1:3]
    with Sway() as sway, GameProcess(game_path, sway.client_environment()) as game:
        window = SwayGame(sway, game, assets)
        with failure_report("sway_fullscreen", sway, game, window.shot):
            play(window)
            sway.command(f"[app_id={APP_ID}] kill")
            game.expect_exit(0)
    print("passed: the start, full screen, floating, tiled, floating, keys, the close request")


if __name__ == "__main__":
    started = time.monotonic()
    main()
    print(f"in {time.monotonic() - started:.1f} s")
