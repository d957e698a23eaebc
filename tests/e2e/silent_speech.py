"""A speech back end for Orca that takes every utterance at once and speaks
none, as a synthesizer that never falls behind would, writing each to a
transcript, a line an utterance, as it comes: the test listens to that while
it plays. Orca starts no speech server then, which could stall it or outlive
the test. Orca loads it by the module's name, from the settings that
OrcaProcess (orca_process.py) gives it, which also name the transcript."""
from orca import speechserver

transcript_path = None


class SpeechServer(speechserver.SpeechServer):
    _the_one = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._the_one is None:
            SpeechServer._the_one = SpeechServer()
        return SpeechServer._the_one

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._the_one = None

    def getInfo(self):
        return [self.getFactoryName(), "silent"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            with open(transcript_path, "a", encoding="utf-8") as transcript:
                transcript.write(text.replace("\n", " ") + "\n")
