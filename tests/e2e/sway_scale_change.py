#!/usr/bin/env python3
"""The output's scale changed while the game runs, a native Wayland client
of headless sway: from 1 to 2 and back to 1. After each change, with no
restart, grim's shot at the output's device pixels shows both boards at the
new scale, every grid line as thick as the scale and squares that differ by
one device pixel at most, and a click at a square's drawn centre shoots at
that square. The fleet is laid by clicks at the start.
    sway_scale_change.py <seawrangler> <assets dir>"""
import desktop
from game_window import HANDLED_TIMEOUT, check
from sway_fullscreen import APP_ID
from sway_scaled import OUTPUT_MODE, run_scaled

# The scale the output is given, and the square shot at after it.
CHANGES = ((2, (4, 7)), (1, (7, 4)))
FIRST_SHOT = (1, 1)


def link_drawn_for(window, scale, link_at_1):
    """Whether the window's last frame was drawn for the scale, told by the
    maker's link, text that Qt draws at device pixels and that never
    changes: at 1 as it was at the start, at 2 finer than its pixels
    doubled. The grid looks the same when sway enlarges or shrinks a frame
    drawn for the other scale."""
    if scale == 1:
        return window.link_label().rows == link_at_1
    return window.link_drawn_fine()


def play(window, redrawn):
    """redrawn: whether to wait, after each change, until the window has
    drawn a frame for the new scale."""
    window.wait_for_start()
    check(window.scale == 1, f"the output's scale is {window.scale} at the start, not 1")
    # Sway keeps a floating window where it lies when the scale shrinks the
    # output's logical size; from its top left corner the window fits both.
    window.sway.command(f"[app_id={APP_ID}] move position 0 0")
    window.find_grids("moved to the output's corner")
    link_at_1 = window.link_label().rows
    window.lay_fleet()
    window.fire(FIRST_SHOT)
    for scale, square in CHANGES:
        window.change_scale(scale)
        what = f"the output's scale changed to {scale}"
        window.find_grids(what)
        check(window.scale == scale, f"{what}: sway has it at {window.scale}")
        if redrawn:
            desktop.wait_until(lambda: link_drawn_for(window, scale, link_at_1),
                               HANDLED_TIMEOUT, f"{what}: a frame of the window drawn for it")
        window.fire(square)
        print(f"{what}: the boards at that scale, and a shot at {square} by a click")


def main(scenario="sway_scale_change", redrawn=False):
    """scenario: the test's name, whose failure the screen is kept for."""
    run_scaled(scenario, f"mode {OUTPUT_MODE}", lambda window: play(window, redrawn))
    print("passed: the scale changed from 1 to 2 and back, the game lived on and its boards "
          "showed at each")


if __name__ == "__main__":
    main()
