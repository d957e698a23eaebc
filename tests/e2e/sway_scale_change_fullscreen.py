#!/usr/bin/env python3
"""The output's scale changed while the game runs full screen, a native
Wayland client of headless sway: from 1 to 2 and back to 1. After each
change the window is still full screen over the whole output, both boards
drawn for the new scale in its middle, in a frame drawn for that scale (the
maker's link, as sway_scale_redrawn.py tells it). Asked to float again at
the end, the window takes back the size it had before it went full screen.
    sway_scale_change_fullscreen.py <seawrangler> <assets dir>"""
import desktop
from game_window import CLIENT_HEIGHT, HANDLED_TIMEOUT, check
from sway_fullscreen import APP_ID, content
from sway_scale_change import link_drawn_for
from sway_scaled import OUTPUT_MODE, run_scaled

SCALES = (2, 1)


def play(window):
    window.wait_for_start()
    link_at_1 = window.link_label().rows
    floating = content(window.view_when(lambda view: True, "the window"))[2:]
    menu_height = floating[1] - CLIENT_HEIGHT
    window.sway.command(f"[app_id={APP_ID}] fullscreen enable")
    window.view_when(lambda view: view["fullscreen_mode"] == 1, "full screen")
    window.find_grids("full screen", menu_height=menu_height)
    for scale in SCALES:
        window.change_scale(scale)
        what = f"full screen, the output's scale changed to {scale}"
        window.view_when(lambda view: view["fullscreen_mode"] == 1 and
                         content(view)[2:] == window.sway.output_size(), what)
        window.find_grids(what, menu_height=menu_height)
        check(window.scale == scale, f"{what}: sway has it at {window.scale}")
        desktop.wait_until(lambda: link_drawn_for(window, scale, link_at_1),
                           HANDLED_TIMEOUT, f"{what}: a frame of the window drawn for it")
        print(f"{what}: the boards at that scale over the whole output")
    window.sway.command(f"[app_id={APP_ID}] fullscreen disable")
    window.view_when(lambda view: view["fullscreen_mode"] == 0, "floating again")
    desktop.wait_until(lambda: content(window.view_when(lambda view: True, "floating"))[2:]
                       == floating, HANDLED_TIMEOUT, f"floating again at {floating}")
    window.find_grids("floating again")


def main():
    run_scaled("sway_scale_change_fullscreen", f"mode {OUTPUT_MODE}", play)
    print("passed: full screen, the scale changed from 1 to 2 and back, the window stayed "
          "full screen, drawn at each, and floated again at its own size")


if __name__ == "__main__":
    main()
