#!/usr/bin/env python3
"""The game as a native Wayland client of sway, headless, on an output at
scale 2. On a screen shot that grim takes at the output's pixels, every grid
line across both boards is two pixels thick with squares of 48 between, and
neither the letters and numbers nor the water are pixels enlarged into blocks
of 2 x 2: they are drawn for the pixels they are on. Sway's close request then
ends it with status 0. (A change of the output's scale while the game runs
does not reach the window's buffers under Qt 6.4: the window keeps the scale
it started at, and the compositor enlarges it.)
    sway_scale.py <seawrangler> [<assets dir>, not needed]"""
import os
import sys
import time

import desktop
from game_window import (CLIENT_HEIGHT, CLIENT_WIDTH, HANDLED_TIMEOUT, PIC_COMPUTER, PIC_USER,
                         PITCH, SIDE, START_TIMEOUT, TILE, GameProcess, check)
from wayland_compositor import Sway, failure_report
from wayland_window import expected_client_area

APP_ID = "example.vostramere.Seawrangler"  # the desktop entry's name
BOARD = PITCH * (SIDE + 1)                  # a board's pixels, frame included
SCALE = 2
# An output on which the window fits at SCALE, with room to spare.
OUTPUT_PIXELS = "1600x1200"
LINE = (0, 0, 0)  # the colour of the frame and the grid lines
# How far from where the window's place puts it a board is looked for: the
# menu bar's height may round otherwise at another scale.
SEARCH = 2 * PITCH


def content(view):
    """What sway gives the window, in the output's logical pixels."""
    box, inner = view["rect"], view["window_rect"]
    return box["x"] + inner["x"], box["y"] + inner["y"], inner["width"], inner["height"]


def runs_across(shot, y, x_from, x_to):
    """The runs of the lines' colour on row y, and the lengths between them."""
    lines, between, since = [], [], None
    for x in range(x_from, x_to):
        if shot.pixel(x, y) != LINE:
            if since is not None:
                since += 1
            continue
        if x > x_from and shot.pixel(x - 1, y) == LINE:
            lines[-1] += 1
            continue
        if since:
            between.append(since)
        lines.append(1)
        since = 0
    return lines, between


def frame_at(shot, expected):
    """The top left of a board near expected, a point of the shot: the first
    row from SEARCH above it, and the first place in that row near it, where
    a run of the lines' colour as long as the board starts, its frame's top."""
    frame_line = bytes(LINE) * (SCALE * BOARD)
    for y in range(max(0, expected[1] - SEARCH), min(shot.height, expected[1] + SEARCH)):
        start = max(0, expected[0] - SEARCH)
        at = shot.rows[y].find(frame_line, 3 * start, 3 * (expected[0] + SEARCH + SCALE * BOARD))
        if at >= 0 and at % 3 == 0:
            return at // 3, y
    return None


def enlarged(shot, x, y, width, height):
    """Whether every block of SCALE x SCALE of the rectangle holds one
    colour, as a picture enlarged pixel by pixel does."""
    for top in range(y, y + height, SCALE):
        for left in range(x, x + width, SCALE):
            block = {shot.pixel(left + dx, top + dy) for dx in range(SCALE) for dy in range(SCALE)}
            if len(block) > 1:
                return False
    return True


def output_name(sway):
    return sway.message(kind="get_outputs")[0]["name"]


