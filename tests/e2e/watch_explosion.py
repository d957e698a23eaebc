#!/usr/bin/env python3
"""Watches the square of each hit while its explosion plays, a screen grab
every fraction of a millisecond, and names the frames that reached the
screen; the window holds its thread for the whole explosion, so a frame
shows only if the window pushed it out before pausing. All nine frames of
each of the first hits must be seen, in order.
    watch_explosion.py <seawrangler> <assets dir>"""
import sys
import time

import desktop
from game_window import (EXPLOSION_FRAMES, GAMES_FOR_A_HIT, PIC_COMPUTER, SQUARES, GameProcess,
                         GameWindow, explosion_steps)

HITS_TO_WATCH = 3
WATCH_SECONDS = 1.5  # the nine frames take about half a second
SETTLED_SECONDS = 0.2  # after the last frame, nothing more is drawn on the square


def watch(window, square, steps):
    """Fires at the square and follows it; returns [(frame, ms after the
    click)] for a hit, [] for a miss, None when the shot was not taken."""
    window.wait_until_handled()
    unknown = window.grab_square(PIC_COMPUTER, square)
    seen, last, last_change = [], None, time.monotonic()
    clicked = time.monotonic()
    desktop.xdotool(*desktop.click_at(*window.square_centre(PIC_COMPUTER, square)))
    while time.monotonic() - clicked < WATCH_SECONDS:
        shown = window.grab_square(PIC_COMPUTER, square)
        now = time.monotonic()
        if shown != last:
            last, last_change = shown, now
            if shown in steps:
                seen.append((steps.index(shown) + 1, round(1000 * (now - clicked))))
        exploded = seen and seen[-1][0] == EXPLOSION_FRAMES
        if now - last_change > SETTLED_SECONDS and (shown in (window.water, unknown) or exploded):
            break
    window.wait_until_handled()
    final = window.grab_square(PIC_COMPUTER, square)
    return None if final == unknown else [] if final == window.water else seen


def watch_hits(window, steps):
    """The frames seen in each of the first hits; when the computer wins
    first, and the shots are no longer taken, in a new game."""
    watched = []
    for _ in range(GAMES_FOR_A_HIT):
        for square in SQUARES:
            seen = watch(window, square, steps)
            if seen is None:
                break
            if seen:
                print(f"hit at {square}: frames seen (frame, ms after the click): {seen}")
                watched.append([frame for frame, _ in seen])
                if len(watched) == HITS_TO_WATCH:
                    return watched
        window.start_again()
    return watched


def main():
    game_path, assets = sys.argv[1:3]
    with GameProcess(game_path) as game:
        try:
            window = GameWindow.when_shown(assets)
            steps = explosion_steps(window.water, window.explosion_sheet)
            window.lay_fleet()
            watched = watch_hits(window, steps)
            window.quit_from_menu()
            game.expect_exit(0)
        except AssertionError:
            print("the game said:\n" + game.output())
            raise
    every_frame = list(range(1, EXPLOSION_FRAMES + 1))
    missed = [frames for frames in watched if frames != every_frame]
    if len(watched) < HITS_TO_WATCH or missed:
        raise AssertionError(f"not every frame reached the screen, in order: {watched}")
    print(f"all {EXPLOSION_FRAMES} frames of {len(watched)} explosions reached the screen")


if __name__ == "__main__":
    main()
