#!/usr/bin/env python3
"""Checks a raw recording (s16le, mono) of the null sink's monitor: counts the
100 ms windows whose RMS is clearly above silence and the longest unbroken run
of them. Exits 0 when both lie in the expected range."""
import argparse
import array
import math
import sys

WINDOW_SECONDS = 0.1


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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("recording")
    parser.add_argument("--rate", type=int, default=11025)
    parser.add_argument("--threshold", type=float, default=100.0, help="RMS in s16 units")
    parser.add_argument("--min-windows", type=int, default=0)
    parser.add_argument("--max-windows", type=int, default=0)
    parser.add_argument("--min-run", type=int, default=0, help="longest unbroken run of loud windows")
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
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
