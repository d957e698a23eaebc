#!/usr/bin/env python3
"""Checks a raw recording (s16le, mono) of the null sink's monitor: counts the
100 ms windows whose RMS is clearly above silence and the longest unbroken run
of them, and with --fades-out checks that every run of them ends quietly, as
the explosion does, not with a click. Exits 0 when all is as expected."""
import argparse
import array
import math
import sys

WINDOW_SECONDS = 0.1
FADED = 4  # how many times quieter than its loudest a faded-out run ends


def window_levels(samples, rate):
    size = int(rate * WINDOW_SECONDS)
    for start in range(0, len(samples) - size + 1, size):
        window = samples[start:start + size]
        yield math.sqrt(sum(s * s for s in window) / size)


def loud_runs(levels, threshold):
    loud = [level > threshold for level in levels]
    count, longest, run = sum(loud), 0, 0
    for is_loud in loud:
        run = run + 1 if is_loud else 0
        longest = max(longest, run)
    return count, longest


def loud_run_ends(levels, threshold):
    """For each run of loud windows: its loudest window's level and its last's."""
    loudest = None
    for level, after in zip(levels, [*levels[1:], 0.0]):
        if level > threshold:
            loudest = max(loudest or 0.0, level)
            if after <= threshold:
                yield loudest, level
                loudest = None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("recording")
    parser.add_argument("--rate", type=int, default=11025)
    parser.add_argument("--threshold", type=float, default=100.0, help="RMS in s16 units")
    parser.add_argument("--min-windows", type=int, default=0)
    parser.add_argument("--max-windows", type=int, default=0)
    parser.add_argument("--min-run", type=int, default=0, help="longest unbroken run of loud windows")
    parser.add_argument("--fades-out", action="store_true",
                        help=f"each run ends at most 1/{FADED} as loud as its loudest window")
    args = parser.parse_args()

    samples = array.array("h")
    with open(args.recording, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder == "big":
        samples.byteswap()

    levels = list(window_levels(samples, args.rate))
    count, longest = loud_runs(levels, args.threshold)
    peak = max((abs(s) for s in samples), default=0)
    print(f"{len(levels)} windows recorded, {count} loud, longest run {longest}, peak {peak}")
    print("window RMS:", " ".join(f"{level:.0f}" for level in levels))
    ok = args.min_windows <= count <= args.max_windows and longest >= args.min_run
    if args.fades_out:
        for loudest, last in loud_run_ends(levels, args.threshold):
            if last * FADED > loudest:
                print(f"a sound ends at {last:.0f}, its loudest being {loudest:.0f}: a click")
                ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
