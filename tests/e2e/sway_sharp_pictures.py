#!/usr/bin/env python3
"""The game's pictures drawn for the device pixels of headless sway's output
at scale 2, not enlarged from scale 1: in the board letters and numbers and
a square of water of both boards, and in the message panel's first line,
some 2 x 2 cell of device pixels, counted from the picture's first, holds
more than one colour. Qt's own text, the maker's link, shows that the check
tells sharp text where there is some.
    sway_sharp_pictures.py <seawrangler> <assets dir>"""
from device_pixels import enlarged
from game_window import check
from sway_scaled import COMPUTER, OUTPUT_MODE, USER, run_scaled

SCALE = 2
# The message panel in the client area, and the frame Qt draws inside it:
# the picture lies within, its first line of text at the top.
MESSAGE_PANEL = (38, 305, 610, 57)
PANEL_FRAME = 2
FIRST_LINE_HEIGHT = 20


# A square that shows water on either board as the game starts.
WATER_SQUARE = (5, 5)


def drawn_areas(window):
    """{what: (left, top, width, height)} of each strip of the pictures'
    text, and of a square of water, at device pixels of the output."""
    areas = {}
    for board, name in ((USER, "the player's board"), (COMPUTER, "the computer's board")):
        grid = window.grids[board]
        areas[f"{name}'s letters"] = grid.letter_band()
        areas[f"{name}'s numbers"] = grid.number_band()
        areas[f"{name}'s water"] = grid.square(WATER_SQUARE)
    left, top, width, _ = MESSAGE_PANEL
    areas["the message panel's first line"] = tuple(SCALE * length for length in (
        window.client[0] + left + PANEL_FRAME, window.client[1] + top + PANEL_FRAME,
        width - 2 * PANEL_FRAME, FIRST_LINE_HEIGHT))
    return areas


def play(window):
    window.wait_for_start()
    check(window.scale == SCALE, f"the output's scale is {window.scale}, not {SCALE}")
    check(window.link_drawn_fine(),
          "even Qt's own text, the maker's link, looks enlarged: the check cannot tell here")
    shot = window.shot()
    blocky = [what for what, area in drawn_areas(window).items()
              if enlarged(shot, area, SCALE)]
    check(not blocky, f"at scale {SCALE} nothing finer than {SCALE} x {SCALE} blocks in "
                      + ", ".join(blocky))


def main():
    run_scaled("sway_sharp_pictures", f"mode {OUTPUT_MODE} scale {SCALE}", play)
    print(f"passed: the pictures drawn at the device pixels of scale {SCALE}")


if __name__ == "__main__":
    main()
