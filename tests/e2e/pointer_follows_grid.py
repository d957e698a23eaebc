#!/usr/bin/env python3
"""The pointer at every device pixel across a row and down a column of the
player's board, at a scale (QT_SCALE_FACTOR) under the X server, where X's
pixels are the device pixels: the position label names the square drawn
under it, each square as the label named it with the pointer at its drawn
centre. Before each pixel the pointer goes to a square off both lines, so
the label must change to name the pixel's square.
    pointer_follows_grid.py <seawrangler> <assets dir> <scale>"""
import sys

import desktop
from game_window import HANDLED_TIMEOUT, SIDE, GameProcess, check, next_label
from time_scale import scaled
from x_window_scaled import USER, ScaledXWindow

# The row and the column swept, through the middle of the board, and the
# square that lies on neither.
ROW = COLUMN = SIDE // 2
AWAY = (1, SIDE)
PIXEL_TIMEOUT = scaled(1)  # seconds for the label to follow one move


def learn_labels(window, squares):
    """{square: the label naming it}, the pointer at each square's centre in
    turn, once the label has changed from the one before and holds."""
    labels, shown = {}, window.position_label()
    for square in squares:
        window.pointer(USER, square)
        shown = next_label(window.position_label, shown, f"the position label to name {square}")
        labels[square] = shown
    return labels


def square_pixels(grid, square, across):
    """The device pixels of the square along the line through its centre."""
    left, top, width, height = grid.square(square)
    x, y = grid.centre(square)
    return ([(column, y) for column in range(left, left + width)] if across
            else [(x, row) for row in range(top, top + height)])


def misnamed(window, line, across):
    """The device pixels of the line's squares whose label names another
    square: [(square, device pixel, the square named or None)]."""
    labels = learn_labels(window, (*line, AWAY))
    wrong = []
    for square in line:
        for pixel in square_pixels(window.grids[USER], square, across):
            window.pointer(USER, AWAY)
            desktop.wait_until(lambda: window.position_label() == labels[AWAY], HANDLED_TIMEOUT,
                               f"the position label to name {AWAY}")
            window.point(pixel)
            try:
                desktop.wait_until(lambda: window.position_label() == labels[square],
                                   PIXEL_TIMEOUT, "the label")
            except AssertionError:
                shown = window.position_label()
                wrong.append((square, pixel, next((other for other, label in labels.items()
                                                   if label == shown), None)))
    return wrong


def main():
    game_path, _, scale = sys.argv[1:4]
    with GameProcess(game_path, {"QT_SCALE_FACTOR": scale}) as game:
        try:
            window = ScaledXWindow(float(scale))
            row = [(x, ROW) for x in range(1, SIDE + 1)]
            column = [(COLUMN, y) for y in range(1, SIDE + 1)]
            wrong = misnamed(window, row, across=True) + misnamed(window, column, across=False)
            check(not wrong, f"at scale {scale} the label named another square than the one "
                             f"drawn under the pointer, at (square, device pixel, named): {wrong}")
        except AssertionError:
            print("the game said:\n" + game.output())
            raise
    print(f"passed: at scale {scale} every device pixel of a row and a column named its square")


if __name__ == "__main__":
    main()
