"""The game's window as a player sees it on the screen: where its boards and
labels lie, what each square shows, and the player's moves made with the real
pointer. Every move returns once the window has handled it."""
import os
import signal
import subprocess
import tempfile
import time

import desktop
import pngfile
from time_scale import scaled

CAPTION = "Seawrangler"
CLIENT_WIDTH, CLIENT_HEIGHT = 698, 389
PIC_USER = (38, 25)
PIC_COMPUTER = (373, 25)
LBL_POSITION_U = (34, 8, 129, 17)
LBL_LINK = (384, 368, 169, 17)
PITCH, TILE = 25, 24
SIDE = 10
SQUARES = [(x, y) for y in range(1, SIDE + 1) for x in range(1, SIDE + 1)]
FLEET = (5, 4, 3, 3, 2)
FLEET_SQUARES = sum(FLEET)
# The computer's explosion frames lie side by side, their masks one tile below.
EXPLOSION_FRAMES = 9
# Squares of the player's board that the pointer visits between moves, far
# from the ships the tests lay. The window handles events in order, so once
# the position label names the one the pointer went to, every event before
# that move has been handled; the pointer goes to each in turn, so the label
# never names the next one already.
SYNC_SQUARES = ((SIDE, SIDE), (SIDE - 1, SIDE))
MENU_GAME_X = 20  # the middle of "Game" on the menu bar, from the window's left
HANDLED_TIMEOUT = scaled(5)  # seconds; an explosion holds the window for half of one
STACKS_TIMEOUT = scaled(60)  # seconds for gdb to read a hung game's threads
LABEL_SETTLE = 0.05  # seconds between two grabs of a caption that must agree
# Bounds only, generous for a loaded machine; memcheck stretches them again.
START_TIMEOUT = scaled(30)
# The computer may sink the whole fleet before the player's first hit.
GAMES_FOR_A_HIT = 3
EXIT_TIMEOUT = scaled(30)


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def steady_label(grab):
    """What grab() shows of a label when two grabs a moment apart agree, else
    None: a compositor may be caught halfway through putting a new caption
    on the screen."""
    first = grab()
    time.sleep(LABEL_SETTLE)
    return first if grab() == first else None


def next_label(grab, previous, what):
    """The label once it shows steadily other than previous."""
    return desktop.wait_until(lambda: (label := steady_label(grab)) not in (None, previous)
                              and label, HANDLED_TIMEOUT, what)


def fleet_plan():
    """Where the tests lay the fleet: one ship a row on rows 1, 3, 5, 7 and 9,
    each from column 1 rightwards; (anchor, arrow, the ship's squares)."""
    for number, length in enumerate(FLEET):
        row = 2 * number + 1
        yield (1, row), (2, row), {(x, row) for x in range(1, length + 1)}


def load_tile(path, column=0, row=0):
    """A tile of an image file, as the bytes of a screen block."""
    _, _, rows = pngfile.read_rgb(path)
    return b"".join(line[3 * TILE * column:3 * TILE * (column + 1)]
                    for line in rows[TILE * row:TILE * (row + 1)])


def explosion_steps(water, sheet_path):
    """What the square shows after each of the explosion's frames: each frame
    drawn over the last through its mask (AND), then its sprite (OR)."""
    steps, shown = [], water
    for frame in range(EXPLOSION_FRAMES):
        sprite = load_tile(sheet_path, frame, 0)
        mask = load_tile(sheet_path, frame, 1)
        shown = bytes((s & m) | f for s, m, f in zip(shown, mask, sprite))
        steps.append(shown)
    return steps


def _signals_as_by_default():
    """A desktop, or a terminal's shell, starts a program with the session's
    signals at their default; a test's runner that started this script in
    the background left SIGINT ignored, which the game would keep."""
    for session_signal in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(session_signal, signal.SIG_DFL)


