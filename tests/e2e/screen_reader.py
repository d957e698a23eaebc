"""The game as a screen reader reaches it over AT-SPI, and a whole game
played by keys alone with the real keyboard (xdotool), each key's effect read
back from the accessible tree before the next. The game is a generator that
yields whenever it waits, so that a caller may run it inside an event loop."""
import re
import time

import pyatspi

import desktop
from game_window import CAPTION, FLEET, SQUARES, START_TIMEOUT, GameProcess
from time_scale import scaled

USER_BOARD = "Uw bord"
COMPUTER_BOARD = "Bord van de computer"
MESSAGES = "Berichten"
PLAYER_WINS = "Proficiat, u hebt gewonnen."
COMPUTER_WINS = "Computer wins. Try again."
SHOT_NEWS = re.compile(r"^[A-J]\d+ (raak|mis)\. (.+ )?De computer schoot op [A-J]\d+: (raak|mis)\.")
# Seconds for one key's effect, a bound only: an explosion holds the game for
# half of one, and a loaded machine may hold the game and the bus far longer.
KEY_TIMEOUT = scaled(20)
POLL = 0.02


def square_name(square):
    return f"{chr(ord('A') + square[0] - 1)}{square[1]}"


def find_application(timeout=START_TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app and app.childCount and app[0].name == CAPTION:
                    return app
            except Exception:  # an application going away meanwhile
                pass
        time.sleep(0.1)
    raise AssertionError(f"no accessible window captioned {CAPTION!r} within {timeout} s")


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        if child.getRole() != pyatspi.ROLE_TABLE:  # a table's cells are read through it
            yield from descendants(child)


def find(app, role, name):
    for accessible in descendants(app):
        if accessible.getRole() == role and accessible.name == name:
            return accessible
    raise AssertionError(f"no accessible object of role {role} named {name!r}")


def cell(table, square):
    return table.queryTable().getAccessibleAt(square[1] - 1, square[0] - 1)


def shows(table, square):
    """What a square shows, by the second part of its name."""
    return cell(table, square).name.split(", ", 1)[1]


def panel_lines(app):
    text = find(app, pyatspi.ROLE_LABEL, MESSAGES).queryText()
    return text.getText(0, -1).split("\n")


def wait_for(condition, what, timeout=KEY_TIMEOUT):
    """Yields until condition holds; the game may be busy meanwhile, and its
    accessible objects may be replaced while they are read."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            if condition():
                return
        except Exception:
            pass
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        yield POLL


def keys(*names):
    desktop.xdotool("key", "--delay", 20, *names)


class KeyGame:
    """Lays the fleet on rows 1, 3, 5, 7 and 9 from column 1 rightwards, then
    fires at every square in turn until one side has won. After each key
    that tells news, listen(pattern, what) waits, if given, until the
    listener has heard news that the pattern finds, as a player who cannot
    see the board waits: the news of a shot lies on its square only until
    the cursor moves on, and a screen reader that falls far behind the keys
    throws news away. pace is the time a player leaves between keys."""

    def __init__(self, app, listen=None, pace=0):
        self.app = app
        self.listen = listen
        self.pace = pace
        self.user = find(app, pyatspi.ROLE_TABLE, USER_BOARD)
        self.computer = find(app, pyatspi.ROLE_TABLE, COMPUTER_BOARD)
        self.shots = 0
        self.outcome = None

    def play(self):
        yield from self.lay_fleet()
        yield from self.fire_until_the_end()

    def lay_fleet(self):
        keys("Prior", "Home")
        for number, length in enumerate(FLEET):
            row = 2 * number + 1
            if number:
                keys("Home", "Down", "Down")  # from the last ship's arrow
            keys("Return")
            yield self.pace
            yield from wait_for(lambda: shows(self.user, (1, row)) == "begin van het schip",
                                f"the anchor at A{row}")
            yield from self.heard(rf"\bA{row}: pijlen op ", f"the arrows of A{row}")
            keys("Right", "Return")
            yield self.pace
            if number + 1 < len(FLEET):
                yield from wait_for(lambda: shows(self.user, (length, row)) == "schip",
                                    f"the ship on row {row}")
            yield from self.heard(rf"\bligt van A{row} tot ", f"the ship on row {row} laid")
        # The battle hides the player's ships; focus goes to the computer's board.
        yield from wait_for(lambda: shows(self.computer, (1, 1)) == "onbekend", "the battle")

    def fire_until_the_end(self):
        for square in SQUARES:
            if square != (1, 1):
                keys(*(["Down", "Home"] if square[0] == 1 else ["Right"]))
                yield self.pace
            keys("Return")
            yield from wait_for(lambda: shows(self.computer, square) != "onbekend",
                                f"the shot at {square_name(square)}")
            self.shots += 1
            name = square_name(square)
            yield from self.heard(rf"\b{name} (?:raak|mis)\.", f"the shot at {name} told")
            top = panel_lines(self.app)[0].strip()
            if top in (PLAYER_WINS, COMPUTER_WINS):
                self.outcome = top
                return
        raise AssertionError("a hundred shots and the game has not ended")

    def heard(self, news, what):
        if self.listen:
            yield from self.listen(news, what)


def start_game(path):
    game = GameProcess(path)
    window = desktop.find_window(CAPTION, START_TIMEOUT)
    desktop.xdotool("windowfocus", "--sync", window)
    return game


def quit_by_keys(game):
    keys("ctrl+q")
    game.expect_exit(0)


def run(generator):
    """Plays a game outside an event loop."""
    for pause in generator:
        time.sleep(pause)
