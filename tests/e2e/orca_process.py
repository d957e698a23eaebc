"""Orca as the screen-reader tests run it: on the session's private buses,
with settings of its own that give it a speech back end speaking nothing
(silent_speech.py), whose transcript tells the test what Orca says as it says
it, and its debug log written to a file. It runs in a PID namespace of its
own, where it meets no other Orca of the user: Orca refuses to start beside
one, and the user's own must not be disturbed. Whatever Orca started ends
with it, since the namespace ends with its first process. Orca's own words
are quoted whenever it fails to start or to stop."""
import os
import signal
import subprocess
import time

import pyatspi

from time_scale import scaled

START_TIMEOUT = scaled(30)
EXIT_TIMEOUT = scaled(10)
LOG_TAIL_LINES = 30
HERE = os.path.dirname(os.path.abspath(__file__))
# A namespace of processes of its own, with its own /proc, where Orca looks
# for its namesakes; the user namespace lets any user make one.
OWN_PID_NAMESPACE = ["unshare", "--map-current-user", "--pid", "--fork", "--mount-proc",
                     "--kill-child"]
# Orca reads these after its settings, in its own settings module; the test's
# folder goes last on the search path, so that it hides nothing of Orca's, and
# gets no byte code written into it.
CUSTOMIZATIONS = """import sys
sys.path.append({here!r})
sys.dont_write_bytecode = True
import orca.settings
import silent_speech
orca.settings.speechServerFactory = "silent_speech"
orca.settings.speechFactoryModules = ["silent_speech"]
silent_speech.transcript_path = {transcript!r}
"""


def namespace_or_why_not():
    """The command prefix that runs a program in a PID namespace of its own,
    or, where none can be made, None and unshare's own words."""
    made = subprocess.run([*OWN_PID_NAMESPACE, "true"], capture_output=True, text=True)
    if made.returncode == 0:
        return OWN_PID_NAMESPACE, ""
    return None, made.stderr.strip()


def other_orcas():
    """Orca's own test for another of the user's Orcas."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          capture_output=True, text=True).stdout.split()


class OrcaProcess:
    def __init__(self, work):
        self._log_path = os.path.join(work, "orca.log")
        self._transcript = os.path.join(work, "spoken.txt")
        open(self._transcript, "w").close()  # Orca has said nothing yet
        prefs = os.path.join(work, "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "orca-customizations.py"), "w", encoding="utf-8") as file:
            file.write(CUSTOMIZATIONS.format(here=HERE, transcript=self._transcript))
        self._output = open(os.path.join(work, "orca.out"), "w+b")
        prefix, why_not = namespace_or_why_not()
        others = other_orcas() if prefix is None else []
        if others:
            raise AssertionError(f"another Orca of this user runs (process {others[0]}), and "
                                 f"Orca refuses to start beside it; no PID namespace could hide "
                                 f"it: {why_not}")
        self._process = subprocess.Popen(
            [*(prefix or []), "orca", "--user-prefs", prefs, "--debug-file", self._log_path],
            stdin=subprocess.DEVNULL, stdout=self._output, stderr=subprocess.STDOUT)
        self._in_namespace = prefix is not None
        try:
            self._wait_until_on_the_bus()
        except AssertionError:
            self._end_at_once()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        if self._process.poll() is None:
            self._end_at_once()

    def _wait_until_on_the_bus(self):
        deadline = time.monotonic() + START_TIMEOUT
        while time.monotonic() < deadline:
            if self._process.poll() is not None:
                raise AssertionError(f"Orca ended with status {self._process.returncode} before "
                                     f"it reached the accessibility bus;{self.own_words()}")
            if any(app is not None and app.name == "orca"
                   for app in pyatspi.Registry.getDesktop(0)):
                return
            time.sleep(0.2)
        raise AssertionError(f"Orca did not reach the accessibility bus within {START_TIMEOUT} s;"
                             f"{self.own_words()}")

    def _orca_pid(self):
        """Orca itself: the first process of the namespace, unshare's child."""
        if not self._in_namespace:
            return self._process.pid
        with open(f"/proc/{self._process.pid}/task/{self._process.pid}/children") as children:
            return int(children.read().split()[0])

    def stop(self):
        try:
            os.kill(self._orca_pid(), signal.SIGTERM)
        except (IndexError, ProcessLookupError):  # it has just ended
            pass
        try:
            self._process.wait(EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            self._end_at_once()
            raise AssertionError(f"Orca still ran {EXIT_TIMEOUT} s after SIGTERM;"
                                 f"{self.own_words()}") from None

    def _end_at_once(self):
        # Killed, unshare takes Orca and its namespace along.
        self._process.kill()
        self._process.wait()

    def own_words(self):
        """What Orca printed, and the end of its debug log, as a failure
        quotes them."""
        self._output.seek(0)
        said = self._output.read().decode(errors="replace").strip() or "(nothing)"
        try:
            with open(self._log_path, encoding="utf-8", errors="replace") as log:
                tail = "".join(log.readlines()[-LOG_TAIL_LINES:])
        except FileNotFoundError:
            tail = "(no log)\n"
        return f" it said:\n{said}\nits log ends:\n{tail}"

    def said(self):
        """What Orca has said so far, an utterance an item."""
        with open(self._transcript, encoding="utf-8", errors="replace") as transcript:
            return transcript.read().splitlines()
