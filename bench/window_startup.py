#!/usr/bin/env python3
"""Start-up of the game window beside a bare Qt window of the same size with
the same menu bar, the toolkit's floor: the time from starting the process to
its first frame on the screen, and its resident memory just after. Runs both
in turn, each first every other time, under an X server and a session bus of
their own, with a desktop session's environment: the game asks the bus its
questions while it starts.
    window_startup.py <seawrangler> <seawrangler-bare-window> [runs]"""
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# The screen reading of the end-to-end tests.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import desktop  # noqa: E402

RUNS = 15
WARM_UP_RUNS = 2        # fill the caches of fonts and files first
SETTLE_SECONDS = 0.5    # memory is read this long after the first frame
TIMEOUT = 10
# A strip at the top of the screen: the menu bar of either window, on the
# black root of a screen without a window manager.
STRIP = (0, 0, 698, 8)
BLACK = bytes(3 * STRIP[2] * STRIP[3])


def start_x_server(work):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-br", "-nolisten", "tcp",
                               "-screen", "0", "1024x768x24"], pass_fds=[write_end],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        number = display.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    return server, {
        "PATH": os.environ["PATH"], "HOME": work, "XDG_RUNTIME_DIR": work, "LANG": "C.UTF-8",
        "XDG_SESSION_TYPE": "x11", "DISPLAY": f":{number}",
    }


def start_session_bus(env):
    read_end, write_end = os.pipe()
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            f"--print-address={write_end}"], pass_fds=[write_end], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as address:
        env["DBUS_SESSION_BUS_ADDRESS"] = address.readline().strip()
    if not env["DBUS_SESSION_BUS_ADDRESS"]:
        raise RuntimeError("dbus-daemon did not start")
    return bus


def strip_shown(display):
    return b"".join(display.grab(*STRIP).rows) != BLACK


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def launch(display, program, env):
    """(ms to the first frame, resident MiB after it)"""
    started = time.perf_counter()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        desktop.wait_until(lambda: strip_shown(display), TIMEOUT, f"{program}'s first frame")
        first_frame = 1000 * (time.perf_counter() - started)
        time.sleep(SETTLE_SECONDS)
        memory = resident_kib(process.pid) / 1024
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait(TIMEOUT)
    desktop.wait_until(lambda: not strip_shown(display), TIMEOUT, "the window to go")
    return first_frame, memory


def summary(name, values, unit):
    return (f"  {name:<12} median {statistics.median(values):7.1f} {unit}"
            f"   min {min(values):7.1f}   max {max(values):7.1f}")


def main():
    game, bare = sys.argv[1:3]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else RUNS
    with tempfile.TemporaryDirectory() as work:
        os.chmod(work, 0o700)
        server, env = start_x_server(work)
        bus = start_session_bus(env)
        os.environ["DISPLAY"] = env["DISPLAY"]
        try:
            display = desktop.Display()
            results = {game: [], bare: []}
            for run in range(WARM_UP_RUNS + runs):
                # In turn, so both meet the same machine, and each first every
                # other time: the second of two starts came a few ms later.
                for program in (bare, game) if run % 2 == 0 else (game, bare):
                    measured = launch(display, program, env)
                    if run >= WARM_UP_RUNS:
                        results[program].append(measured)
        finally:
            for process in (bus, server):
                process.terminate()
                process.wait()

    names = {game: "game window", bare: "bare window"}
    for what, index, unit in (("first frame", 0, "ms"), ("resident", 1, "MiB")):
        print(f"{what} ({runs} runs each):")
        for program in (game, bare):
            print(summary(names[program], [m[index] for m in results[program]], unit))
        ratio = (statistics.median(m[index] for m in results[game])
                 / statistics.median(m[index] for m in results[bare]))
        print(f"  game / bare  {ratio:.2f}")


if __name__ == "__main__":
    main()
