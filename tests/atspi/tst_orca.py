#!/usr/bin/python3
"""What a blind user hears, judged by the screen reader itself: the real Orca, started on a
private desktop (Xvfb, openbox, a session bus and the AT-SPI bus) before the program as a user
would, speaks through speech-dispatcher into ALSA's null device; real key presses drive the
program and Orca's own log tells what it said. Run: tst_orca.py PROGRAM."""

import os
import subprocess
import sys
import unittest

import prerequisite
from desktop import Desktop
from screen_reader import Orca

PROGRAM = None

# Each step in turn, from the program's start: the keys pressed, words Orca must say after them
# (all of them, in any utterance since the keys), and words it must not say. Every step starts
# where the one before left the focus.
STEPS = [
    # The window, and what it holds and where; no change to announce at start-up.
    ("start-up", [], ["Quorvane frame", "rulership chart above", "Signs. list."],
     ["notification"]),
    ("down to the 9th sign", ["Down"] * 9, ["Sagittarius", "9 of 12"], ["Sagitt."]),
    # From the signs to the decanate systems, past every list and button.
    ("the rule unticks the rulerships", ["Tab"] * 14 + ["Down", "space"],
     ["checked", "Exoteric (Modern), Esoteric and Hierarchical unticked"], []),
    ("back to the rulerships, tick Ancient/Traditional",
     ["shift+Tab"] * 6 + ["Down", "space"],
     ["Ancient/Traditional", "Chaldean (Sepharial) unticked"], []),
    ("a side effect among the rulerships", ["Down", "Down", "space"],
     ["Exoteric (Modern)", "Ancient/Traditional unticked"], []),
    ("None of the signs", ["shift+Tab"] * 6 + ["space"], ["All 12 signs unticked"], []),
    ("All signs", ["shift+Tab", "space"], ["All 12 signs ticked"], []),
    # Back past the signs list to the chart, last in the tab ring: the summary, not the parts.
    ("tab to the chart", ["shift+Tab", "shift+Tab"],
     ["Rulership chart image", "12 lines of Exoteric (Modern) Rulerships join 12 signs to"],
     ["rules Aries", "takes part"]),
    # Orca's flat review, by its desktop keys: the chart's parts where they are drawn, a row of
    # sign boxes, the relations between, a row of planet boxes; the keys move line by line and,
    # within the relations, one relation at a time.
    ("flat review: the current line", ["KP_Up"], ["Rulership chart"], []),
    ("flat review: the sign boxes", ["KP_Page_Up"],
     ["Aries — rays 1 (red) and 7 (magenta); takes part", "Pisces — rays 2 (blue) and 6"],
     ["rules"]),
    ("flat review: the relations", ["KP_Page_Up"],
     ["Mars rules Aries — Exoteric (Modern)", "Neptune rules Pisces — Exoteric (Modern)"],
     ["takes part"]),
    ("flat review: the next relation", ["KP_Right"], ["Moon rules Cancer — Exoteric (Modern)"], []),
    ("flat review: the planet boxes", ["KP_Page_Up"],
     ["Moon — ray 4 (yellow); non-sacred; takes part", "Vulcan — ray 1 (red); takes no part",
      "Pluto — ray 1 (red); non-sacred; takes part"], ["rules"]),
    ("flat review: back a line", ["KP_Home"], ["Mars rules Aries — Exoteric (Modern)"],
     ["takes part"]),
    ("back into the signs list", ["Tab"], ["Sagittarius", "9 of 12"], ["focused child"]),
    ("the next Down", ["Down"], ["Capricorn", "10 of 12"], []),
    ("the Key window opens", ["Tab"] * 13 + ["space"],
     ["Ancient/Traditional Rulerships, light grey", "Exoteric (DK) Rulerships",
      "Exoteric (Modern) Rulerships", "Esoteric Rulerships", "Hierarchical Rulerships",
      "1st Decanate", "2nd Decanate", "3rd Decanate", "Ray 1", "Ray 2", "Ray 3", "Ray 4",
      "Ray 5", "Ray 6", "Ray 7, magenta", "Sacred Planet, name upright",
      "Non-sacred Planet, name in italics"],
     ["magenta Ray 7"]),
    # Its flat review line by line, up from OK: each entry once, its caption left to its sample.
    ("flat review: the Key's last entry", ["KP_Home"], ["Ray 7, magenta"], ["magenta Ray 7"]),
    ("flat review: up the Key to its first entry", ["KP_Home"] * 14,
     ["Ray 1, red", "1st Decanate, red", "Ancient/Traditional Rulerships, light grey"],
     ["red Ray 1", "red 1st Decanate", "light grey Ancient/Traditional Rulerships"]),
    ("the Key window closes", ["Return"], ["Key"], []),
    ("the About box opens", ["shift+Tab", "shift+Tab", "space"],
     ["About", "Quorvane Viewing Utility", "Version 1.0"], []),
    ("the About box closes", ["Return"], ["About"], []),
    # The menu by its name, and each entry with its place; the window that opened it stays
    # unread while the menu has the keyboard.
    ("the chart's menu", ["Tab"] * 4 + ["shift+F10"], ["Copy Chart", "Chart menu, 1 of 4"],
     ["Quorvane frame"]),
    ("the menu's next entry", ["Down"], ["Save Chart As…", "Chart menu, 2 of 4"],
     ["Quorvane frame"]),
    ("out of the menu", ["Escape"], ["Rulership chart image"], ["rules Aries", "takes part"]),
    # Its last entry opens the Colours, the chart's own style ticked.
    ("the Colours menu", ["shift+F10", "Up", "Right"],
     ["Colours", "Original", "checked", "Colours menu, 1 of 3"], ["Quorvane frame"]),
    ("Black and White chosen", ["Down", "Down", "Return"],
     ["Black and White", "Colours menu, 3 of 3", "Rulership chart image"], ["rules Aries"]),
]


