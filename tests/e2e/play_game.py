#!/usr/bin/env python3
"""Plays one whole game as a user would, with the real pointer and keyboard,
and checks the screen after every move: the window, the five ships laid, a
shot at every square of the computer's board in turn until the game ends,
clicks that must change nothing, New Game by F2, and Quit.
    play_game.py <seawrangler> <assets dir>"""
import sys
import time

import desktop
from game_window import (CAPTION, CLIENT_HEIGHT, CLIENT_WIDTH, FLEET, FLEET_SQUARES,
                         PIC_COMPUTER, PIC_USER, SQUARES, START_TIMEOUT, GameProcess,
                         GameWindow, check, fleet_plan)
from time_scale import scaled

SOUND_TIMEOUT = scaled(5)  # the explosion's sound lasts 2135 ms


def check_window(window):
    check(desktop.window_caption(window.window) == CAPTION, "the window's caption")
    check(window.width == CLIENT_WIDTH, f"the window is {window.width} pixels wide")
    check(0 < window.menu_height < CLIENT_HEIGHT // 4,
          f"{window.height} pixels high leaves {window.menu_height} for the menu bar")
    hints = desktop.size_hints(window.window)
    for limit in ("minimum", "maximum"):
        check(f"{limit} size: {window.width} by {window.height}" in hints,
              f"the window can be resized:\n{hints}")


def colours(block):
    return {block[i:i + 3] for i in range(0, len(block), 3)}


def squares_showing(tiles, tile):
    return {square for square, shown in tiles.items() if shown == tile}


def check_all(tiles, tile, what):
    wrong = sorted(set(SQUARES) - squares_showing(tiles, tile))
    check(not wrong, f"{what}: squares {wrong} differ")


def check_placing(window, ships):
    """Water everywhere but on the ships laid so far, on both boards."""
    shot = window.grab()
    user = window.tiles(shot, PIC_USER)
    water = squares_showing(user, window.water)
    check(water == set(SQUARES) - ships,
          f"the player's board shows water on {len(water)} squares, not around {sorted(ships)}")
    check_all(window.tiles(shot, PIC_COMPUTER), window.water, "the computer's board while placing")


def place_fleet(window):
    """Lays the fleet; returns the unknown tile both boards then show."""
    ships = set()
    for number, (anchor, arrow, squares) in enumerate(fleet_plan()):
        window.lay_ship(anchor, arrow)
        if number + 1 < len(FLEET):
            ships |= squares
            check_placing(window, ships)

    shot = window.grab()
    computer = window.tiles(shot, PIC_COMPUTER)
    unknown = computer[(1, 1)]
    check(len(colours(unknown)) == 1, "the unknown tile is not one flat colour")
    check(unknown != window.water, "unknown squares look like water")
    # The flat tile fills its square exactly: none of it spills onto the grid.
    check(not colours(unknown) & colours(window.grid_ring(shot, PIC_COMPUTER, (1, 1))),
          "the board pictures are not where the window's layout puts them")
    check_all(computer, unknown, "the computer's board after the fifth ship")
    first_shot = set(SQUARES) - squares_showing(window.tiles(shot, PIC_USER), unknown)
    check(len(first_shot) <= 1, f"the player's board after the fifth ship differs on {first_shot}")
    return unknown


def fired_at(tiles, unknown, water):
    """Squares hit so far: neither unknown nor water."""
    return {square for square, shown in tiles.items() if shown not in (unknown, water)}


def boards(window):
    shot = window.grab()
    return window.tiles(shot, PIC_USER), window.tiles(shot, PIC_COMPUTER)


def fire(window, square, unknown):
    """One accepted shot and its checks; returns how many ships squares each
    side has hit: (the player's, the computer's)."""
    user_before, computer_before = boards(window)
    window.click_square(PIC_COMPUTER, square)
    user, computer = boards(window)

    check(computer[square] != unknown, f"the shot at {square} was not taken")
    moved = {s for s in SQUARES if computer[s] != computer_before[s] and s != square}
    hits_before = fired_at(computer_before, unknown, window.water)
    check(moved <= hits_before, f"the shot at {square} also changed {sorted(moved - hits_before)}")
    player_hits = len(fired_at(computer, unknown, window.water))

    answered = {s for s in SQUARES if user[s] != user_before[s]}
    expected = 0 if player_hits == FLEET_SQUARES else 1
    check(len(answered) == expected and all(user_before[s] == unknown for s in answered),
          f"after the shot at {square} the player's board changed on {sorted(answered)}")

    window.click_square(PIC_COMPUTER, square)
    check(boards(window) == (user, computer), f"a second click on {square} changed the boards")
    return player_hits, len(fired_at(user, unknown, window.water))


def play_battle(window, unknown):
    """Returns the last shot and the player's hits."""
    for square in SQUARES:
        player_hits, computer_hits = fire(window, square, unknown)
        if FLEET_SQUARES in (player_hits, computer_hits):
            return square, player_hits
    raise AssertionError("a hundred shots and the game has not ended")


def check_nothing_happens_after_the_end(window, last_shot):
    before = boards(window)
    for square in SQUARES[SQUARES.index(last_shot) + 1:][:3] + [last_shot]:
        window.click_square(PIC_COMPUTER, square)
    check(boards(window) == before, "a click after the end of the game changed the boards")


def main():
    game_path, assets = sys.argv[1:3]
    with GameProcess(game_path) as game:
        display = desktop.Display()
        window = GameWindow(display, desktop.find_window(CAPTION, START_TIMEOUT), assets)
        with desktop.screen_kept_on_failure("play_game", window.grab,
                                            lambda: "the game said:\n" + game.output()):
            check_window(window)
            check_placing(window, set())
            unknown = place_fleet(window)
            last_shot, player_hits = play_battle(window, unknown)
            won = player_hits == FLEET_SQUARES
            print(f"the game ended at shot {SQUARES.index(last_shot) + 1}, "
                  f"{'won' if won else 'lost'} by the player")
            check_nothing_happens_after_the_end(window, last_shot)
            window.press_key("F2")
            check_placing(window, set())
            if player_hits == 0:
                # The computer sank the fleet before the player hit once: a hit
                # in the fresh game, for the recording.
                window.lay_fleet()
                window.fire_until_hit()
            desktop.wait_until(lambda: desktop.sound_streams() == 0, SOUND_TIMEOUT,
                               "the last explosion's sound to end")
            window.quit_from_menu()
            game.expect_exit(0)
    print("passed: window, placing, battle, repeated clicks, game over, F2, Quit")


if __name__ == "__main__":
    started = time.monotonic()
    main()
    print(f"in {time.monotonic() - started:.1f} s")
