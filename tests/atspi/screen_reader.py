"""The Orca screen reader on a private desktop, as a user starts it before any program: speech
through speech-dispatcher and espeak-ng into ALSA's null device, and what it speaks read live
from its debug log."""

import os
import re
import shutil
import subprocess
import time

# Orca writes its debug log through a buffered file; run its own start-up script with every
# line flushed, so that a test can read speech as it happens. Other Orcas of the same user (in
# other tests' desktops) are none of this one's business: it neither refuses to start nor
# ends them.
LIVE_LOG = """
import sys
from orca import debug
println = debug.println
def flushed(*args, **kwargs):
    println(*args, **kwargs)
    if debug.debugFile:
        debug.debugFile.flush()
debug.println = flushed
script = {}
with open("/usr/bin/orca") as source:
    exec(compile(source.read(), "/usr/bin/orca", "exec"), script)
script["otherOrcas"] = lambda: []
sys.argv = ["orca"] + sys.argv[1:]
sys.exit(script["main"]())
"""

# The utterance, which may run over lines, then the voice Orca chose for it.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:\[?\{[^\n]*\}\]?|voice=\S+)?[ \t]*$",
                    re.MULTILINE | re.DOTALL)


class Orca:
    def __init__(self, desktop):
        self.log = os.path.join(desktop.folder, "orca.log")
        home = os.path.join(desktop.folder, "home")
        os.makedirs(home, exist_ok=True)
        # Sound goes nowhere, whatever speech-dispatcher's own choice of output.
        with open(os.path.join(home, ".asoundrc"), "w") as sound:
            sound.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        for name, value in [("HOME", home), ("XDG_CONFIG_HOME", os.path.join(home, ".config")),
                            ("XDG_DATA_HOME", os.path.join(home, ".local", "share")),
                            ("XDG_CACHE_HOME", os.path.join(home, ".cache"))]:
            os.environ[name] = value
        os.environ.pop("PULSE_SERVER", None)
        # Its own settings but straight to ALSA: with no sound server its default output, Pulse,
        # blocks the second utterance and Orca with it. They are the user's settings, which a
        # server that Orca starts itself reads too: speech-dispatcher may crash on a loaded
        # machine, and Orca then reconnects, starting one, and says again what was lost; with
        # the system's settings that server opens Pulse and Orca hangs.
        settings = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", settings)
        with open(os.path.join(settings, "speechd.conf"), "a") as conf:
            conf.write('\nAudioOutputMethod "alsa"\n')
        self._speech = desktop.start(["speech-dispatcher", "--run-single", "--timeout", "0"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        speech = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher")
        desktop.end_on_close("speech-dispatcher",
                             os.path.join(speech, "pid", "speech-dispatcher.pid"))
        # It takes seconds to load its voices; Orca must find it listening.
        socket = os.path.join(speech, "speechd.sock")
        deadline = time.monotonic() + 60
        while not os.path.exists(socket):
            if time.monotonic() > deadline or self._speech.poll() is not None:
                raise RuntimeError("speech-dispatcher did not start")
            time.sleep(0.05)
        self.process = desktop.start(["/usr/bin/python3", "-c", LIVE_LOG,
                                      "--debug-file=" + self.log],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._heard = 0
        self._logged = 0
        if not self.wait_for_speech(["screen reader on"], 60):
            raise RuntimeError("Orca did not start: %s" % self.describe_failure())

    def speech_server_crashed(self):
        """Whether the speech server started for Orca died of a signal."""
        return (self._speech.poll() or 0) < 0

    def describe_failure(self):
        if self.process.poll() is not None:
            return "it ended with %d" % self.process.returncode
        return "it said nothing within a minute"

    def spoken(self):
        """Everything Orca has spoken so far, one utterance an entry."""
        return [said.strip() for said in SPEECH.findall(self._log_text())]

    def _log_text(self):
        try:
            with open(self.log, errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def mark(self):
        """From here on, only new speech and log lines count."""
        self._heard = len(self.spoken())
        self._logged = len(self._log_text())

    def log_since_mark(self):
        return self._log_text()[self._logged:]

    def since_mark(self):
        return " ".join(self.spoken()[self._heard:])

    def fence(self, seconds=20):
        """Presses Shift, which the program ignores and Orca echoes once it has dealt with every
        event before it; says whether the echo came."""
        heard = len(self.spoken())
        subprocess.run(["xdotool", "key", "shift"], check=True, timeout=60)
        deadline = time.monotonic() + seconds
        while not any("shift" in said.lower() for said in self.spoken()[heard:]):
            if time.monotonic() > deadline or self.process.poll() is not None:
                return False
            time.sleep(0.05)
        return True

    def wait_for_speech(self, words, seconds=20):
        """Waits until everything in `words` has been spoken since the mark; says whether it was."""
        deadline = time.monotonic() + seconds
        while True:
            said = self.since_mark().lower()
            if all(word.lower() in said for word in words):
                return True
            if time.monotonic() > deadline or self.process.poll() is not None:
                return False
            time.sleep(0.05)
