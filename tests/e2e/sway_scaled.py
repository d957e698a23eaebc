"""The game as a native Wayland client of headless sway at the output's
scale: screen shots of the output at its device pixels (grim's), the boards
found there by their grid lines, and the player's clicks by a virtual
pointer aimed at device pixels, each returning once the window has handled
it. Nothing here assumes the squares' pictures: a square is told only from
what it showed before."""
import sys

import desktop
from device_pixels import enlarged, find_boards, grid_faults
from game_window import (CLIENT_HEIGHT, HANDLED_TIMEOUT, LBL_LINK, LBL_POSITION_U, SQUARES,
                         START_TIMEOUT, SYNC_SQUARES, GameProcess, check, fleet_plan, next_label,
                         steady_label)
from sway_fullscreen import APP_ID, SwayGame, content
from virtual_pointer import VirtualPointer
from wayland_compositor import Sway, failure_report
from wayland_window import expected_client_area

OUTPUT_MODE = "1920x1080"  # device pixels: the window fits at scale 1 and at scale 2
USER, COMPUTER = 0, 1  # the boards, in the order device_pixels finds them


class ScaledGame(SwayGame):
    def __init__(self, sway, game, assets, pointer):
        super().__init__(sway, game, assets)
        self.pointer = pointer
        self.scale = self.client = self.grids = None
        self._sync_labels, self._sync_turn = None, 0
        self._labels_scale = None  # the scale the sync labels were seen at
        self.fired = set()  # the computer's squares shot at

    def shot(self):
        """The whole output at its device pixels."""
        return self.sway.grab(0, 0, *self.sway.output_size(), self.sway.output_scale())

    def find_grids(self, what, timeout=HANDLED_TIMEOUT, menu_height=None):
        """Waits until both boards show whole at the output's scale with
        every line as it must be, where the window lies; fails with what is
        wrong with them when they do not within the time. menu_height: the
        menu bar's, where the window is larger than the game's client area
        and its menu bar."""
        faults = ["the boards' grids were not found"]
        self.park_pointer()

        def drawn():
            nonlocal faults
            self.locate(what, menu_height)
            self.grids = find_boards(self.shot(), *self.client, self.scale)
            faults = (grid_faults(self.grids, *self.client, self.scale) if self.grids
                      else ["the boards' grids were not found"])
            return not faults
        try:
            desktop.wait_until(drawn, timeout, f"{what}: the boards drawn for the output's scale")
        except AssertionError as failure:
            raise AssertionError(f"{failure}, at {self.scale}:\n  " + "\n  ".join(faults)) \
                from None
        if self._labels_scale != self.scale:
            self._sync_labels, self._labels_scale = self._learn_sync_labels(), self.scale

    def change_scale(self, scale):
        """Gives the output the scale, and returns once the game has taken a
        new surface for it, as it does on Wayland: sway places that as it
        places a new window, so nothing of the old one's place holds. Until
        then sway shows the old surface enlarged or shrunk, grid and all."""
        old = self.view_when(lambda view: True, "the window")["id"]
        self.sway.command(f"output {self.sway.OUTPUT} scale {scale}")
        self.view_when(lambda view: view["id"] != old,
                       f"the output's scale changed to {scale}: the window on a new surface")

    def locate(self, what, menu_height=None):
        """Where the client area lies now, and the output's scale."""
        self.scale = self.sway.output_scale()
        window = content(self.view_when(lambda view: True, what))
        self.client = expected_client_area(window, menu_height or window[3] - CLIENT_HEIGHT)

    def tiles(self, board):
        """{square: its device pixels} of a board, as the screen shows it now."""
        shot, grid = self.shot(), self.grids[board]
        return {square: shot.block(*grid.square(square)) for square in SQUARES}

    def _aim(self, point, scale):
        """A device pixel's middle, as the virtual pointer takes it."""
        width, height = self.sway.output_size()
        return (2 * point[0] + 1, 2 * point[1] + 1, round(2 * width * scale),
                round(2 * height * scale))

    def move_to(self, point, scale=None):
        """To a device pixel of the output at the scale the boards were
        found at, or at the one given."""
        self.pointer.move_to(*self._aim(point, scale or self.scale))

    def click(self, point):
        self.pointer.click_at(*self._aim(point, self.scale))

    def park_pointer(self):
        """At the output's far corner, off the window: sway draws the
        pointer into its screen shots."""
        width, height = self.sway.output_size()
        scale = self.sway.output_scale()
        self.move_to((round(width * scale) - 1, round(height * scale) - 1), scale)

    def click_square(self, board, square, point=None):
        """At the square's drawn centre, or another device pixel of it."""
        self.click(point or self.grids[board].centre(square))
        self.wait_until_handled()

    # The player's position label names the square under the pointer: once
    # it names the square that the pointer went to last, every event before
    # has been handled. The pointer visits the sync squares in turn.

    def position_label(self):
        x, y, width, height = LBL_POSITION_U
        return self.sway.grab(self.client[0] + x, self.client[1] + y, width, height,
                              self.scale).rows

    def link_label(self):
        """The maker's link, text that Qt draws and that never changes."""
        return self.sway.grab(self.client[0] + LBL_LINK[0], self.client[1] + LBL_LINK[1],
                              *LBL_LINK[2:], self.scale)

    def link_drawn_fine(self):
        """Whether the link shows finer than its pixels enlarged by the
        output's scale, a whole one: Qt drew it at the scale's device pixels."""
        link = self.link_label()
        return not enlarged(link, (0, 0, link.width, link.height), round(self.scale))

    def _learn_sync_labels(self):
        """How the label names each sync square at the output's scale, seen
        while nothing else goes on: the pointer goes to each in turn, from
        the one after where it stands, and to the first once more."""
        order = [SYNC_SQUARES[(self._sync_turn + 1 + i) % len(SYNC_SQUARES)]
                 for i in range(len(SYNC_SQUARES))]
        labels, shown = {}, steady_label(self.position_label)
        for square in (*order, order[0]):
            self.move_to(self.grids[USER].centre(square))
            shown = next_label(self.position_label, shown, f"the position label to name {square}")
            check(labels.setdefault(square, shown) == shown,
                  "the position label named the same square in two ways")
        self._sync_turn = SYNC_SQUARES.index(order[0])
        return labels

    def wait_until_handled(self):
        self._sync_turn = (self._sync_turn + 1) % len(SYNC_SQUARES)
        square = SYNC_SQUARES[self._sync_turn]
        self.move_to(self.grids[USER].centre(square))
        desktop.wait_until(lambda: self.position_label() == self._sync_labels[square],
                           HANDLED_TIMEOUT, "the window to catch up with the pointer")

    # Whole moves of the game, by clicks at the squares' drawn centres.

    def lay_fleet(self):
        """Each ship by two clicks, its end and then the arrow beside it; the
        arrow appears on the square clicked next, and the ship replaces it."""
        for number, (anchor, arrow, _) in enumerate(fleet_plan()):
            before = self.tiles(USER)[arrow]
            self.click_square(USER, anchor)
            with_arrow = self.tiles(USER)[arrow]
            check(with_arrow != before, f"no arrow at {arrow} after a click at {anchor}'s centre "
                                        f"{self.grids[USER].centre(anchor)}")
            self.click_square(USER, arrow)
            check(self.tiles(USER)[arrow] != with_arrow,
                  f"ship {number + 1} not laid by a click at {arrow}")

    def fire(self, square, point=None):
        """A shot at the square by a click at its centre, or at point, a
        device pixel of it: that square must change, and no other square
        that no shot has reached yet."""
        before = self.tiles(COMPUTER)
        self.click_square(COMPUTER, square, point)
        after = self.tiles(COMPUTER)
        at = point or self.grids[COMPUTER].centre(square)
        check(after[square] != before[square],
              f"a click at device pixel {at} of {square} at scale {self.scale} left it as it was")
        moved = [other for other in SQUARES if other != square and other not in self.fired
                 and after[other] != before[other]]
        check(not moved, f"a click at device pixel {at} of {square} at scale {self.scale} "
                         f"changed {moved}")
        self.fired.add(square)

    def wait_for_start(self):
        """The window, and its boards drawn."""
        self.view_when(lambda view: True, "the window", START_TIMEOUT)
        self.find_grids("at the start", START_TIMEOUT)


def run_scaled(scenario, output_settings, play):
    """Starts sway with its output so set, a virtual pointer and the game
    (<seawrangler> <assets dir> on the command line), has play(window) play
    it, and ends it by sway's close request, which must end it with status
    0. A failure keeps the screen in <scenario>-failure.png."""
    game_path, assets = sys.argv[1:3]
    with (Sway(output_settings) as sway, VirtualPointer(sway.socket) as pointer,
          GameProcess(game_path, sway.client_environment()) as game):
        window = ScaledGame(sway, game, assets, pointer)
        with failure_report(scenario, sway, game, window.shot):
            play(window)
            sway.command(f"[app_id={APP_ID}] kill")
            game.expect_exit(0)
