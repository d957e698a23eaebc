#!/usr/bin/env python3
"""The game as a native Wayland client of weston, which leaves the title bar
to its clients; Qt's own title bar offers maximize whatever the window's
flags say. The game opens at its size with both boards whole; maximized
from that button it fills weston's work area with its client area centred,
at its size, and goes on playing (a ship laid); restored from the same
button, it is back at its size with the ship; its close button ends it with
status 0.
    weston_maximize.py <seawrangler> <assets dir>"""
import itertools
import os
import sys
import time

import desktop
from game_window import (CAPTION, CLIENT_HEIGHT, CLIENT_WIDTH, HANDLED_TIMEOUT, PIC_USER,
                         PITCH, START_TIMEOUT, TILE, GameProcess, GameWindow, check, fleet_plan,
                         load_tile)
from wayland_compositor import Weston, failure_report
from wayland_window import board_tiles, check_fresh_boards, client_area_placed, find_client_area

OUTPUT = (1000, 740)  # inside the runner's 1024 x 768 X screen
PANEL = (OUTPUT[0] // 2, 10)  # on weston's panel: the pointer there hides no window
# Qt's own title bar (its default decoration): 30 pixels above the menu bar
# and a border of 3 on the other sides; its buttons, 18 pixels square and 5
# apart, end 8 pixels from the right edge: minimize, maximize, close.
TITLE_BAR, BORDER = 30, 3
BUTTON, BUTTON_SPACING, BUTTONS_MARGIN = 18, 5, 8
MAXIMIZE, CLOSE = 1, 0  # buttons counted from the right


def content(surface):
    """The window's surface without Qt's title bar and borders: the menu bar
    and the central area below it."""
    left, top, width, height = surface
    return left + BORDER, top + TITLE_BAR, width - 2 * BORDER, height - TITLE_BAR - BORDER


class WestonGame:
    """The game's window on weston's output, where weston says it lies."""

    def __init__(self, weston, game, assets):
        self.weston, self.game, self.display = weston, game, desktop.Display()
        self.water = load_tile(os.path.join(assets, "images", "water.png"))

    def surface_when(self, condition, what, timeout=HANDLED_TIMEOUT, meanwhile=lambda: None):
        """The window's surface (left, top, width, height) once
        condition(surface) holds, doing meanwhile() between looks; fails at
        once if the game has ended."""
        def surface():
            meanwhile()
            status = self.game.status()
            check(status is None, f"{what}: the game ended with status {status}; it said:\n"
                                  f"{self.game.output()}")
            found = self.weston.window(CAPTION)
            return found if found and condition(found) else None
        return desktop.wait_until(surface, timeout, what)

    def content(self):
        return content(self.weston.window(CAPTION))

    def shot(self):
        return self.display.grab(0, 0, *OUTPUT)

    def client_area(self, what):
        return desktop.wait_until(lambda: find_client_area(self.shot(), self.water),
                                  HANDLED_TIMEOUT, what)

    def click_button(self, surface, number, what):
        """A click on a button of Qt's title bar, which must show its sign:
        more than the bar's one colour, in the active or the inactive text
        colour."""
        left, top, width, _ = surface
        x = left + width - BUTTONS_MARGIN - number * (BUTTON + BUTTON_SPACING) - BUTTON // 2
        y = top + (TITLE_BAR - BUTTON) // 2 + BUTTON // 2
        sign = self.display.grab(x - BUTTON // 2, y - BUTTON // 2, BUTTON, BUTTON)
        check(len({sign.pixel(i, j) for i in range(BUTTON) for j in range(BUTTON)}) > 1,
              f"Qt's title bar shows no {what} button at {x}, {y}")
        desktop.xdotool(*desktop.click_at(x, y))

    def click_and_wait(self, surface, number, what, client_area, condition):
        """A click on a button of Qt's title bar; returns the window's
        surface once condition(surface) holds. Meanwhile the pointer goes to
        and fro over the player's board, where it was, as a player's does
        while the window changes, and then back to the panel."""
        self.click_button(surface, number, what)
        squares = itertools.cycle(
            desktop.move_to(client_area[0] + PIC_USER[0] + PITCH * x + TILE // 2,
                            client_area[1] + PIC_USER[1] + PITCH + TILE // 2) for x in (1, 2))
        changed = self.surface_when(condition, what,
                                    meanwhile=lambda: desktop.xdotool(*next(squares)))
        desktop.xdotool(*desktop.move_to(*PANEL))
        return changed


def tiles_with_ship(shot, client_area, ship, water):
    """Both boards' tiles if they show water but on the ship's squares of the
    player's board; None otherwise."""
    tiles = board_tiles(shot, client_area)
    if all((tile == water) != (board == PIC_USER and square in ship)
           for (board, square), tile in tiles.items()):
        return tiles
    return None


def play(window, assets):
    """The window opens, is maximized, plays and is restored; returns its
    last surface."""
    normal = window.surface_when(lambda surface: True, "the window", START_TIMEOUT)
    found = window.client_area("the boards")
    menu_height = found[1] - content(normal)[1]
    check(0 < menu_height < CLIENT_HEIGHT // 4, f"{menu_height} pixels for the menu bar")
    check(content(normal)[2:] == (CLIENT_WIDTH, menu_height + CLIENT_HEIGHT),
          f"the window opens at {normal[2:]}, its title bar and borders included")
    client_area_placed(window.shot, window.water, window.content, menu_height, "at the start")
    check_fresh_boards(window.shot(), found, window.water, "at the start")

    maximized = window.click_and_wait(normal, MAXIMIZE, "maximize", found,
                                      lambda surface: surface[2] == OUTPUT[0])
    found = client_area_placed(window.shot, window.water, window.content, menu_height,
                               "maximized")
    check_fresh_boards(window.shot(), found, window.water, "maximized")

    anchor, arrow, ship = next(fleet_plan())
    GameWindow(window.display, None, assets, client_area=found).lay_ship(anchor, arrow)
    desktop.xdotool(*desktop.move_to(*PANEL))
    laid = desktop.wait_until(lambda: tiles_with_ship(window.shot(), found, ship, window.water),
                              HANDLED_TIMEOUT, f"a ship on {sorted(ship)}, maximized")

    restored = window.click_and_wait(maximized, MAXIMIZE, "restore", found,
                                     lambda surface: surface[2:] == normal[2:])
    left, top = content(restored)[:2]
    desktop.wait_until(lambda: board_tiles(window.shot(), (left, top + menu_height)) == laid,
                       HANDLED_TIMEOUT, "the boards as they were, restored")
    return restored


def main():
    game_path, assets = sys.argv[1:3]
    with Weston(*OUTPUT) as weston, GameProcess(game_path, weston.client_environment()) as game:
        desktop.xdotool(*desktop.move_to(*PANEL))
        window = WestonGame(weston, game, assets)
        with failure_report("weston_maximize", weston, game, window.shot):
            restored = play(window, assets)
            window.click_button(restored, CLOSE, "close")
            game.expect_exit(0)
    print("passed: the start, maximize, a ship laid, restore, close")


if __name__ == "__main__":
    started = time.monotonic()
    main()
    print(f"in {time.monotonic() - started:.1f} s")