class GameProcess:
    """The game as a desktop starts it: no arguments, the session's
    environment, which the test's runner has set up, or that environment
    with some variables changed, those changed to None left out; and the
    session's signals at their default."""

    def __init__(self, path, changed_environment=None):
        self._log = tempfile.TemporaryFile()
        environment = {name: value for name, value in
                       {**os.environ, **(changed_environment or {})}.items() if value is not None}
        self._process = subprocess.Popen([path], stdin=subprocess.DEVNULL, stdout=self._log,
                                         stderr=subprocess.STDOUT, env=environment,
                                         preexec_fn=_signals_as_by_default)

    @property
    def pid(self):
        return self._process.pid

    def stacks(self):
        """Every thread's stack of the running game, as gdb reads them."""
        try:
            result = subprocess.run(["gdb", "-p", str(self.pid), "-batch", "-nx",
                                     "-ex", "thread apply all bt"],
                                    capture_output=True, text=True, timeout=STACKS_TIMEOUT)
        except (OSError, subprocess.TimeoutExpired) as error:
            return f"(no stacks: {error})"
        return result.stdout + result.stderr

    def status(self):
        """Its exit status once it has ended; None while it runs."""
        return self._process.poll()

    def expect_exit(self, status, timeout=EXIT_TIMEOUT):
        try:
            actual = self._process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the game did not end within {timeout} s; where it "
                                 f"stands:\n{self.stacks()}") from None
        if actual != status:
            raise AssertionError(f"the game ended with status {actual}, not {status}")

    def output(self):
        self._log.seek(0)
        return self._log.read().decode(errors="replace")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self._process.poll() is None:
            self._process.kill()
            self._process.wait()


