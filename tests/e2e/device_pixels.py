"""The game's boards as a screen shot shows them at device pixels, at any
scale: each board's grid found by its lines, device pixels that are black
across the whole board, and its squares between them; the checks that every
line is equally thick and squares differ by one device pixel at most; and
whether a strip of text is no more than its pixels enlarged."""
import math

from game_window import PIC_COMPUTER, PIC_USER, PITCH, SIDE, TILE

LINE = b"\0\0\0"  # the grid's colour
BOARD_PIXELS = PITCH * (SIDE + 1)  # a board's pixels each way at scale 1, its frame included
# The frame's two sides and the ten lines that close the label band and the
# first nine squares: square n lies between line n and line n + 1.
LINES = SIDE + 2
# The squares' part of a board, where the grid lines cross it whole, at
# scale 1: past the label band, short of the frame.
SQUARES_FROM, SQUARES_TO = PITCH + TILE // 4, BOARD_PIXELS - TILE // 4
# How far a board may lie from where the window's place puts it: the device
# pixel edges rounded either way.
PLACE_SLACK = 1


def line_thickness(scale):
    """As thick as the scale rounded down, and never thinner than a pixel."""
    return max(1, math.floor(scale))


def _runs(flags, first):
    """[(start, length)] of the runs of true flags, flags[0] at first."""
    runs, start = [], None
    for offset, flag in enumerate([*flags, False]):
        if flag and start is None:
            start = offset
        elif not flag and start is not None:
            runs.append((first + start, offset - start))
            start = None
    return runs


class BoardGrid:
    """One board's lines in a shot: (start, thickness) in device pixels,
    down the board (columns) and across it (rows), the frame first and
    last."""

    def __init__(self, name, columns, rows):
        self.name, self.columns, self.rows = name, columns, rows

    def square(self, square):
        """(left, top, width, height) of a square, column and row from 1,
        inside its lines."""
        x, y = square
        left, top = sum(self.columns[x]), sum(self.rows[y])  # just past the lines before it
        return left, top, self.columns[x + 1][0] - left, self.rows[y + 1][0] - top

    def centre(self, square):
        left, top, width, height = self.square(square)
        return left + width // 2, top + height // 2

    def letter_band(self):
        """The column letters' strip above the squares, the lines' tops in it."""
        left, top = self.columns[1][0], sum(self.rows[0])
        return left, top, sum(self.columns[-1]) - left, self.rows[1][0] - top

    def number_band(self):
        """The row numbers' strip left of the squares."""
        left, top = sum(self.columns[0]), self.rows[1][0]
        return left, top, self.columns[1][0] - left, sum(self.rows[-1]) - top

    def squares_across(self):
        return [b[0] - sum(a) for a, b in zip(self.columns[1:], self.columns[2:])]

    def squares_down(self):
        return [b[0] - sum(a) for a, b in zip(self.rows[1:], self.rows[2:])]


def find_board(shot, name, left, top, scale):
    """The board's grid in the shot, searched where a board whose picture
    starts at device pixel (left, top) lies at that scale; None unless it
    has every line each way. A line is black across the board's squares,
    which neither the labels nor the pictures in the squares are."""
    size = round(BOARD_PIXELS * scale)
    search = range(-PLACE_SLACK - line_thickness(scale), size + PLACE_SLACK + 1)
    across = range(round(left + SQUARES_FROM * scale), round(left + SQUARES_TO * scale))
    down = range(round(top + SQUARES_FROM * scale), round(top + SQUARES_TO * scale))
    if not (0 <= left + search[0] and left + search[-1] < shot.width
            and 0 <= top + search[0] and top + search[-1] < shot.height):
        return None
    black_across = bytes(3 * len(across))
    rows = _runs([shot.rows[top + y][3 * across[0]:3 * (across[-1] + 1)] == black_across
                  for y in search], top + search[0])
    columns = _runs([all(shot.rows[y][3 * (left + x):3 * (left + x + 1)] == LINE for y in down)
                     for x in search], left + search[0])
    if len(columns) != LINES or len(rows) != LINES:
        return None
    return BoardGrid(name, columns, rows)


def board_places(client_left, client_top, scale):
    """(name, left, top) of each board picture's first device pixel, from
    the client area's logical place on the screen."""
    return [(name, (client_left + board[0]) * scale, (client_top + board[1]) * scale)
            for name, board in (("the player's board", PIC_USER),
                                ("the computer's board", PIC_COMPUTER))]


def find_boards(shot, client_left, client_top, scale):
    """Both boards' grids, or None while either is not shown whole."""
    grids = [find_board(shot, name, round(left), round(top), scale)
             for name, left, top in board_places(client_left, client_top, scale)]
    return grids if all(grids) else None


def grid_faults(grids, client_left, client_top, scale):
    """What is wrong with the boards' grids at the scale, one line each; none
    when every line is as thick as the scale wants, each board spans its
    pixels at that scale from where its picture starts, and its squares
    differ by one device pixel at most, across both boards."""
    faults = []
    thickness = line_thickness(scale)
    size = BOARD_PIXELS * scale
    for grid, (_, left, top) in zip(grids, board_places(client_left, client_top, scale)):
        for direction, lines, start in (("columns", grid.columns, left), ("rows", grid.rows, top)):
            thick = [length for _, length in lines]
            if set(thick) != {thickness}:
                faults.append(f"{grid.name}: the lines between its {direction} are {thick} "
                              f"device pixels thick, not all {thickness}")
            if abs(lines[0][0] - start) > PLACE_SLACK:
                faults.append(f"{grid.name}: its {direction} start at device pixel "
                              f"{lines[0][0]}, not {start:g}")
            spans = sum(lines[-1]) - lines[0][0]
            if abs(spans - size) > PLACE_SLACK:
                faults.append(f"{grid.name}: its {direction} span {spans} device pixels, "
                              f"not {size:g}")
    sizes = [length for grid in grids for length in grid.squares_across() + grid.squares_down()]
    if max(sizes) - min(sizes) > 1:
        faults.append("squares differ by more than a device pixel: "
                      + "; ".join(f"{grid.name} across {grid.squares_across()}, "
                                  f"down {grid.squares_down()}" for grid in grids))
    return faults


def enlarged(shot, area, block):
    """Whether every block x block cell of the area, counted from its top
    left, is of one colour: the area then shows nothing finer than pixels
    enlarged block times."""
    left, top, width, height = area
    for y in range(top, top + height - block + 1, block):
        for x in range(left, left + width - block + 1, block):
            cell = {shot.rows[y + dy][3 * (x + dx):3 * (x + dx + 1)]
                    for dy in range(block) for dx in range(block)}
            if len(cell) > 1:
                return False
    return True
