#!/usr/bin/python3
"""The program as a screen reader meets it: a real AT-SPI client (libatspi through its
GObject bindings, as pyatspi uses it) on a private desktop, the real program, and real key
presses from the X server. Run: tst_atspi.py PROGRAM."""

import os
import stat
import subprocess
import sys
import time
import unittest
import warnings

from desktop import Desktop

# libatspi's bindings call their per-interface getters deprecated; they still work on Debian 12.
warnings.filterwarnings("ignore", category=DeprecationWarning)
warnings.filterwarnings("ignore", category=ImportWarning)

# How long an event may take on a loaded machine; waits end as soon as it comes.
PATIENCE = 30
PROGRAM = None
DESKTOP = None

# Filled in once the session bus exists: libatspi binds to the bus it first sees.
Atspi = None
GLib = None


def setUpModule():
    global DESKTOP, Atspi, GLib
    DESKTOP = Desktop()
    # unittest runs no tearDownModule after a failed setUpModule; the desktop's servers would
    # outlive the test and hold its output open.
    try:
        # The keypad's Space is on no key of the server's map. xdotool would bind it to a spare
        # key for each press and unbind it at once, and the program may read the press after the
        # unbind, as no key: it gets a key of its own for the whole run.
        subprocess.run(["xmodmap", "-e", "keycode 248 = KP_Space"], check=True, timeout=20)
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi as atspi, GLib as glib
        Atspi, GLib = atspi, glib
        Atspi.init()
    except BaseException:
        DESKTOP.close()
        raise


def tearDownModule():
    DESKTOP.close()


def pump(seconds, until=None):
    """Lets AT-SPI events in for up to `seconds`, or until `until()` holds; says whether it did."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        if until and until():
            return True
        time.sleep(0.02)
    return bool(until and until())


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def states(node):
    # Read afresh: libatspi would otherwise answer from what it cached.
    node.clear_cache()
    return {s.value_nick for s in node.get_state_set().get_states()}


def actions(node):
    action = node.get_action_iface()
    if action is None:
        return {}
    return {action.get_action_name(i): i for i in range(action.get_n_actions())}


def do_action(node, name):
    index = actions(node)[name]
    node.get_action_iface().do_action(index)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "30", *names], check=True, timeout=20)


class Program:
    """The real program, started on the private desktop, and what AT-SPI shows of it."""

    def __init__(self, extra_environment=None, wait=True):
        bin_folder = os.path.join(DESKTOP.folder, "bin")
        os.makedirs(bin_folder, exist_ok=True)
        self.opened = os.path.join(DESKTOP.folder, "opened")
        if os.path.exists(self.opened):
            os.remove(self.opened)
        # Links go to a stand-in that writes down what it was asked to open.
        opener = os.path.join(bin_folder, "xdg-open")
        with open(opener, "w") as script:
            script.write('#!/bin/sh\necho "$1" >> "%s"\n' % self.opened)
        os.chmod(opener, os.stat(opener).st_mode | stat.S_IXUSR)
        environment = {"PATH": bin_folder + ":/usr/bin:/bin"}
        environment.update(extra_environment or {})
        self.process = DESKTOP.start_program([PROGRAM], environment)
        self.app = None
        if wait and not self.wait_for_app(20):
            raise AssertionError("the program never appeared on the AT-SPI bus")

    def on_the_bus(self):
        """Whether the program offers itself to screen readers now, with its windows."""
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == self.process.pid and \
                    app.get_child_count() > 0:
                self.app = app
                return True
        return False

    def wait_for_app(self, seconds):
        return pump(seconds, self.on_the_bus)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)

    def window(self, name):
        """The shown window of that name, if any."""
        for i in range(self.app.get_child_count()):
            window = self.app.get_child_at_index(i)
            if window is not None and window.get_name() == name and \
                    "showing" in states(window):
                return window
        return None

    def wait_for_window(self, name, seconds=10):
        pump(seconds, lambda: self.window(name) is not None)
        return self.window(name)

    def find(self, role, name, root=None):
        for node in walk(root or self.app):
            if node.get_role_name() == role and node.get_name() == name:
                return node
        raise AssertionError("no %s named %r" % (role, name))

    def items(self, list_name):
        listbox = self.find("list", list_name)
        return [listbox.get_child_at_index(i) for i in range(listbox.get_child_count())]

    def ticked(self, list_name):
        return [i for i, item in enumerate(self.items(list_name)) if "checked" in states(item)]

    def chart(self):
        return self.find("image", "Rulership chart")

    def parts(self):
        """The chart's children: its boxes and relations, as a screen reader reviews them."""
        chart = self.chart()
        return [chart.get_child_at_index(i) for i in range(chart.get_child_count())]

    def details(self):
        """The names of the chart's parts, one a line."""
        return "\n".join(part.get_name() for part in self.parts())

    def fence(self):
        """Asks the program a question over the bus and lets in every event it sent before its
        answer. It answers in turn: once the answer is in, so is everything that came of what it
        was handling before (an action called over the bus, or keys whose first event has come)."""
        states(self.app)
        pump(0)

    def focus_main_window(self):
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                str(self.process.pid), "--name", "^Quorvane$"],
                               check=True, capture_output=True, text=True, timeout=20)
        window = found.stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=20)
        frame = self.window("Quorvane")
        if not pump(PATIENCE, lambda: "active" in states(frame)):
            raise AssertionError("the main window never became active")


