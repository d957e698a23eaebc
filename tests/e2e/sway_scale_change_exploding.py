#!/usr/bin/env python3
"""The output's scale changed the moment a shot has reached the screen, the
game a native Wayland client of headless sway: a hit's explosion then holds
the window between its frames, and the window takes the new scale once the
explosion is over. Shots along the computer's first rows, each followed at
once by a change of scale between 1 and 2: after each, wherever sway now
puts the window, its boards are whole at the new scale in a frame drawn for
it (the maker's link, as sway_scale_redrawn.py tells it), and the game lives
on. So many shots miss every one of the computer's ship squares in about one
game in eight hundred; the other changes then come between shots only.
    sway_scale_change_exploding.py <seawrangler> <assets dir>"""
import desktop
from game_window import CLIENT_HEIGHT, CLIENT_WIDTH, HANDLED_TIMEOUT, SQUARES
from sway_scale_change import link_drawn_for
from sway_scaled import COMPUTER, OUTPUT_MODE, run_scaled

SHOTS = 30
SCALES = (2, 1)  # in turn, one a shot


def frame_drawn_for(window, scale, link_at_1, what):
    """Whether the window lies on the output, as a window that sway has just
    placed does, and shows a frame drawn for the scale there."""
    window.locate(what)
    width, height = window.sway.output_size()
    left, top = window.client
    on_output = left + CLIENT_WIDTH <= width and top + CLIENT_HEIGHT <= height
    return on_output and link_drawn_for(window, scale, link_at_1)


def play(window):
    window.wait_for_start()
    link_at_1 = window.link_label().rows
    window.lay_fleet()
    for number, square in enumerate(SQUARES[:SHOTS]):
        before = window.tiles(COMPUTER)[square]
        window.click(window.grids[COMPUTER].centre(square))
        desktop.wait_until(lambda: window.tiles(COMPUTER)[square] != before, HANDLED_TIMEOUT,
                           f"the shot at {square} to reach the screen")
        scale = SCALES[number % len(SCALES)]
        window.change_scale(scale)
        what = f"the output's scale changed to {scale} after the shot at {square}"
        desktop.wait_until(lambda: frame_drawn_for(window, scale, link_at_1, what),
                           HANDLED_TIMEOUT, f"{what}: a frame of the window drawn for it")
        window.find_grids(what)
        print(f"{what}: the boards and a frame drawn at that scale")


def main():
    run_scaled("sway_scale_change_exploding", f"mode {OUTPUT_MODE}", play)
    print(f"passed: {SHOTS} shots, each followed at once by a change of scale, and the window "
          f"drawn for each")


if __name__ == "__main__":
    main()
