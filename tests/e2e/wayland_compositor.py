"""The Wayland compositors the end-to-end tests run the game under, each
started for one test and stopped after it, with its socket in a folder of its
own:
  Weston: weston's X11 back-end, its output a window of the test's X server
          (DISPLAY), so that xdotool's pointer reaches its clients and the X
          server's pixels show what it draws;
  Sway:   sway's headless back-end, screen shots by grim, keys by wtype, and
          requests through swaymsg.
Both are context managers; a client gets client_environment() on top of the
session's:
    with Sway() as sway:
        game = GameProcess(path, sway.client_environment())
        sway.press_keys("-k", "F2")
        shot = sway.grab(0, 0, *sway.output_size())"""
import glob
import json
import os
import pwd
import re
import shutil
import subprocess
import tempfile
import time

import desktop
from time_scale import scaled

START_TIMEOUT = scaled(10)  # seconds
STOP_TIMEOUT = scaled(5)
# How a Wayland session tells a client where its display is, and that it has
# no other: Qt then runs as a native Wayland client (with qt6-wayland).
NOT_ON_X = {"DISPLAY": None, "XDG_SESSION_TYPE": "wayland"}
# A Wayland client's Qt sets up Mesa's EGL, whose driver is unloaded before a
# sanitized game's leak check: only stacks unwound in full let the check tell
# the driver's own leak by Mesa's frames (tools/sanitize/third-party-leaks.supp).
# A program built without the sanitizers ignores it.
WHOLE_STACKS = {"ASAN_OPTIONS": "fast_unwind_on_malloc=0"}


def failure_report(scenario, compositor, game, shot):
    """A failed check inside the block leaves the screen, as shot() takes it,
    in <scenario>-failure.png, named in the failure with what the compositor
    and the game said."""
    return desktop.screen_kept_on_failure(
        scenario, shot,
        lambda: f"the compositor said:\n{compositor.log()}\nthe game said:\n{game.output()}")


def _stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(STOP_TIMEOUT)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class _Compositor:
    def __init__(self):
        self._processes = []  # the last started first, to be stopped in that order
        self._log = tempfile.TemporaryFile()
        self.socket = None  # what WAYLAND_DISPLAY names

    def client_environment(self):
        return {**NOT_ON_X, **WHOLE_STACKS, "WAYLAND_DISPLAY": self.socket}

    def _tool_environment(self):
        """The test's own tools' (grim, wtype, weston-debug): the session's
        environment and the socket."""
        return {**os.environ, "WAYLAND_DISPLAY": self.socket}

    def log(self):
        """What the compositor said, for a failing test to show."""
        self._log.seek(0)
        return self._log.read().decode(errors="replace")

    def _wait_for(self, condition, what, process):
        deadline = time.monotonic() + START_TIMEOUT
        while not condition():
            if process.poll() is not None:
                raise RuntimeError(f"{what}: the compositor ended with status "
                                   f"{process.returncode}; it said:\n{self.log()}")
            if time.monotonic() > deadline:
                raise RuntimeError(f"{what}: not within {START_TIMEOUT} s; it said:\n{self.log()}")
            time.sleep(0.05)

    def _start(self, command, environment):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=self._log,
                                   stderr=subprocess.STDOUT, env=environment)
        self._processes.insert(0, process)
        return process

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *_):
        self.stop()

    def stop(self):
        for process in self._processes:
            _stop(process)
        self._processes.clear()