def key(*names):
    if not names:
        return
    subprocess.run(["xdotool", "key", "--delay", "120", *names], check=True, timeout=60)


class OrcaTest(unittest.TestCase):
    def setUp(self):
        self.start_desktop()

    def start_desktop(self):
        self.desktop = None
        try:
            self.desktop = Desktop()
            self.desktop.start_window_manager()
            self.orca = Orca(self.desktop)
        except (OSError, RuntimeError, subprocess.SubprocessError) as failure:
            if self.desktop:
                self.desktop.close()
            prerequisite.cannot_start(self, failure)
        self.addCleanup(self.desktop.close)

    def test_what_orca_says(self):
        # speech-dispatcher 0.11 crashes now and then on a loaded machine, and Orca may hang
        # waiting for its answer (docs/desktops.md): the steps then start again, once, on a
        # desktop of their own. The program is judged by one whole run of them.
        if not self.run_steps():
            self.desktop.close()
            self.start_desktop()
            self.assertTrue(self.run_steps(), "speech-dispatcher crashed in both runs")

    def run_steps(self):
        """Says False, having judged nothing of the step, when the speech server crashed."""
        orca = self.orca
        # QUORVANE_SPEECH_REPORT=1 prints what Orca said at each step.
        report = os.environ.get("QUORVANE_SPEECH_REPORT")
        program = None
        for name, keys, expected, unexpected in STEPS:
            with self.subTest(name):
                orca.mark()
                if program is None:
                    program = self.desktop.start_program([PROGRAM], {})
                key(*keys)
                heard = orca.wait_for_speech(expected, 20)
                # What came late is caught too: Orca takes events in turn, so whatever the keys
                # set off is spoken before it echoes a later key.
                fenced = orca.fence()
                said = orca.since_mark()
                if report:
                    print("%s: %s" % (name, said), file=sys.stderr)
                if orca.speech_server_crashed():
                    print("%s: speech-dispatcher crashed" % name, file=sys.stderr)
                    return False
                self.assertTrue(heard, "%s: Orca said %r" % (name, said))
                self.assertTrue(fenced, "%s: Orca never echoed the fence key" % name)
                for word in unexpected:
                    self.assertNotIn(word.lower(), said.lower(), name)
                self.assertNotIn("focused child of", orca.log_since_mark(), name)
        return True


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    prerequisite.main()
