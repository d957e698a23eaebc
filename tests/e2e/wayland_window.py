"""The game's window as a Wayland compositor shows it, where no X window
tells where it lies: its client area found on a screen shot by the player's
board, where it must lie in the rectangle the compositor gives the window,
and both boards checked square by square there."""
import desktop
from game_window import (CLIENT_HEIGHT, CLIENT_WIDTH, HANDLED_TIMEOUT, PIC_COMPUTER, PIC_USER,
                         PITCH, SQUARES, TILE, check)

# Rounding may put a centred client area a pixel either way.
CENTRING_SLACK = 1


def square_left_top(client_area, board, square):
    return (client_area[0] + board[0] + PITCH * square[0],
            client_area[1] + board[1] + PITCH * square[1])


def find_client_area(shot, water):
    """The client area's left and top in the shot, found by the first square
    of the player's board showing water; None when nothing does. It is the
    first water tile in reading order: both boards' first rows lie level,
    the player's on the left."""
    first_line = water[:3 * TILE]
    for y in range(shot.height - TILE + 1):
        at = shot.rows[y].find(first_line)
        while at >= 0:
            x = at // 3
            if at % 3 == 0 and x + TILE <= shot.width and shot.block(x, y, TILE, TILE) == water:
                return x - PIC_USER[0] - PITCH, y - PIC_USER[1] - PITCH
            at = shot.rows[y].find(first_line, at + 1)
    return None


def board_tiles(shot, client_area):
    """Every square of both boards in the shot: {(board, square): its pixels}."""
    return {(board, square): shot.block(*square_left_top(client_area, board, square), TILE, TILE)
            for board in (PIC_USER, PIC_COMPUTER) for square in SQUARES}


def expected_client_area(content, menu_height):
    """Where the client area lies in the window's content (left, top, width,
    height: the menu bar and what lies below it): below the menu bar, in the
    middle of what is left."""
    left, top, width, height = content
    return (left + (width - CLIENT_WIDTH) // 2,
            top + menu_height + (height - menu_height - CLIENT_HEIGHT) // 2)


def client_area_placed(grab, water, content, menu_height, what):
    """The client area, once a screen shot shows it where it must lie in the
    window's content; grab() takes the shot, content() tells the content as
    the compositor has it then."""
    found = expected = window = None

    def placed():
        nonlocal found, expected, window
        window = content()
        expected = expected_client_area(window, menu_height)
        found = find_client_area(grab(), water)
        return found and all(abs(f - e) <= CENTRING_SLACK for f, e in zip(found, expected))
    try:
        desktop.wait_until(placed, HANDLED_TIMEOUT, what)
    except AssertionError:
        raise AssertionError(f"{what}: the client area lies at {found}, not at {expected} in "
                             f"the window's {window}") from None
    return found


def check_fresh_boards(shot, client_area, water, what):
    """Both boards of a fresh game whole: water on every square, at the
    board's place and pitch, so neither moved nor stretched."""
    wrong = [key for key, tile in board_tiles(shot, client_area).items() if tile != water]
    check(not wrong, f"{what}: {len(wrong)} squares do not show water, first {wrong[:3]}")