class Weston(_Compositor):
    """weston's desktop shell on an output of width x height, at the top left
    of the X server's screen, which must be larger: the pointer leaves the
    output and enters it again once, as the back-end takes the pointer's
    position only as it enters its window and follows its moves from there.
    It draws with pixman: drawn with OpenGL, the same label read twice off
    the screen now and then differed. Its debugging interface tells where
    its windows lie."""

    SOCKET = "seawrangler-weston"

    def __init__(self, width, height):
        super().__init__()
        self.width, self.height = width, height

    def start(self):
        folder = os.environ["XDG_RUNTIME_DIR"]
        process = self._start(["weston", "--backend=x11-backend.so", "--use-pixman",
                               "--no-config", "--debug", f"--socket={self.SOCKET}",
                               f"--width={self.width}", f"--height={self.height}"], os.environ)
        self._wait_for(lambda: os.path.exists(os.path.join(folder, self.SOCKET)),
                       "weston's socket", process)
        self.socket = self.SOCKET
        self._wait_for(lambda: "panel for output" in self._scene(), "weston's panel", process)
        desktop.xdotool("mousemove", self.width + 1, self.height + 1, "mousemove",
                        self.width // 2, self.height // 2)

    def window(self, title):
        """The surface of the top-level window so titled, as (left, top,
        width, height) on the output, its client-side title bar included;
        None while there is none."""
        found = re.search(rf"top-level window '{re.escape(title)}'.*\n\s*position: "
                          r"\((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", self._scene())
        if not found:
            return None
        left, top, right, bottom = map(int, found.groups())
        return left, top, right - left, bottom - top

    def _scene(self):
        """What weston shows, as its debugging interface describes it."""
        return subprocess.run(["weston-debug", "scene-graph"], check=True, capture_output=True,
                              text=True, env=self._tool_environment()).stdout


class Sway(_Compositor):
    """sway on one headless output, without input devices, X clients or a bar,
    and with one virtual keyboard that lasts as long as sway: the clients
    started after it have a keyboard from the start, and wtype's keys reach
    them. Sway refuses to run as root, so root runs it as nobody, in a
    runtime folder of nobody's; root's clients may use its socket all the
    same."""

    CONFIG = "xwayland disable\n"
    OUTPUT = "HEADLESS-1"  # the one output's name
    KEYBOARD_LIFETIME_MS = 3_600_000

    def __init__(self, output_settings=None):
        """output_settings: what sway's output command sets on the output
        from the start, e.g. "mode 1920x1080 scale 2"."""
        super().__init__()
        self._folder = None
        self._config = self.CONFIG
        if output_settings:
            self._config += f"output {self.OUTPUT} {output_settings}\n"

    def start(self):
        as_root = os.geteuid() == 0
        self._folder = tempfile.mkdtemp(prefix="seawrangler-sway-")
        config = os.path.join(self._folder, "config")
        with open(config, "w") as f:
            f.write(self._config)
        command = ["sway", "--config", config]
        if as_root:
            nobody = pwd.getpwnam("nobody")
            for path in (self._folder, config):
                os.chown(path, nobody.pw_uid, nobody.pw_gid)
            command = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}",
                       "--clear-groups", *command]
        environment = {"PATH": os.environ["PATH"], "HOME": self._folder,
                       "XDG_RUNTIME_DIR": self._folder, "WLR_BACKENDS": "headless",
                       "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        process = self._start(command, environment)
        self._wait_for(lambda: self._ipc_socket() and self._answers(), "sway's IPC socket",
                       process)
        self.socket = self._wayland_socket()
        self._start(["wtype", "-s", str(self.KEYBOARD_LIFETIME_MS)], self._tool_environment())

    def stop(self):
        super().stop()
        if self._folder:
            shutil.rmtree(self._folder, ignore_errors=True)
            self._folder = None

    def _ipc_socket(self):
        found = glob.glob(os.path.join(self._folder, "sway-ipc.*.sock"))
        return found[0] if found else None

    def _wayland_socket(self):
        """Its one Wayland socket, by its path: the folder is not the clients'."""
        found = [path for path in glob.glob(os.path.join(self._folder, "wayland-*"))
                 if not path.endswith(".lock")]
        if len(found) != 1:
            raise RuntimeError(f"sway's Wayland sockets: {found}")
        return found[0]

    def _answers(self):
        return subprocess.run(["swaymsg", "-s", self._ipc_socket(), "-t", "get_version"],
                              capture_output=True).returncode == 0

    def message(self, *words, kind="command"):
        """swaymsg's answer, parsed: a command by default."""
        return json.loads(subprocess.run(["swaymsg", "-s", self._ipc_socket(), "-r", "-t", kind,
                                          *words], check=True, capture_output=True).stdout)

    def command(self, text):
        """Runs a sway command, e.g. '[app_id=...] fullscreen enable'."""
        for answer in self.message(text):
            if not answer.get("success"):
                raise RuntimeError(f"sway refused {text!r}: {answer}")

    def views(self):
        """Every window's node in sway's tree, floating or tiled."""
        found, nodes = [], [self.message(kind="get_tree")]
        while nodes:
            node = nodes.pop()
            if node.get("pid"):
                found.append(node)
            nodes += node.get("nodes", []) + node.get("floating_nodes", [])
        return found

    def output_size(self):
        """In logical pixels, which the output's scale divides its mode by."""
        output = self.message(kind="get_outputs")[0]["rect"]
        return output["width"], output["height"]

    def output_scale(self):
        return self.message(kind="get_outputs")[0]["scale"]

    def press_keys(self, *arguments):
        """wtype's arguments: "-k", "F2"; "-M", "alt", "g", "-m", "alt"."""
        subprocess.run(["wtype", *arguments], check=True, env=self._tool_environment())

    def grab(self, x, y, width, height, scale=1):
        """A rectangle of the output, as the X tests' screen shots are: given
        in logical pixels, and shot at the scale's device pixels."""
        ppm = subprocess.run(["grim", "-t", "ppm", "-s", f"{scale:g}",
                              "-g", f"{x},{y} {width}x{height}", "-"],
                             check=True, capture_output=True, env=self._tool_environment()).stdout
        # The size and the largest value, then after one blank the pixels.
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        device = round(width * scale), round(height * scale)
        if not header or (int(header[1]), int(header[2])) != device:
            raise RuntimeError(f"grim made no {device[0]} x {device[1]} screen shot")
        width, height = device
        pixels, row = ppm[header.end():], 3 * width
        return desktop.Shot(width, height, [pixels[i:i + row] for i in range(0, len(pixels), row)])