class ScaledOutput:
    def __init__(self, sway, game):
        self.sway, self.game = sway, game

    def view(self, timeout=HANDLED_TIMEOUT):
        def found():
            status = self.game.status()
            check(status is None, f"the game ended with status {status}; it said:\n"
                                  f"{self.game.output()}")
            views = [node for node in self.sway.views() if node.get("app_id") == APP_ID]
            return views[0] if views else None
        return desktop.wait_until(found, timeout, "the game's window")

    def shot(self, scale=1):
        width, height = self.sway.output_size()
        return self.sway.grab(0, 0, width, height, scale)

    def client_area_at_scale(self, menu_height):
        """The client area's top left in the output's pixels at SCALE."""
        left, top = expected_client_area(content(self.view()), menu_height)
        return SCALE * left, SCALE * top

    def boards_at(self, shot, area):
        """The top left of each board in the shot, or None."""
        found = [frame_at(shot, (area[0] + SCALE * board[0], area[1] + SCALE * board[1]))
                 for board in (PIC_USER, PIC_COMPUTER)]
        return None if None in found else found

    @staticmethod
    def lines_drawn_for_scale(shot, boards):
        """Whether a row through the middle of each board's fifth row of
        squares crosses ten lines SCALE thick, squares of SCALE * TILE apart."""
        for left, top in boards:
            y = top + SCALE * (5 * PITCH + TILE // 2)
            lines, between = runs_across(shot, y, left + SCALE * (PITCH + TILE // 2),
                                         left + SCALE * (BOARD + 1))
            if lines != [SCALE] * SIDE or between != [SCALE * TILE] * (SIDE - 1):
                return False
        return True

    def check_drawn_for_scale(self, menu_height):
        shot = area = boards = None

        def drawn():
            nonlocal shot, area, boards
            area = self.client_area_at_scale(menu_height)
            shot = self.shot(SCALE)
            boards = self.boards_at(shot, area)
            return boards and self.lines_drawn_for_scale(shot, boards)
        try:
            try:
                desktop.wait_until(drawn, HANDLED_TIMEOUT, f"the grid drawn for scale {SCALE}")
            except AssertionError:
                raise AssertionError(f"at scale {SCALE} no boards near {area} whose grid lines "
                                     "are all equally thick with even squares") from None
            self.check_not_enlarged(shot, boards)
        except AssertionError as failure:
            path = os.path.abspath(f"sway_scale-at-{SCALE}-failure.png")
            shot.save(path)
            raise AssertionError(f"{failure}; the screen at that scale is in {path}") from None

    @staticmethod
    def check_not_enlarged(shot, boards):
        """Each label and each square of water is drawn for the device's
        pixels, not enlarged from the picture's."""
        for board, (left, top) in zip(("the player's", "the computer's"), boards):
            for i in range(1, SIDE + 1):
                band = SCALE * (PITCH * i), SCALE  # a letter's square, off the frame
                check(not enlarged(shot, left + band[0], top + band[1], SCALE * TILE,
                                   SCALE * (TILE - 1)),
                      f"letter {i} of {board} board is enlarged")
                check(not enlarged(shot, left + band[1], top + band[0], SCALE * (TILE - 1),
                                   SCALE * TILE),
                      f"number {i} of {board} board is enlarged")
            square = SCALE * PITCH * 5  # E5's top left, from the board's
            check(not enlarged(shot, left + square, top + square, SCALE * TILE, SCALE * TILE),
                  f"the water of {board} board is enlarged")


def play(window):
    view = window.view(START_TIMEOUT)
    size = content(view)[2:]
    menu_height = size[1] - CLIENT_HEIGHT
    check(size[0] == CLIENT_WIDTH and 0 < menu_height < CLIENT_HEIGHT // 4,
          f"the window opens at {size}")
    window.check_drawn_for_scale(menu_height)


def main():
    game_path = sys.argv[1]
    with Sway() as sway:
        output = output_name(sway)
        sway.command(f"output {output} resolution {OUTPUT_PIXELS}")
        sway.command(f"output {output} scale {SCALE}")
        with GameProcess(game_path, sway.client_environment()) as game:
            window = ScaledOutput(sway, game)
            with failure_report("sway_scale", sway, game, window.shot):
                play(window)
                sway.command(f"[app_id={APP_ID}] kill")
                game.expect_exit(0)
    print(f"passed: the boards drawn for scale {SCALE}, the close request")


if __name__ == "__main__":
    started = time.monotonic()
    main()
    print(f"in {time.monotonic() - started:.1f} s")
