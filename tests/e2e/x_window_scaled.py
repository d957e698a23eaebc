"""The game's window on an X server at a scale (QT_SCALE_FACTOR), where X's
pixels are the device pixels: its client area found by the window's place,
its boards by their grid lines, the pixels of its squares and of its
position label, and the pointer moved onto a device pixel."""
import math

import desktop
from device_pixels import find_boards
from game_window import CAPTION, CLIENT_HEIGHT, CLIENT_WIDTH, LBL_POSITION_U, START_TIMEOUT

USER, COMPUTER = 0, 1  # the boards, in the order find_boards gives them


class ScaledXWindow:
    def __init__(self, scale, timeout=START_TIMEOUT):
        """Waits for the window and its boards."""
        self.display, self.scale = desktop.Display(), scale
        window = desktop.find_window(CAPTION, timeout)
        x, y, _, height = desktop.window_geometry(window)
        # Below the menu bar, whose height the scale does not set alone.
        self.area = (x, y + height - round(CLIENT_HEIGHT * scale),
                     round(CLIENT_WIDTH * scale), round(CLIENT_HEIGHT * scale))
        self.grids = desktop.wait_until(
            lambda: find_boards(self.display.grab(*self.area), 0, 0, scale), timeout,
            f"the boards at scale {scale}")

    def square(self, board, square):
        """The square's device pixels, inside its lines."""
        left, top, width, height = self.grids[board].square(square)
        return self.display.grab(self.area[0] + left, self.area[1] + top, width,
                                 height).block(0, 0, width, height)

    def position_label(self):
        """The player's position label, every device pixel it may cover."""
        x, y, width, height = LBL_POSITION_U
        return self.display.grab(self.area[0] + math.floor(x * self.scale),
                                 self.area[1] + math.floor(y * self.scale),
                                 math.ceil(width * self.scale),
                                 math.ceil(height * self.scale)).rows

    def point(self, point, *actions):
        """Moves the pointer to a device pixel of the client area, then does
        the xdotool actions there."""
        desktop.xdotool("mousemove", self.area[0] + point[0], self.area[1] + point[1], *actions)

    def pointer(self, board, square, *actions):
        """The same at the square's drawn centre."""
        self.point(self.grids[board].centre(square), *actions)
