#!/usr/bin/env python3
"""Starts the game while a bus of the desktop is stopped (SIGSTOP): the
session bus; the accessibility bus that AT_SPI_BUS_ADDRESS names; the
accessibility bus that the session bus names, the variable not set; and the
service on the session bus that starts that bus and names it. Each time the
window must appear within 3 s and play, and stderr must say in one line
which bus the game goes without; the link's opener is still given the
session bus's address as the desktop gave it. SIGTERM, SIGINT and SIGHUP
end the game at once: sent while it still waits for the stopped bus's
answer, before its event loop runs, each ends it as the signal ends a
process by default; sent once the window plays, each quits it with status 0.
    buses_hung_at_start.py <seawrangler> <work dir> <assets dir>"""
import os
import signal
import sys
import tempfile
import time

import desktop
from desktop_buses import accessibility_bus, parent_of, session_bus_pid, stopped
from game_window import CAPTION, GameProcess, GameWindow, check
from open_link import StandIn
from time_scale import scaled

WINDOW_TIMEOUT = scaled(3)
SIGNAL_EXIT_TIMEOUT = scaled(1)
# Half the time the game gives a bus to answer: it is still waiting then.
WHILE_WAITING_FOR_THE_BUS = 0.25
SESSION_SIGNALS = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)


def said_once(game, bus):
    lines = [line for line in game.output().splitlines() if bus in line]
    check(len(lines) == 1, f"{len(lines)} lines name {bus}:\n{game.output()}")
    return lines[0]


def signal_before_the_loop(game_path, environment, signal_number):
    with GameProcess(game_path, environment) as game:
        time.sleep(WHILE_WAITING_FOR_THE_BUS)
        check(game.status() is None, f"the game ended by itself:\n{game.output()}")
        os.kill(game.pid, signal_number)
        game.expect_exit(-signal_number, SIGNAL_EXIT_TIMEOUT)


def signal_while_playing(game_path, assets, environment, signal_number, bus):
    """How long the window took to appear, and what the game said."""
    with GameProcess(game_path, environment) as game:
        try:
            started = time.monotonic()
            window = desktop.find_window(CAPTION, WINDOW_TIMEOUT)
            shown_after = time.monotonic() - started
            GameWindow(desktop.Display(), window, assets).lay_ship((1, 1), (2, 1))
            os.kill(game.pid, signal_number)
            game.expect_exit(0, SIGNAL_EXIT_TIMEOUT)
            return shown_after, said_once(game, bus)
        except AssertionError:
            print(f"the game said:\n{game.output()}")
            raise


def opener_gets_the_desktops_address(game_path, assets, programs):
    given = os.path.join(programs, "bus-address")
    stand_in = StandIn(programs, f'printf %s "$DBUS_SESSION_BUS_ADDRESS" > "{given}"')
    with GameProcess(game_path, {"PATH": programs}) as game:
        window = GameWindow(desktop.Display(), desktop.find_window(CAPTION, WINDOW_TIMEOUT), assets)
        window.click_link()
        _, opener_pid = stand_in.wait_until_started()
        desktop.wait_until(lambda: not os.path.exists(f"/proc/{opener_pid}"), WINDOW_TIMEOUT,
                           "the opener to end")
        with open(given) as address:
            check(address.read() == os.environ["DBUS_SESSION_BUS_ADDRESS"],
                  "the opener was not given the desktop's session bus")
        window.quit_from_menu()
        game.expect_exit(0)


def main():
    game_path, work, assets = sys.argv[1:4]
    # Asked for while the session bus still answers.
    accessibility_address, accessibility_pid = accessibility_bus()
    # How the game names the bus it goes without, which bus, and the
    # environment that names it.
    cases = (("the session bus (DBUS_SESSION_BUS_ADDRESS)", session_bus_pid(work), {}),
             ("the accessibility bus (AT_SPI_BUS_ADDRESS)", accessibility_pid,
              {"AT_SPI_BUS_ADDRESS": accessibility_address}),
             ("the accessibility bus that the session bus names", accessibility_pid, {}),
             ("the session bus's accessibility service", parent_of(accessibility_pid), {}))
    for bus, bus_pid, environment in cases:
        with stopped(bus_pid):
            for signal_number in SESSION_SIGNALS:
                name = signal.Signals(signal_number).name
                signal_before_the_loop(game_path, environment, signal_number)
                print(f"{bus} stopped: {name} while the game waited for it ended the game as"
                      " by default")
                shown_after, said = signal_while_playing(game_path, assets, environment,
                                                         signal_number, bus)
                print(f"{bus} stopped: the window came after {shown_after:.2f} s and played;"
                      f" {name} quit it with status 0")
            if bus_pid == session_bus_pid(work):
                with tempfile.TemporaryDirectory() as programs:
                    opener_gets_the_desktops_address(game_path, assets, programs)
                print("the link's opener was given the desktop's session bus")
        print(f"the game said: {said!r}")


if __name__ == "__main__":
    main()
