#!/usr/bin/env python3
"""A game laid and fired by keys alone, wtype's, with the game a native
Wayland client of headless sway and no pointer at all: the cursor starts on
A1 of the player's board; each ship is laid with Enter on its end and Enter
on the arrow beside it; after the fifth the computer's board has the focus,
its cursor on A1, and shots are fired with Enter along its rows, each drawn
on its square, until a hit. Sway's close request, sent while the hit's
explosion plays, ends the game with status 0.
    sway_by_keys.py <seawrangler> <assets dir>"""
import sys

import desktop
from game_window import (CLIENT_HEIGHT, FLEET, HANDLED_TIMEOUT, PIC_COMPUTER, PIC_USER,
                         SQUARES, START_TIMEOUT, TILE, GameProcess, fleet_plan)
from sway_fullscreen import APP_ID, SwayGame, check_drawn, content
from wayland_compositor import Sway, failure_report
from wayland_window import square_left_top

# The cursor's ring lies on the square's edge, inside this margin.
INSIDE_RING = 4
INNER = TILE - 2 * INSIDE_RING


class KeyGame(SwayGame):
    def __init__(self, sway, game, assets):
        super().__init__(sway, game, assets)
        self.client_area = None
        self.cursor = (1, 1)
        row = 3 * TILE  # a tile's bytes, row after row
        self.water_inside = b"".join(
            self.water[row * y + 3 * INSIDE_RING:row * y + 3 * (INSIDE_RING + INNER)]
            for y in range(INSIDE_RING, INSIDE_RING + INNER))

    def square(self, board, square):
        """The square's pixels inside the keyboard cursor's ring."""
        left, top = square_left_top(self.client_area, board, square)
        return self.sway.grab(left + INSIDE_RING, top + INSIDE_RING, INNER, INNER).block(
            0, 0, INNER, INNER)

    def keys_to(self, square):
        """The arrow keys that take the cursor there, one step a key."""
        (x, y), (to_x, to_y) = self.cursor, square
        self.cursor = square
        return (["Right"] * (to_x - x) + ["Left"] * (x - to_x) + ["Down"] * (to_y - y)
                + ["Up"] * (y - to_y))

    def enter_at(self, square, board, watched, changed, what):
        """Takes the cursor to square and presses Enter there, all in one run
        of wtype, whose keys reach the game in order; then waits until the
        watched square of board shows what changed(tile) accepts."""
        keys = [*self.keys_to(square), "Return"]
        self.sway.press_keys(*(word for key in keys for word in ("-k", key)))
        desktop.wait_until(lambda: changed(self.square(board, watched)), HANDLED_TIMEOUT, what)

    def lay_fleet(self):
        for number, (anchor, arrow, _) in enumerate(fleet_plan()):
            self.enter_at(anchor, PIC_USER, arrow, lambda tile: tile != self.water_inside,
                          f"the arrows around {anchor}")
            if number + 1 < len(FLEET):
                shown = self.square(PIC_USER, arrow)
                self.enter_at(arrow, PIC_USER, arrow, lambda tile: tile != shown,
                              f"ship {number + 1} laid towards {arrow}")
            else:
                # The last ship starts the battle: the computer's board shows
                # unknown squares.
                self.enter_at(arrow, PIC_COMPUTER, (1, 1),
                              lambda tile: tile != self.water_inside, "the battle to begin")
        self.cursor = (1, 1)  # the computer's board's, which now has the focus

    def fire_until_hit(self):
        """Shots along the rows until one hits; returns once the hit's
        explosion has begun on its square."""
        unknown = self.square(PIC_COMPUTER, (1, 1))
        for square in SQUARES:
            self.enter_at(square, PIC_COMPUTER, square, lambda tile: tile != unknown,
                          f"the shot at {square} to be drawn")
            if self.square(PIC_COMPUTER, square) != self.water_inside:
                return square
        raise AssertionError("no hit on the whole board")


def main():
    game_path, assets = sys.argv[1:3]
    with Sway() as sway, GameProcess(game_path, sway.client_environment()) as game:
        window = KeyGame(sway, game, assets)
        with failure_report("sway_by_keys", sway, game, window.shot):
            view = window.view_when(lambda view: True, "the window", START_TIMEOUT)
            menu_height = content(view)[3] - CLIENT_HEIGHT
            window.client_area = check_drawn(window, menu_height, "at the start")
            window.lay_fleet()
            hit = window.fire_until_hit()
            # While the explosion holds the window, it presents each frame at
            # once, and a close request from the compositor comes in meanwhile.
            sway.command(f"[app_id={APP_ID}] kill")
            game.expect_exit(0)
    print(f"passed: the fleet laid and shots fired by keys alone, the game closed by sway "
          f"during the explosion at {hit}")


if __name__ == "__main__":
    main()
