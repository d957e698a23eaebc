#!/usr/bin/env python3
"""Start-up of the game window beside a bare Qt window of the same size with
the same menu bar, the toolkit's floor: the time from starting the process to
its first frame on the screen, and its resident memory just after. Runs both
in turn, a pair a run, each first every other time, under an X server and a
session bus of their own, with a desktop session's environment, at each
scale asked for (QT_SCALE_FACTOR, the screen and what is watched of it
scaled alike).
    window_startup.py <seawrangler> <seawrangler-bare-window> [runs]
                      [--scale S ...]"""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from private_desktop import PrivateDesktop, device_size

# The screen reading of the end-to-end tests.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import desktop  # noqa: E402

RUNS = 40
WARM_UP_RUNS = 2        # fill the caches of fonts and files first
SETTLE_SECONDS = 0.5    # memory is read this long after the first frame
TIMEOUT = 10
# How often the strip is looked at while a window starts: a first frame comes
# some 30 ms after the start, so the tests' 5 ms steps would blur the ratio.
POLL_SECONDS = 0.0005
# A strip at the top of the screen, at scale 1: the menu bar of either
# window, on the black root of a screen without a window manager.
STRIP = (698, 8)


class Screen:
    """The X display, and whether a window shows in the strip."""

    def __init__(self, scale):
        self.display = desktop.Display()
        self.strip = (0, 0, *device_size(STRIP, scale))
        self.black = bytes(3 * self.strip[2] * self.strip[3])

    def strip_shown(self):
        return b"".join(self.display.grab(*self.strip).rows) != self.black


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def launch(screen, program, env):
    """(ms to the first frame, resident MiB after it)"""
    started = time.perf_counter()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        desktop.wait_until(screen.strip_shown, TIMEOUT, f"{program}'s first frame",
                           POLL_SECONDS)
        first_frame = 1000 * (time.perf_counter() - started)
        time.sleep(SETTLE_SECONDS)
        memory = resident_kib(process.pid) / 1024
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait(TIMEOUT)
    desktop.wait_until(lambda: not screen.strip_shown(), TIMEOUT, "the window to go")
    return first_frame, memory


def measure(game, bare, runs, scale):
    """[(game's, bare window's measures)], a pair a run, at the scale."""
    with tempfile.TemporaryDirectory() as work:
        os.chmod(work, 0o700)
        with PrivateDesktop(work, scale) as env:
            screen = Screen(scale)
            pairs = []
            for run in range(WARM_UP_RUNS + runs):
                # In turn, so both meet the same machine, and each first every
                # other time: the second of two starts came a few ms later.
                if run % 2 == 0:
                    bare_measured = launch(screen, bare, env)
                    game_measured = launch(screen, game, env)
                else:
                    game_measured = launch(screen, game, env)
                    bare_measured = launch(screen, bare, env)
                if run >= WARM_UP_RUNS:
                    pairs.append((game_measured, bare_measured))
    return pairs


def summary(name, values, unit):
    return (f"  {name:<12} median {statistics.median(values):7.1f} {unit}"
            f"   min {min(values):7.1f}   max {max(values):7.1f}")


def report(pairs, scale):
    """Each pair's ratio is taken on its own, as both met the machine alike;
    the median of those is the figure to compare."""
    for what, index, unit in (("first frame", 0, "ms"), ("resident", 1, "MiB")):
        print(f"{what} at scale {scale} ({len(pairs)} pairs):")
        print(summary("game window", [game[index] for game, _ in pairs], unit))
        print(summary("bare window", [bare[index] for _, bare in pairs], unit))
        ratios = [game[index] / bare[index] for game, bare in pairs]
        print(f"  game / bare  median {statistics.median(ratios):.2f}"
              f"   min {min(ratios):.2f}   max {max(ratios):.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("bare")
    parser.add_argument("runs", nargs="?", type=int, default=RUNS)
    parser.add_argument("--scale", type=float, action="append",
                        help="a device pixel ratio to measure at, 1 unless given; repeatable")
    arguments = parser.parse_args()
    for scale in arguments.scale or [1]:
        report(measure(arguments.game, arguments.bare, arguments.runs, scale), f"{scale:g}")


if __name__ == "__main__":
    main()
