"""A desktop of the benchmark's own for the window benchmarks: an X server
(Xvfb) and a session bus, with the environment a desktop session gives its
programs at a scale (QT_SCALE_FACTOR), the screen scaled alike; the game
asks the bus for its answer before it starts. Both stop when the block ends.
    with PrivateDesktop(work, scale) as env:
        subprocess.Popen([program], env=env)"""
import math
import os
import subprocess

SCREEN = (1024, 768)  # at scale 1, with room for the game's window


def device_size(size, scale):
    """A size in pixels at scale 1 as device pixels at the scale, whole."""
    return tuple(math.ceil(length * scale) for length in size)


def _start_x_server(work, width, height):
    read_end, write_end = os.pipe()
    # -noreset: started afresh when its last client leaves, it would turn
    # away the next window started just then.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-br", "-nolisten", "tcp",
                               "-noreset", "-screen", "0", f"{width}x{height}x24"],
                              pass_fds=[write_end],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        number = display.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    return server, {
        "PATH": os.environ["PATH"], "HOME": work, "XDG_RUNTIME_DIR": work, "LANG": "C.UTF-8",
        "XDG_SESSION_TYPE": "x11", "DISPLAY": f":{number}",
    }


def _start_session_bus(env):
    read_end, write_end = os.pipe()
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                            f"--print-address={write_end}"], pass_fds=[write_end], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as address:
        env["DBUS_SESSION_BUS_ADDRESS"] = address.readline().strip()
    if not env["DBUS_SESSION_BUS_ADDRESS"]:
        raise RuntimeError("dbus-daemon did not start")
    return bus


class PrivateDesktop:
    """A context manager whose value is the session's environment; this
    process's DISPLAY names the X server too, for the screen reading of the
    end-to-end tests (desktop.Display)."""

    def __init__(self, work, scale):
        self._work, self._scale = work, scale
        self._processes = []

    def __enter__(self):
        server, env = _start_x_server(self._work, *device_size(SCREEN, self._scale))
        if self._scale != 1:
            env["QT_SCALE_FACTOR"] = f"{self._scale:g}"
        self._processes.append(server)
        try:
            self._processes.insert(0, _start_session_bus(env))
        except BaseException:
            self.__exit__()
            raise
        os.environ["DISPLAY"] = env["DISPLAY"]
        return env

    def __exit__(self, *_):
        for process in self._processes:
            process.terminate()
            process.wait()
        self._processes.clear()
