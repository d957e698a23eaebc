#!/usr/bin/env python3
"""The output's scale changed while the game runs, as sway_scale_change.py
plays it, and after each change a frame of the window drawn for the new
scale: Qt's own text (the maker's link) at device pixels of that scale, not
the last frame enlarged or shrunk by sway.
    sway_scale_redrawn.py <seawrangler> <assets dir>"""
import sway_scale_change

if __name__ == "__main__":
    sway_scale_change.main("sway_scale_redrawn", redrawn=True)
