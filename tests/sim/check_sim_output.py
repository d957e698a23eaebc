#!/usr/bin/env python3
"""Runs seawrangler-sim as a script would and checks what it prints: the
summary line last and in its agreed form, the histogram before it, the
recorded figures for a seed, and usage with exit status 2 for bad options."""
import re
import subprocess
import sys

SUMMARY = re.compile(r"^games=(\d+) min=(\d+) median=(\d+) mean=(\d+\.\d{3}) p90=(\d+) max=(\d+) games_per_second=(\d+)$")
ROW = re.compile(r"^ *(\d+)(?:-(\d+))? +(\d+) +(\d+\.\d)%(?:  #+)?$")
USAGE = "usage: seawrangler-sim --games N --seed S [--histogram]\n"
# Figures recorded from the first version of the rules: a faster engine must
# play the very same games.
RECORDED = {"1": "games=200000 min=20 median=46 mean=46.064 p90=57 max=76",
            "2": "games=200000 min=19 median=46 mean=46.073 p90=57 max=79",
            "12345": "games=200000 min=20 median=46 mean=46.087 p90=57 max=75"}


def run(sim, *arguments):
    return subprocess.run([sim, *arguments], capture_output=True, text=True, timeout=120)


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def check_summary(sim):
    for seed, recorded in RECORDED.items():
        result = run(sim, "--games", "200000", "--seed", seed)
        lines = result.stdout.splitlines()
        if result.returncode != 0 or len(lines) != 1 or not SUMMARY.match(lines[0]):
            fail(f"seed {seed}: expected one summary line, got {result.stdout!r}")
        figures = lines[0].rsplit(" games_per_second=", 1)[0]
        if figures != recorded:
            fail(f"seed {seed}: {figures!r} is not the recorded {recorded!r}")


def check_histogram(sim):
    plain = run(sim, "--games", "5000", "--seed", "9").stdout.splitlines()
    result = run(sim, "--games", "5000", "--seed", "9", "--histogram")
    lines = result.stdout.splitlines()
    if result.returncode != 0 or len(lines) < 3:
        fail(f"histogram: {result.stdout!r}")
    summary = SUMMARY.match(lines[-1])
    if not summary:
        fail(f"the last line is not the summary line: {lines[-1]!r}")
    if lines[-1].rsplit(" games_per_second=", 1)[0] != plain[0].rsplit(" games_per_second=", 1)[0]:
        fail("the histogram changed the figures")
    if lines[0].split() != ["shots", "games", "%"]:
        fail(f"header: {lines[0]!r}")
    games = 0
    for line in lines[1:-1]:
        row = ROW.match(line)
        if not row:
            fail(f"not a histogram row: {line!r}")
        games += int(row.group(3))
    if games != int(summary.group(1)):
        fail(f"the rows hold {games} games, the summary {summary.group(1)}")
    first, last = ROW.match(lines[1]), ROW.match(lines[-2])
    if int(first.group(1)) > int(summary.group(2)) or int(last.group(2) or last.group(1)) < int(summary.group(6)):
        fail("the buckets do not run from min to max")


def check_usage(sim):
    for arguments in ([], ["--games", "10"], ["--games", "0", "--seed", "1"], ["--games", "10", "--seed", "x"],
                      ["--games", "10", "--seed", "1", "--histogram", "yes"], ["--bins", "5"]):
        result = run(sim, *arguments)
        if result.returncode != 2 or result.stderr != USAGE or result.stdout:
            fail(f"{arguments}: exit {result.returncode}, stderr {result.stderr!r}, stdout {result.stdout!r}")


def main():
    sim, check = sys.argv[1], sys.argv[2]
    {"summary": check_summary, "histogram": check_histogram, "usage": check_usage}[check](sim)
    print("PASS")


if __name__ == "__main__":
    main()
