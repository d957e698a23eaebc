"""The private sound server as the sound scenarios handle it: stopped and
resumed as a hung server would be, killed and started again by the test's
runner (run_e2e_test.sh), its sink suspended, its streams' properties read,
and recorded while a hit plays; and what the game holds meanwhile."""
import os
import signal
import subprocess
import tempfile
import time

import desktop
from time_scale import scaled

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "audio",
                       "check_recording.py")
SINK = "e2e"
MONITOR = f"{SINK}.monitor"
RECORD_RATE = 11025
RESTART_TIMEOUT = scaled(20)
RECORDING_TIMEOUT = scaled(10)
# The explosion lasts 2135 ms: 21 whole windows of 100 ms and one it
# straddles; the quiet end of its tail may fall under the threshold.
WHOLE_SOUND = ("--min-windows", "18", "--max-windows", "24", "--min-run", "18", "--fades-out")


class SoundServer:
    def __init__(self, pid_file):
        self._pid_file = pid_file

    @property
    def pid(self):
        with open(self._pid_file) as file:
            return int(file.read())

    def stop(self):
        os.kill(self.pid, signal.SIGSTOP)

    def resume(self):
        os.kill(self.pid, signal.SIGCONT)

    def restart(self):
        """Killed as a crash would, and started again with its null sink."""
        killed = self.pid
        os.kill(os.getppid(), signal.SIGUSR1)
        desktop.wait_until(lambda: self.pid != killed, RESTART_TIMEOUT,
                           "the sound server to start again")


class Recording:
    """The null sink's monitor, recorded from the start of the with block
    until a second after the sound has played."""

    def __enter__(self):
        self._file = tempfile.NamedTemporaryFile(suffix=".raw")
        self._parec = subprocess.Popen(
            ["parec", "-d", MONITOR, "--raw", "--format=s16le", "--channels=1",
             f"--rate={RECORD_RATE}", "--latency-msec=20"], stdout=self._file)
        # The monitor delivers its first samples a while after the stream appears.
        desktop.wait_until(lambda: os.path.getsize(self._file.name) > 0, RECORDING_TIMEOUT,
                           "the recording to start")
        return self

    def check_whole_sound(self, what):
        """Waits for the sound to end and checks that one whole explosion,
        fading out, was recorded."""
        desktop.wait_until(lambda: desktop.sound_streams() == 0, RECORDING_TIMEOUT,
                           f"the sound of {what} to end")
        enough = os.path.getsize(self._file.name) + 2 * RECORD_RATE  # a second of s16
        desktop.wait_until(lambda: os.path.getsize(self._file.name) >= enough,
                           RECORDING_TIMEOUT, "another second of recording")
        self._stop()
        levels = subprocess.run(["python3", "-B", CHECKER, self._file.name, "--rate",
                                 str(RECORD_RATE), *WHOLE_SOUND], capture_output=True, text=True)
        if levels.returncode != 0:
            raise AssertionError(f"no whole explosion recorded for {what}:\n{levels.stdout}")
        return levels.stdout.splitlines()[0]

    def _stop(self):
        if self._parec.poll() is None:
            self._parec.terminate()
            self._parec.wait()

    def __exit__(self, *_):
        self._stop()
        self._file.close()


def suspend_sink(suspended):
    """As `pactl suspend-sink`: a suspended sink takes no samples, though the
    server goes on answering."""
    subprocess.run(["pactl", "suspend-sink", SINK, "1" if suspended else "0"], check=True)


def stream_properties():
    """The properties of each stream the server is playing, as pactl lists
    them: one {name: value} a stream."""
    listing = subprocess.run(["pactl", "list", "sink-inputs"], check=True, capture_output=True,
                             text=True).stdout
    streams = []
    for line in listing.splitlines():
        if line.startswith("Sink Input #"):
            streams.append({})
        elif streams and " = " in line:
            name, value = line.strip().split(" = ", 1)
            streams[-1][name] = value.strip('"')
    return streams


# Qt's global thread pool, which Qt's drawing uses: it grows with the work up
# to one thread a core, whatever the sound does, and shrinks when idle.
QT_POOL_THREAD = "Thread (pooled)"


def threads(pid):
    """How many threads the process has, Qt's pool aside."""
    return sum(name != QT_POOL_THREAD for name in thread_names(pid))


def thread_names(pid):
    """The name of each thread of the process, sorted."""
    names = []
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/comm") as comm:
            names.append(comm.read().strip())
    return sorted(names)


def open_files(pid):
    return len(os.listdir(f"/proc/{pid}/fd"))


def timed(action):
    """Runs action; returns how many seconds it took."""
    started = time.monotonic()
    action()
    return time.monotonic() - started
