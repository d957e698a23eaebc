#!/usr/bin/env python3
"""Reads the game as a screen reader does, over AT-SPI: the window's tree,
the boards as tables of named squares with their headers, the panel's text
and the link; then plays a whole game by keys alone and checks the events a
screen reader hears: the cursor's square focused, and after every shot the
news shown on the notification, its result and the computer's answer, to
the win or the loss.
    read_by_keys.py <seawrangler> <work dir>"""
import re
import sys

import pyatspi
from gi.repository import GLib

import desktop
import screen_reader as sr
from game_window import CAPTION, START_TIMEOUT, GameProcess, check

LABELS = ("Huidige Positie:", "Copyright © 2026", "Versie 1.0")


def outline(accessible, depth=0, lines=None):
    """The tree as a listing, a table's cells left out."""
    lines = [] if lines is None else lines
    lines.append(f"{'  ' * depth}{accessible.getRoleName()} {accessible.name!r}"
                 + (f" ({accessible.childCount} children)" if accessible.childCount else ""))
    if accessible.getRole() != pyatspi.ROLE_TABLE:
        for child in accessible:
            outline(child, depth + 1, lines)
    return lines


def check_tree(app):
    print("\n".join(outline(app[0])))
    for name in (sr.USER_BOARD, sr.COMPUTER_BOARD):
        table = sr.find(app, pyatspi.ROLE_TABLE, name)
        grid = table.queryTable()
        check((grid.nRows, grid.nColumns) == (10, 10), f"{name}: {grid.nRows} x {grid.nColumns}")
        check(grid.getColumnHeader(2).name == "C", f"{name}: column 3 is not headed C")
        check(grid.getRowHeader(3).name == "4", f"{name}: row 4 is not headed 4")
        cells = [child for child in table if child.getRole() == pyatspi.ROLE_TABLE_CELL]
        check(len(cells) == 100, f"{name} has {len(cells)} cells")
        c4 = sr.cell(table, (3, 4))
        check(c4.name == "C4, water", f"{name}: C4 is named {c4.name!r}")
        extents = c4.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check((extents.width, extents.height) == (24, 24), f"{name}: C4 is {extents}")
        check(c4.getState().contains(pyatspi.STATE_FOCUSABLE), f"{name}: C4 cannot take focus")
    check(sr.panel_lines(app)[0].strip() == "Game Started", "the panel's first line")
    link = sr.find(app, pyatspi.ROLE_LINK, "Vostramere Corporation.")
    actions = link.queryAction()
    check("Press" in [actions.getName(i) for i in range(actions.nActions)], "the link has no press")
    for caption in LABELS:
        sr.find(app, pyatspi.ROLE_LABEL, caption)


class Heard:
    """The events a screen reader listens to, with the source's name as it
    stood when the event came."""

    def __init__(self):
        self.focused = []  # names
        self.news = []  # the notification's name each time it is shown
        pyatspi.Registry.registerEventListener(self.hear_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.hear_news, "object:state-changed:showing")
        # As a screen reader does, so that a name read once is read anew
        # after it changed.
        pyatspi.Registry.registerEventListener(lambda event: None,
                                               "object:property-change:accessible-name")

    def hear_focus(self, event):
        if not event.detail1:
            return
        try:
            self.focused.append(event.source.name)
        except Exception:  # gone already
            pass

    def hear_news(self, event):
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.news.append(event.source.name)
        except Exception:
            pass


def play_in_event_loop(steps):
    """Runs the generator's steps from the event loop in which the events
    arrive; returns once it has ended, raising what it raised."""
    failure = []

    def step():
        try:
            GLib.timeout_add(int(1000 * next(steps)), step)
        except StopIteration:
            pyatspi.Registry.stop()
        except Exception as error:  # ends the loop, raised below
            failure.append(error)
            pyatspi.Registry.stop()
        return False

    GLib.idle_add(step)
    pyatspi.Registry.start()
    if failure:
        raise failure[0]


def steps(heard, game):
    sr.keys("Right")
    yield from sr.wait_for(lambda: "B1, water" in heard.focused, "B1 focused")
    yield from game.play()
    yield from sr.wait_for(lambda: game.outcome in heard.news[-1], "the end's news")


def main():
    game_path = sys.argv[1]
    with GameProcess(game_path) as process:
        desktop.xdotool("windowfocus", "--sync", desktop.find_window(CAPTION, START_TIMEOUT))
        app = sr.find_application()
        check_tree(app)
        heard = Heard()
        def last_news(pattern, what):
            return sr.wait_for(lambda: re.search(pattern, heard.news[-1]), what)
        # A pause after each key lets the events of the last one in.
        game = sr.KeyGame(app, last_news, pace=sr.POLL)
        play_in_event_loop(steps(heard, game))
        news = heard.news
        answered = [n for n in news if sr.SHOT_NEWS.match(n)]
        # The player's winning shot gets no answer.
        expected = game.shots - (1 if game.outcome == sr.PLAYER_WINS else 0)
        check(len(answered) == expected,
              f"{len(answered)} shots told with their answer, of {game.shots}:\n" + "\n".join(news))
        print(f"the game ended at shot {game.shots}: {game.outcome}")
        print(f"the first shot was told as {answered[0]!r}")
        print(f"the last as {news[-1]!r}")
        sr.quit_by_keys(process)
    print("passed: tree, tables, headers, cells, panel, link; focus and news of a game by keys")


if __name__ == "__main__":
    main()
