#!/usr/bin/env python3
"""The explosion's frames as they reach the screen, at each scale asked for
(QT_SCALE_FACTOR): the game is played under an X server and a session bus of
its own, without sound, by the real pointer at device pixels, its boards
found by their grid lines. Each shot is pressed first and timed from its
release; the square is read off the screen every fraction of a millisecond,
and each change of it is a frame that arrived. Prints, at each scale, the
median over the hits of each frame's interval after the one before.
    explosion_frames.py <seawrangler> [--scale S ...] [--hits N]"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

from private_desktop import PrivateDesktop

# The screen reading and the board finding of the end-to-end tests.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import desktop  # noqa: E402
from game_window import EXPLOSION_FRAMES, SQUARES, fleet_plan  # noqa: E402
from x_window_scaled import COMPUTER, USER, ScaledXWindow  # noqa: E402

SCALES = (1, 2, 3)
HITS = 6
TIMEOUT = 10  # seconds for the window to answer
WATCH_SECONDS = 2.0  # the nine frames take about half a second
SETTLED_SECONDS = 0.3  # after the last frame, nothing more is drawn on the square
LEFT_BUTTON = 1


class ExplosionWatch(ScaledXWindow):
    """The game's window at a scale, played for its explosions."""

    def changed(self, board, square, before, what):
        """Waits until the square shows other than before; returns it."""
        return desktop.wait_until(lambda: (now := self.square(board, square)) != before and now,
                                  TIMEOUT, what)

    def lay_fleet(self):
        for anchor, arrow, _ in fleet_plan():
            before = self.square(USER, arrow)
            self.pointer(USER, anchor, "click", LEFT_BUTTON)
            with_arrow = self.changed(USER, arrow, before, f"the arrow at {arrow}")
            self.pointer(USER, arrow, "click", LEFT_BUTTON)
            self.changed(USER, arrow, with_arrow, f"the ship laid towards {arrow}")

    def frames_of_shot(self, square):
        """[ms after the release] of each change of the square, or None when
        the shot was not taken (the game is over). The pointer's crosshair
        and the press's mark are drawn before the release, which first
        takes the mark away: the square as it was is no frame."""
        before = self.square(COMPUTER, square)
        self.pointer(COMPUTER, square)
        try:
            aimed = self.changed(COMPUTER, square, before, f"the crosshair on {square}")
        except AssertionError:
            return None  # no aiming once the game is over
        desktop.xdotool("mousedown", LEFT_BUTTON)
        shown = self.changed(COMPUTER, square, aimed, f"the press's mark on {square}")
        released = time.perf_counter()
        desktop.xdotool("mouseup", LEFT_BUTTON)
        changes, last_change = [], released
        while time.perf_counter() - released < WATCH_SECONDS:
            now_shown, now = self.square(COMPUTER, square), time.perf_counter()
            if now_shown != shown:
                shown, last_change = now_shown, now
                if shown != before:
                    changes.append(1000 * (now - released))
            elif changes and now - last_change > SETTLED_SECONDS:
                break
        return changes


def watch_hits(window, hits):
    """The changes seen in each hit until there are hits of them: a miss
    changes its square once, to water. A new game when the computer wins
    first."""
    watched = []
    while True:
        window.lay_fleet()
        for square in SQUARES:
            changes = window.frames_of_shot(square)
            if changes is None:
                break
            if len(changes) > 1:
                watched.append(changes)
                if len(watched) == hits:
                    return watched
        desktop.xdotool("key", "F2")


def measure(game, scale, hits):
    with tempfile.TemporaryDirectory() as work:
        os.chmod(work, 0o700)
        with PrivateDesktop(work, scale) as env:
            # A desktop without sound: the frames are the window's alone.
            env["PULSE_SERVER"] = f"unix:{work}/no-sound-server"
            process = subprocess.Popen([game], env=env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            try:
                return watch_hits(ExplosionWatch(scale, TIMEOUT), hits)
            finally:
                process.terminate()
                process.wait(TIMEOUT)


def report(watched, scale):
    """A hit's first frames are its explosion's; a sinking redraws the ship
    after them."""
    seen = [min(len(changes), EXPLOSION_FRAMES) for changes in watched]
    print(f"scale {scale:g}: {len(watched)} hits, frames seen of {EXPLOSION_FRAMES}: "
          + " ".join(map(str, seen)))
    print(f"  first frame after the release: median "
          f"{statistics.median(changes[0] for changes in watched):.1f} ms")
    intervals = [[later - earlier for earlier, later in
                  zip(changes[:EXPLOSION_FRAMES], changes[1:EXPLOSION_FRAMES])]
                 for changes in watched]
    medians = [statistics.median(hit[frame] for hit in intervals if frame < len(hit))
               for frame in range(max(map(len, intervals)))]
    print("  frame after frame, ms (median over the hits): "
          + " ".join(f"{median:.1f}" for median in medians))
    every = [interval for hit in intervals for interval in hit]
    print(f"  every interval: median {statistics.median(every):.1f}   min {min(every):.1f}"
          f"   max {max(every):.1f} ms")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("--scale", type=float, action="append",
                        help=f"a device pixel ratio to watch at, {SCALES} unless given; "
                             "repeatable")
    parser.add_argument("--hits", type=int, default=HITS)
    arguments = parser.parse_args()
    for scale in arguments.scale or SCALES:
        report(measure(arguments.game, scale, arguments.hits), scale)


if __name__ == "__main__":
    main()
