"""The private session's buses as the tests stop and resume them: the session
bus that the test's runner started, and the accessibility bus that the
session starts on demand, with a dbus-daemon of its own."""
import contextlib
import os
import signal
import subprocess

from time_scale import scaled

ASK_TIMEOUT = scaled(10)  # seconds for the session to start the accessibility bus


def session_bus_pid(work):
    with open(os.path.join(work, "session-bus.pid")) as pid:
        return int(pid.read())


def _listening_on(path):
    """The process id of the dbus-daemon told to listen at path."""
    found = []
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                arguments = cmdline.read().decode(errors="replace").split("\0")
        except OSError:
            continue
        if os.path.basename(arguments[0]) == "dbus-daemon" and f"--address=unix:path={path}" in arguments:
            found.append(int(entry))
    if len(found) != 1:
        raise AssertionError(f"{len(found)} dbus-daemons listen at {path}, not one")
    return found[0]


def parent_of(pid):
    with open(f"/proc/{pid}/stat") as status:
        line = status.read()
    return int(line[line.rindex(")") + 2:].split()[1])


def accessibility_bus():
    """The accessibility bus's address and its dbus-daemon's process id. The
    session starts the bus when it is first asked for it, listening in the
    session's home, which no other session shares; the daemon's parent is
    the service that started it and tells where it is."""
    address = subprocess.run(
        ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
         "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
        check=True, capture_output=True, text=True, timeout=ASK_TIMEOUT).stdout.strip()
    path = address.removeprefix("unix:path=").split(",")[0]
    return address, _listening_on(path)


@contextlib.contextmanager
def stopped(pid):
    """The process stopped, as by a debugger or a frozen desktop, then resumed."""
    os.kill(pid, signal.SIGSTOP)
    try:
        yield
    finally:
        os.kill(pid, signal.SIGCONT)