class GameWindow:
    @classmethod
    def when_shown(cls, assets):
        """The game's window once it has appeared and shows its first picture."""
        return cls(desktop.Display(), desktop.find_window(CAPTION, START_TIMEOUT), assets)

    def __init__(self, display, window, assets, client_area=None):
        """client_area: the left and top of the client area below the menu bar,
        on the screen, for a window that no X window tells of (a Wayland
        client's); then the menu's place is not known."""
        self.display, self.window = display, window
        if client_area is None:
            x, y, self.width, self.height = desktop.window_geometry(window)
            self.menu_height = self.height - CLIENT_HEIGHT
            client_area = x, y + self.menu_height
        self.left, self.top = client_area
        self.water = load_tile(os.path.join(assets, "images", "water.png"))
        self.explosion_sheet = os.path.join(assets, "images", "explosion.png")
        desktop.wait_until(lambda: self.grab_square(PIC_USER, (1, 1)) == self.water,
                           HANDLED_TIMEOUT, "the window's first picture")
        self._sync_labels = self._learn_sync_labels()
        self._sync_turn = 0

    # What the screen shows.

    def grab(self):
        return self.display.grab(self.left, self.top, CLIENT_WIDTH, CLIENT_HEIGHT)

    def grab_square(self, board, square):
        x, y = self._square_left_top(board, square)
        return self.display.grab(self.left + x, self.top + y, TILE, TILE).block(0, 0, TILE, TILE)

    def tiles(self, shot, board):
        """Every square of a board picture in the shot: {square: its pixels}."""
        return {square: shot.block(*self._square_left_top(board, square), TILE, TILE)
                for square in SQUARES}

    def grid_ring(self, shot, board, square):
        """The grid-line pixels around a square: one row and column each side."""
        x, y = self._square_left_top(board, square)
        return (shot.block(x - 1, y - 1, TILE + 2, 1) + shot.block(x - 1, y + TILE, TILE + 2, 1)
                + shot.block(x - 1, y, 1, TILE) + shot.block(x + TILE, y, 1, TILE))

    def position_label_u(self):
        x, y, width, height = LBL_POSITION_U
        return self.display.grab(self.left + x, self.top + y, width, height).block(0, 0, width,
                                                                                   height)

    # The player's moves.

    def click_square(self, board, square):
        self.wait_until_handled(desktop.click_at(*self.square_centre(board, square)))

    def lay_ship(self, anchor, towards):
        """Two clicks: the anchor, then the arrow next to it."""
        self.click_square(PIC_USER, anchor)
        if self.grab_square(PIC_USER, towards) == self.water:
            raise AssertionError(f"no arrow at {towards} after the anchor click at {anchor}")
        self.click_square(PIC_USER, towards)

    def lay_fleet(self):
        for anchor, arrow, _ in fleet_plan():
            self.lay_ship(anchor, arrow)

    def start_again(self):
        """New Game by F2, and the fleet laid."""
        self.press_key("F2")
        self.lay_fleet()

    def fire_until_hit(self):
        """Fires at one square after another until a hit; when the computer
        wins first, and the shots are no longer taken, in a new game."""
        unknown = self.grab_square(PIC_COMPUTER, (1, 1))
        for _ in range(GAMES_FOR_A_HIT):
            for square in SQUARES:
                self.click_square(PIC_COMPUTER, square)
                shown = self.grab_square(PIC_COMPUTER, square)
                if shown == unknown:
                    break
                if shown != self.water:
                    return square
            self.start_again()
        raise AssertionError(f"no hit in {GAMES_FOR_A_HIT} games")

    def click_link(self):
        """A click on the maker's link, not waited for: it may open a box."""
        x, y, _, height = LBL_LINK
        desktop.xdotool(*desktop.click_at(self.left + x + height, self.top + y + height // 2))

    def open_menu(self, timeout=HANDLED_TIMEOUT):
        """Opens the Game menu with the pointer; returns once it shows."""
        under_menu = (self.left, self.top, MENU_GAME_X * 4, PITCH)
        before = self.display.grab(*under_menu).rows
        desktop.xdotool(*desktop.click_at(self.left + MENU_GAME_X,
                                          self.top - self.menu_height // 2))
        desktop.wait_until(lambda: self.display.grab(*under_menu).rows != before,
                           timeout, "the Game menu to open")
        return before

    def close_menu(self, shown_before, timeout=HANDLED_TIMEOUT):
        under_menu = (self.left, self.top, MENU_GAME_X * 4, PITCH)
        desktop.xdotool(*desktop.press_key("Escape"))
        desktop.wait_until(lambda: self.display.grab(*under_menu).rows == shown_before,
                           timeout, "the Game menu to close")

    def quit_from_menu(self):
        """Opens the Game menu with the pointer and picks Quit by its access key."""
        self.open_menu()
        desktop.xdotool(*desktop.press_key("q"))

    def press_key(self, key):
        self.wait_until_handled(["windowfocus", "--sync", self.window, *desktop.press_key(key)])

    def wait_until_handled(self, actions=()):
        """Does the xdotool actions, then moves the pointer on to the next
        sync square, all in one X client so that the server keeps their
        order, and waits until the label names that square."""
        self._sync_turn = (self._sync_turn + 1) % len(SYNC_SQUARES)
        sync = self.square_centre(PIC_USER, SYNC_SQUARES[self._sync_turn])
        desktop.xdotool(*actions, *desktop.move_to(*sync))
        expected = self._sync_labels[self._sync_turn]
        desktop.wait_until(lambda: self.position_label_u() == expected,
                           HANDLED_TIMEOUT, "the window to catch up with the pointer")

    def _learn_sync_labels(self):
        """How the position label names each sync square, seen while nothing
        else is going on; the pointer is left on the first."""
        labels, shown = [], steady_label(self.position_label_u)
        for square in (*SYNC_SQUARES, SYNC_SQUARES[0]):
            desktop.xdotool(*desktop.move_to(*self.square_centre(PIC_USER, square)))
            shown = next_label(self.position_label_u, shown, f"the position label to name {square}")
            labels.append(shown)
        if labels[-1] != labels[0]:
            raise AssertionError("the position label named the same square in two ways")
        return labels[:len(SYNC_SQUARES)]

    def _square_left_top(self, board, square):
        return board[0] + PITCH * square[0], board[1] + PITCH * square[1]

    def square_centre(self, board, square):
        x, y = self._square_left_top(board, square)
        return self.left + x + TILE // 2, self.top + y + TILE // 2


# The ways a player or the session ends a running game, each of which must
# end it with status 0.

def end_by_menu(window, game):
    window.quit_from_menu()


def end_by_close_button(window, game):
    window.display.ask_to_close(window.window)


def end_by_session(window, game):
    os.kill(game.pid, signal.SIGTERM)


def end_by_hang_up(window, game):
    os.kill(game.pid, signal.SIGHUP)


def end_by_interrupt(window, game):
    """Ctrl+C in the terminal the game was started from."""
    os.kill(game.pid, signal.SIGINT)


ENDINGS = (end_by_menu, end_by_close_button, end_by_session, end_by_hang_up, end_by_interrupt)