class Recorder:
    """Writes down AT-SPI events as a screen reader receives them."""

    def __init__(self, program, *kinds):
        self._program = program
        self.events = []
        self._listener = Atspi.EventListener.new(self._heard)
        self._kinds = kinds
        for kind in kinds:
            self._listener.register(kind)

    def _heard(self, event):
        source = event.source
        parent = source.get_parent() if source is not None else None
        self.events.append((event.type, parent.get_name() if parent else "",
                            source.get_name() if source else "", event.detail1))

    def checked(self):
        return sorted((parent, name, value) for kind, parent, name, value in self.events
                      if kind.startswith("object:state-changed:checked"))

    def description_changes(self):
        return [e for e in self.events
                if e[0].startswith("object:property-change:accessible-description")]

    def clear(self):
        """Forgets every event so far, those still on their way included."""
        self._program.fence()
        self.events.clear()

    def close(self):
        for kind in self._kinds:
            self._listener.deregister(kind)


SIGNS = ["Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
         "Sagittarius", "Capricorn", "Aquarius", "Pisces"]
RULERS = ["Ancient/Traditional", "Exoteric (DK)", "Exoteric (Modern)", "Esoteric", "Hierarchical"]


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        self.program = None
        self.recorder = None

    def tearDown(self):
        if self.recorder:
            self.recorder.close()
        if self.program:
            self.program.close()

    def start(self):
        self.program = Program({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        return self.program

    # Runs first, while no screen reader has said it is there. Qt 6.4 asks whether a screen
    # reader runs only as the program starts; docs/using.md tells users so, and this holds it true.
    # Whether a program stays off the bus is judged once another one, started after it, is on:
    # the same start-up has had its time, however loaded the machine.
    def test_0_a_screen_reader_must_start_first(self):
        late = Program(wait=False)
        self.addCleanup(late.close)
        # Started after it, and told to offer itself whatever the screen reader's state.
        control = Program({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        self.addCleanup(control.close)
        self.assertFalse(late.on_the_bus(), "on the bus with no screen reader")
        control.close()

        # The screen reader says it is there; a program started now offers itself, the one
        # started before does not.
        DESKTOP.set_a11y_status("ScreenReaderEnabled", True)
        self.program = Program()
        self.assertFalse(late.on_the_bus(), "Qt now notices a screen reader that starts "
                         "later: the advice in docs/using.md can go")
        details = self.program.details()
        self.assertIn("\nMars rules Aries — Exoteric (Modern)\n", details)

    def test_roles_names_and_states(self):
        program = self.start()
        self.assertEqual(program.window("Quorvane").get_role_name(), "frame")
        signs = program.find("list", "Signs")
        self.assertEqual([item.get_name() for item in program.items("Signs")], SIGNS)
        for item in walk(program.window("Quorvane")):
            if item.get_parent() is not None and item.get_parent().get_role_name() == "list":
                # A check box is how an unticked item shows that it can be ticked.
                self.assertEqual(item.get_role_name(), "check box", item.get_name())
                self.assertIn("Toggle", actions(item))
        self.assertEqual(program.ticked("Signs"), list(range(12)))
        self.assertEqual(program.ticked("Planets"), list(range(12)))
        self.assertEqual(program.ticked("Sign rulership systems"), [2, 3, 4])
        self.assertEqual(program.ticked("Decanate systems"), [])
        for button in ["All signs", "None of the signs", "About", "Exit", "Key"]:
            self.assertIn("Press", actions(program.find("push button", button)))
        self.assertIn("focusable", states(signs))

        # A short summary heard first, the details as children to review one by one: the sign
        # boxes, the 30 relations that the 36 lines draw, the planet boxes, each an image within
        # the chart, and each found again at its own middle, as mouse review finds it.
        chart = program.chart()
        self.assertEqual(chart.get_description(), "36 lines of Exoteric (Modern), Esoteric and "
                         "Hierarchical Rulerships join 12 signs to 12 planets.")
        lines = program.details().split("\n")
        self.assertEqual(len(lines), 54)
        self.assertTrue(lines[0].startswith("Aries — rays 1 ("), lines[0])
        self.assertTrue(lines[8].startswith("Sagittarius — rays 4 ("), lines[8])
        self.assertEqual(lines[12], "Mars rules Aries — Exoteric (Modern)")
        self.assertIn("Sun rules Leo — Exoteric (Modern), Esoteric, Hierarchical", lines)
        self.assertTrue(lines[42].startswith("Moon — ray "), lines[42])
        self.assertNotIn("Sagitt.", program.details())
        whole = chart.get_extents(Atspi.CoordType.SCREEN)
        for part in program.parts():
            self.assertEqual(part.get_role_name(), "image")
            box = part.get_extents(Atspi.CoordType.SCREEN)
            self.assertTrue(whole.x <= box.x and box.x + box.width <= whole.x + whole.width and
                            whole.y <= box.y and box.y + box.height <= whole.y + whole.height,
                            part.get_name())
        for part in [program.parts()[i] for i in (0, 12, 41, 53)]:
            box = part.get_extents(Atspi.CoordType.SCREEN)
            found = chart.get_accessible_at_point(box.x + box.width // 2, box.y + box.height // 2,
                                                  Atspi.CoordType.SCREEN)
            self.assertEqual(found.get_name() if found else None, part.get_name())
        self.assertIn("focusable", states(chart))

    def test_start_up_focus_and_keys(self):
        program = self.start()
        program.focus_main_window()
        recorder = self.recorder = Recorder(program, "object:state-changed:checked",
                                            "object:state-changed:focused",
                                            "object:property-change:accessible-description")
        # The signs list has the focus (the first Down below shows it), yet no item is current:
        # Space does nothing.
        self.assertFalse([i for i in program.items("Signs") if "focused" in states(i)])
        key("space")
        # The first arrow key makes Aries current. Keys are taken in order: once it is, what the
        # Space set off has been sent, and is in once the events queued so far are let in.
        key("Down")
        self.assertTrue(pump(PATIENCE, lambda: "focused" in states(program.items("Signs")[0])))
        pump(0)
        self.assertEqual(recorder.checked(), [])
        self.assertEqual(program.ticked("Signs"), list(range(12)))

        # Space then unticks Aries, and says so.
        key("space")
        self.assertTrue(pump(PATIENCE, lambda: recorder.checked()))
        program.fence()
        self.assertEqual(recorder.checked(), [("Signs", "Aries", 0)])
        self.assertEqual(len(recorder.description_changes()), 1)
        self.assertNotIn("rules Aries", program.details())

        # Tab to the decanate systems; Shift+Space ticks one, and the rule unticks every
        # rulership system, each with its own event.
        recorder.clear()
        key(*["Tab"] * 14)
        # As in Qt's own lists, the focus event tells of the list; its state shows the focus on
        # its current item, and it has none yet.
        self.assertTrue(pump(PATIENCE, lambda: ("object:state-changed:focused", "Decanate Rulerships",
                                         "Decanate systems", 1) in recorder.events))
        key("Down", "shift+space")
        self.assertTrue(pump(PATIENCE, lambda: len(recorder.checked()) == 4))
        program.fence()
        self.assertEqual(recorder.checked(), sorted([
            ("Decanate systems", "Chaldean (Sepharial)", 1),
            ("Sign rulership systems", "Exoteric (Modern)", 0),
            ("Sign rulership systems", "Esoteric", 0),
            ("Sign rulership systems", "Hierarchical", 0)]))
        self.assertEqual(len(recorder.description_changes()), 1)
        self.assertEqual(program.ticked("Sign rulership systems"), [])
        self.assertIn("rules the 1st decanate of Taurus — Chaldean (Sepharial)", program.details())

        # Every modifier and the keypad tick through the same rules.
        for press, ticked_after in [("ctrl+space", []), ("alt+space", [0]),
                                    ("KP_Space", []), ("shift+KP_Space", [0])]:
            recorder.clear()
            key(press)
            self.assertTrue(pump(PATIENCE, lambda: recorder.checked()), press)
            program.fence()
            self.assertEqual(len(recorder.checked()), 1, press)
            self.assertEqual(program.ticked("Decanate systems"), ticked_after, press)
            self.assertEqual(len(recorder.description_changes()), 1, press)

        # Tab on to the chart: it takes the focus last of all.
        key("Tab")
        chart = program.chart()
        self.assertTrue(pump(PATIENCE, lambda: "focused" in states(chart)))

    def test_toggle_action_ticks_through_the_rules(self):
        program = self.start()
        recorder = self.recorder = Recorder(program, "object:state-changed:checked",
                                            "object:property-change:accessible-description")
        ancient = program.items("Sign rulership systems")[0]
        do_action(ancient, "Toggle")
        self.assertTrue(pump(PATIENCE, lambda: len(recorder.checked()) == 2))
        program.fence()
        self.assertEqual(recorder.checked(), [
            ("Sign rulership systems", "Ancient/Traditional", 1),
            ("Sign rulership systems", "Exoteric (Modern)", 0)])
        self.assertEqual(program.ticked("Sign rulership systems"), [0, 3, 4])
        self.assertEqual(len(recorder.description_changes()), 1)
        self.assertIn("\nMars rules Aries — Ancient/Traditional\n", program.details())

        # A mode ticks its signs and unticks the rest: one event for each sign that changed.
        recorder.clear()
        do_action(program.items("Modes")[0], "Toggle")
        self.assertTrue(pump(PATIENCE, lambda: len(recorder.checked()) == 9))
        program.fence()
        expected = [("Modes", "Cardinal", 1)] + [
            ("Signs", SIGNS[s], 0) for s in range(12) if s % 3 != 0]
        self.assertEqual(recorder.checked(), sorted(expected))
        self.assertEqual(program.ticked("Signs"), [0, 3, 6, 9])
        self.assertEqual(len(recorder.description_changes()), 1)

        # The None button: every planet's tick goes, each one told.
        recorder.clear()
        do_action(program.find("push button", "None of the planets"), "Press")
        self.assertTrue(pump(PATIENCE, lambda: len(recorder.checked()) == 12))
        self.assertEqual(program.ticked("Planets"), [])
        self.assertEqual(program.chart().get_description(), "No lines are drawn.")

    def test_links_open_through_their_action_and_the_keys(self):
        program = self.start()
        program.focus_main_window()
        # Enter on the focused About button presses it.
        do_action(program.find("push button", "About"), "SetFocus")
        key("Return")
        about = program.wait_for_window("About")
        self.assertIsNotNone(about, "Enter on About did not open the box")
        self.assertEqual(about.get_role_name(), "dialog")
        website = mail = None
        for node in walk(about):
            if node.get_role_name() == "link":
                if node.get_name().startswith("mailto:"):
                    mail = node
                else:
                    website = node
        self.assertIsNotNone(website)
        self.assertIsNotNone(mail)

        def opened():
            if not os.path.exists(program.opened):
                return []
            with open(program.opened) as record:
                return record.read().split()

        do_action(mail, "Press")
        self.assertTrue(pump(PATIENCE, lambda: opened() == [mail.get_name()]), opened())
        # Tab from OK reaches the website link; Space opens it as a click would.
        ok = program.find("push button", "OK", about)
        self.assertTrue(pump(PATIENCE, lambda: "focused" in states(ok)))
        key("Tab")
        self.assertTrue(pump(PATIENCE, lambda: "focused" in states(website)))
        key("space")
        self.assertTrue(pump(PATIENCE, lambda: len(opened()) == 2), opened())
        self.assertEqual(opened()[1], "https://" + website.get_name())
        do_action(ok, "Press")
        self.assertTrue(pump(PATIENCE, lambda: program.window("About") is None))

    def test_key_window_says_its_colours(self):
        program = self.start()
        program.focus_main_window()
        do_action(program.find("push button", "Key"), "Press")
        key_window = program.wait_for_window("Key")
        self.assertIsNotNone(key_window)
        self.assertEqual(key_window.get_role_name(), "dialog")
        names = lambda: {n.get_name() for n in walk(key_window) if n.get_role_name() == "image"}
        self.assertTrue(pump(PATIENCE, lambda: "Ray 1, red" in names()), names())
        for expected in ["Esoteric Rulerships, light blue", "Exoteric (Modern) Rulerships, green",
                         "1st Decanate, red", "Ray 4, yellow", "Ray 5, orange"]:
            self.assertIn(expected, names())


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
