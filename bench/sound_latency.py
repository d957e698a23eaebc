#!/usr/bin/env python3
"""The time from a hit to the sound's first sample on the server's monitor,
beside paplay of the same file started at a known moment on the same server:
paplay, then a hit, then paplay again, each alone, while the monitor is
recorded. The recording's clock is the server's, not the monotonic clock, so
only the difference is measured: how much later the game's sound starts than
paplay's would, hit for hit. Run by sound_latency.sh, which starts the server.
    sound_latency.py <seawrangler-sound-hits> <wave file> <monitor> <hits> <server name>"""
import array
import statistics
import subprocess
import sys
import tempfile
import time

RATE = 48000
LOUD = 300            # of 32768: above the silence a null sink's monitor gives
QUIET_BEFORE = 0.5    # seconds of silence that come before every start
# Seconds given to each sound, 2135 ms long, with the quiet after it: the
# game's sound may start well over a second late.
HIT_SPAN = 4.5
AFTER_PAPLAY = 1.0    # paplay ends once its sound has been played
RECORDING_STARTS = 10  # seconds at most for the monitor's first samples


def wait_for_size(path, size, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        with open(path, "rb") as file:
            if len(file.read()) >= size:
                return
        time.sleep(0.01)
    raise RuntimeError(f"the recording did not reach {size} bytes")


def starts(samples):
    """The sample index of every start of a sound after a quiet spell."""
    found, quiet, needed = [], 0, int(QUIET_BEFORE * RATE)
    for index, sample in enumerate(samples):
        if abs(sample) > LOUD:
            if quiet >= needed:
                found.append(index)
            quiet = 0
        else:
            quiet += 1
    return found


def paplay_at(wave):
    started = time.monotonic_ns()
    subprocess.run(["paplay", wave], check=True)
    return started


def hit_at(game):
    game.stdin.write("hit\n")
    game.stdin.flush()
    moment = int(game.stdout.readline())
    time.sleep(HIT_SPAN)
    return moment


def main():
    hits_program, wave, monitor, hits, server = sys.argv[1:6]
    hits = int(hits)
    with tempfile.NamedTemporaryFile(suffix=".raw") as recording:
        # At the server's own latency: a recorder that asked for a short one
        # would hurry the sink along, which a desktop's sink is not.
        parec = subprocess.Popen(["parec", "-d", monitor, "--raw", "--format=s16le",
                                  "--channels=1", f"--rate={RATE}"],
                                 stdout=recording)
        game = subprocess.Popen([hits_program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                text=True)
        try:
            wait_for_size(recording.name, 1, RECORDING_STARTS)
            time.sleep(QUIET_BEFORE)
            hit_at(game)  # loads the sound module and connects: not timed
            moments = []
            for _ in range(hits):
                yardstick = paplay_at(wave)
                time.sleep(AFTER_PAPLAY)
                moments += [yardstick, hit_at(game)]
            game.stdin.close()
            game.wait()
            time.sleep(QUIET_BEFORE)
        finally:
            parec.terminate()
            parec.wait()
            if game.poll() is None:
                game.kill()
        samples = array.array("h", open(recording.name, "rb").read())
    found = starts(samples)[1:]  # the first is the untimed hit
    if len(found) != len(moments):
        raise RuntimeError(f"{len(found)} sounds recorded, not {len(moments)}")
    later_ms = []
    for pair in range(hits):
        (paplay_moment, hit_moment) = moments[2 * pair:2 * pair + 2]
        (paplay_start, hit_start) = found[2 * pair:2 * pair + 2]
        heard_apart = (hit_start - paplay_start) / RATE
        started_apart = (hit_moment - paplay_moment) / 1e9
        later_ms.append(1000 * (heard_apart - started_apart))
    later_ms.sort()
    print(f"{server}: the game's sound starts {statistics.median(later_ms):+.1f} ms after "
          f"paplay's (median of {hits} hits; from {later_ms[0]:+.1f} to {later_ms[-1]:+.1f} ms)")


if __name__ == "__main__":
    main()
