"""The desktop as the end-to-end tests see and touch it: pixels read straight
off the screen through Xlib, the real pointer and keyboard driven by xdotool,
the close message a window manager's close button sends, and the streams the
sound server is playing."""
import contextlib
import ctypes
import os
import subprocess
import time

import pngfile

ALL_PLANES = ctypes.c_ulong(~0)
Z_PIXMAP = 2
CLIENT_MESSAGE = 33
NO_EVENT_MASK = 0
LEFT_BUTTON = 1


class _XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, as far as the tests read them.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


class Shot:
    """A rectangle of the screen as rows of RGB bytes; positions are relative
    to its top-left corner."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def block(self, x, y, width, height):
        return b"".join(row[3 * x:3 * (x + width)] for row in self.rows[y:y + height])

    def pixel(self, x, y):
        return tuple(self.rows[y][3 * x:3 * x + 3])

    def save(self, path):
        pngfile.write_rgb(path, self.width, self.height, self.rows)


class Display:
    def __init__(self):
        self._x = ctypes.CDLL("libX11.so.6")
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XDefaultRootWindow.restype = ctypes.c_ulong
        self._x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self._x.XGetImage.restype = ctypes.POINTER(_XImage)
        self._x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self._x.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        self._x.XInternAtom.restype = ctypes.c_ulong
        self._x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self._x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_long, ctypes.POINTER(_XEvent)]
        self._x.XFlush.argtypes = [ctypes.c_void_p]
        self._display = self._x.XOpenDisplay(None)
        if not self._display:
            raise RuntimeError("cannot open the X display")
        self._root = self._x.XDefaultRootWindow(self._display)

    def grab(self, x, y, width, height):
        image = self._x.XGetImage(self._display, self._root, x, y, width, height, ALL_PLANES,
                                  Z_PIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            info = image.contents
            if info.bits_per_pixel != 32 or info.byte_order != 0:
                raise RuntimeError("expected 32-bit pixels, least significant byte first")
            raw = ctypes.string_at(info.data, info.bytes_per_line * height)
        finally:
            self._x.XDestroyImage(image)
        rows = []
        for row in range(height):
            bgrx = raw[row * info.bytes_per_line:row * info.bytes_per_line + 4 * width]
            rgb = bytearray(3 * width)
            rgb[0::3], rgb[1::3], rgb[2::3] = bgrx[2::4], bgrx[1::4], bgrx[0::4]
            rows.append(bytes(rgb))
        return Shot(width, height, rows)

    def ask_to_close(self, window):
        """What a window manager's close button sends: WM_DELETE_WINDOW."""
        event = _XEvent()
        event.client.type = CLIENT_MESSAGE
        event.client.window = window
        event.client.message_type = self._x.XInternAtom(self._display, b"WM_PROTOCOLS", False)
        event.client.format = 32
        event.client.data[0] = self._x.XInternAtom(self._display, b"WM_DELETE_WINDOW", False)
        self._x.XSendEvent(self._display, window, False, NO_EVENT_MASK, ctypes.byref(event))
        self._x.XFlush(self._display)


@contextlib.contextmanager
def screen_kept_on_failure(scenario, shot, said):
    """A failed check inside the block leaves the screen, as shot() takes it,
    in <scenario>-failure.png in the folder the test runs in (its folder
    under the build folder, when ctest runs it), and adds the file and what
    said() tells to the failure's message."""
    try:
        yield
    except AssertionError as failure:
        path = os.path.abspath(f"{scenario}-failure.png")
        shot().save(path)
        failure.args = (f"{failure}\nthe screen is in {path}\n{said()}",)
        raise


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True,
                          text=True).stdout.strip()


# The pointer's and keyboard's actions, as xdotool words. One xdotool run
# does a list of them in order; actions of two runs, two X clients, may reach
# the windows in either order.

def click_at(x, y):
    # Without --delay 0, xdotool waits 100 ms after a click for the next one.
    return ["mousemove", x, y, "click", "--delay", 0, LEFT_BUTTON]


def move_to(x, y):
    return ["mousemove", x, y]


def press_key(key):
    return ["key", key]


def find_window(name, timeout):
    """The id of the visible window captioned exactly so."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return int(found[0])
        time.sleep(0.05)
    raise AssertionError(f"no window captioned {name!r} within {timeout} s")


def window_caption(window):
    return xdotool("getwindowname", window)


def window_geometry(window):
    """(x, y, width, height) of the window on the screen."""
    values = dict(line.split("=", 1) for line in
                  xdotool("getwindowgeometry", "--shell", window).splitlines())
    return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def size_hints(window):
    """The window's WM_NORMAL_HINTS as xprop prints them, one hint a line."""
    return subprocess.run(["xprop", "-id", str(window), "WM_NORMAL_HINTS"], check=True,
                          capture_output=True, text=True).stdout


def sound_streams():
    """How many streams the sound server is playing now."""
    return len(subprocess.run(["pactl", "list", "short", "sink-inputs"], check=True,
                              capture_output=True, text=True).stdout.splitlines())


def wait_until(condition, timeout, what, poll=0.005):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(poll)
