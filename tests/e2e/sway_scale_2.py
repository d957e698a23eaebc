#!/usr/bin/env python3
"""The game as a native Wayland client of headless sway whose output has
scale 2: the window keeps its logical size, and grim's shot at the output's
device pixels shows both boards at that scale, each where the window's place
puts it, every grid line two device pixels thick and squares that differ by
one device pixel at most. Then a fleet laid by clicks at the squares' drawn
centres, and shots at the computer's squares by clicks at a centre or at the
first or last device pixel inside a square: each changes the square drawn
under the pointer, and no other.
    sway_scale_2.py <seawrangler> <assets dir>"""
from game_window import CLIENT_HEIGHT, CLIENT_WIDTH, check
from sway_fullscreen import content
from sway_scaled import COMPUTER, OUTPUT_MODE, run_scaled

SCALE = 2
# Where in a square (left, top, width, height) a click aims.
AIMS = {
    "centre": lambda left, top, width, height: (left + width // 2, top + height // 2),
    "first pixel": lambda left, top, width, height: (left, top),
    "last pixel": lambda left, top, width, height: (left + width - 1, top + height - 1),
}
# The corners of the board and squares around its middle, each aimed at in
# one of the ways; fewer shots than the computer needs to win.
SHOTS = (
    ((1, 1), "first pixel"), ((10, 1), "last pixel"), ((1, 10), "last pixel"),
    ((10, 10), "first pixel"), ((5, 5), "centre"), ((6, 5), "first pixel"),
    ((5, 6), "last pixel"), ((6, 6), "centre"), ((3, 8), "first pixel"), ((8, 3), "last pixel"),
)


def play(window):
    window.wait_for_start()
    check(window.scale == SCALE, f"the output's scale is {window.scale}, not {SCALE}")
    size = content(window.view_when(lambda view: True, "the window"))[2:]
    check(size[0] == CLIENT_WIDTH and 0 < size[1] - CLIENT_HEIGHT < CLIENT_HEIGHT // 4,
          f"the window's logical size is {size}, not the game's at scale 1")
    window.lay_fleet()
    for square, aim in SHOTS:
        point = AIMS[aim](*window.grids[COMPUTER].square(square))
        window.fire(square, point)
        print(f"a click at the {aim} of {square}, device pixel {point}, shot at it")


def main():
    run_scaled("sway_scale_2", f"mode {OUTPUT_MODE} scale {SCALE}", play)
    print(f"passed: the boards at scale {SCALE}, the fleet laid and {len(SHOTS)} shots fired "
          f"by clicks on the squares drawn")


if __name__ == "__main__":
    main()
