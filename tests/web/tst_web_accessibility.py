#!/usr/bin/python3
"""What a screen reader gets from the page, against what it gets from the desktop: Chromium's
accessibility tree (Accessibility.getFullAXTree, what it gives screen readers) of the site in
headless Chromium, beside the AT-SPI tree of the Linux build on a private desktop, read with
the AT-SPI test's own client. The lists, their items, the buttons and the chart carry the same
names, descriptions and states; after the same actions the same ticks change and the page's
live region says what the desktop's notification says; the keyboard alone ticks, opens the
chart's menu and the Key and About windows, which are in the tree while they are open.
Run: tst_web_accessibility.py SITE_FOLDER QUORVANE_PROGRAM."""

import os
import re
import subprocess
import sys
import unittest

import devtools
import quorvane_page
from quorvane_page import Page, started

import prerequisite  # noqa: E402  (on the path quorvane_page gives)
import tst_atspi  # noqa: E402
from tst_atspi import do_action, key, pump, states, walk  # noqa: E402

PATIENCE = devtools.PATIENCE

# Where an item's tick box is, from the item's left end, in pixels.
TICK_BOX = 9

# The same roles in AT-SPI's words and in Chromium's.
ROLES = {"check box": "checkbox", "push button": "button", "image": "image", "link": "link",
         "menu item": "menuitem"}


def setUpModule():
    """The private desktop of the AT-SPI test, for the desktop's side."""
    tst_atspi.PROGRAM = os.path.abspath(quorvane_page.PROGRAM)
    try:
        tst_atspi.setUpModule()
    except (RuntimeError, OSError, ValueError) as failure:
        # What cannot start is reported by each test in turn.
        tst_atspi.DESKTOP = failure


def tearDownModule():
    if not isinstance(tst_atspi.DESKTOP, Exception):
        tst_atspi.tearDownModule()


class PageTree:
    """The page's accessibility tree as Chromium gives it to screen readers: the nodes it
    ignores are left out, their children taken in their place."""

    def __init__(self, browser):
        nodes = browser.send("Accessibility.getFullAXTree")["nodes"]
        self._nodes = {node["nodeId"]: node for node in nodes}
        self.root = nodes[0]

    @staticmethod
    def value(node, field):
        return node.get(field, {}).get("value", "")

    def role(self, node):
        return self.value(node, "role")

    def name(self, node):
        return self.value(node, "name")

    def description(self, node):
        return self.value(node, "description")

    @staticmethod
    def property(node, name):
        for entry in node.get("properties", []):
            if entry["name"] == name:
                return entry["value"].get("value")
        return None

    def children(self, node):
        found = []
        for number in node.get("childIds", []):
            child = self._nodes.get(number)
            if child is None:
                continue
            if child.get("ignored"):
                found.extend(self.children(child))
            else:
                found.append(child)
        return found

    def walk(self, node=None):
        node = node or self.root
        yield node
        for child in self.children(node):
            yield from self.walk(child)

    def find(self, role, name, within=None):
        for node in self.walk(within):
            if self.role(node) == role and self.name(node) == name:
                return node
        return None

    def focused(self):
        """The node that has the page's focus, the page itself apart."""
        for node in self.walk():
            if node is not self.root and self.property(node, "focused"):
                return node
        return None

    def lists(self, within=None):
        """Each group of check boxes: its name and description, and each box's name,
        description and whether it is checked."""
        found = []
        for node in self.walk(within):
            boxes = self.children(node)
            if self.role(node) == "group" and boxes and all(
                    self.role(box) == "checkbox" for box in boxes):
                found.append((self.name(node), self.description(node), [
                    (self.name(box), self.description(box),
                     self.property(box, "checked") == "true") for box in boxes]))
        return found

    def controls(self, within, roles=("button", "link", "image")):
        """The named controls and pictures inside `within`, each as (role, name, description)."""
        return [(self.role(node), self.name(node), self.description(node))
                for node in self.walk(within)
                if node is not within and self.role(node) in roles and self.name(node)]

    def live_region(self):
        """The live region's words, and the element that holds them (None while empty)."""
        for node in self.walk():
            if self.property(node, "live"):
                said = self.children(node)
                words = " ".join(self.name(text) for text in self.walk(node)
                                 if self.role(text) == "StaticText")
                return words, said[0].get("backendDOMNodeId") if said else None
        raise AssertionError("the page has no live region")


class Desktop:
    """The Linux build on the private desktop as AT-SPI shows it, in the same terms."""

    def __init__(self):
        self.program = tst_atspi.Program({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        self.recorder = tst_atspi.Recorder(self.program, "object:state-changed:showing")

    def close(self):
        self.recorder.close()
        self.program.close()

    def window(self, name="Quorvane"):
        return self.program.window(name)

    def lists(self):
        found = []
        for node in walk(self.window()):
            if node.get_role_name() == "list":
                items = [node.get_child_at_index(i) for i in range(node.get_child_count())]
                found.append((node.get_name(), node.get_description(), [
                    (item.get_name(), item.get_description(), "checked" in states(item))
                    for item in items]))
        return found

    def controls(self, window):
        found = []
        for node in walk(window):
            role = ROLES.get(node.get_role_name())
            if node is not window and role in ("button", "link", "image") and node.get_name():
                found.append((role, node.get_name(), node.get_description()))
        return found

    def item(self, list_name, name):
        return [item for item in self.program.items(list_name) if item.get_name() == name][0]

    def click(self, node, dx=None):
        """A click of the X server's pointer on the node, `dx` from its left or at its middle."""
        box = node.get_extents(tst_atspi.Atspi.CoordType.SCREEN)
        x = box.x + (box.width // 2 if dx is None else dx)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(box.y + box.height // 2),
                        "click", "1"], check=True, timeout=PATIENCE)

    def act(self, action):
        """Runs action() and gives what the notification said as it came of it, if anything."""
        self.recorder.clear()
        action()
        self.program.fence()
        pump(0)
        notifications = [node.get_name() for node in walk(self.window())
                         if node.get_role_name() == "notification"]
        shown = [name for kind, parent, name, shown in self.recorder.events
                 if kind == "object:state-changed:showing" and shown == 1 and
                 name in notifications]
        return shown[-1] if shown else None


class PageAccessibilityTest(unittest.TestCase):
    def setUp(self):
        if isinstance(tst_atspi.DESKTOP, Exception):
            prerequisite.cannot_start(self, tst_atspi.DESKTOP)
        self.page = started(self, Page)
        self.addCleanup(self.page.close)
        self.browser = self.page.browser
        # As a user's window does: the page's focus then moves as on a screen.
        self.browser.send("Emulation.setFocusEmulationEnabled", enabled=True)
        self.browser.send("Accessibility.enable")
        self.page.open()
        self.page.wait_for_chart()
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)

    def tree(self):
        return PageTree(self.browser)

    def wait_for_tree(self, condition, what):
        """Waits until condition(tree) holds for the page's tree, and gives that tree."""
        found = []

        def holds():
            tree = self.tree()
            if condition(tree):
                found.append(tree)
                return True
            return False

        self.browser.wait_for(holds, what)
        return found[0]

    def main_window(self, tree):
        window = tree.find("region", "Quorvane")
        self.assertIsNotNone(window, "the main window is not in the page's tree")
        return window

    def chart(self, tree):
        chart = tree.find("image", "Rulership chart")
        self.assertIsNotNone(chart, "the chart is not in the page's tree")
        return (tree.name(chart), tree.description(chart),
                [tree.name(part) for part in tree.children(chart)])

    def desktop_chart(self):
        chart = self.desktop.program.chart()
        return (chart.get_name(), chart.get_description(),
                [part.get_name() for part in self.desktop.program.parts()])

    def assert_same_as_desktop(self, what):
        """The page's lists, buttons and chart read as the desktop's, once the page is there."""
        expected = self.desktop.lists()
        try:
            tree = self.wait_for_tree(lambda tree: tree.lists() == expected,
                                      "the ticks of the desktop %s" % what)
        except AssertionError:
            self.assertEqual(self.tree().lists(), expected, what)
            raise
        self.assertEqual(self.chart(tree), self.desktop_chart(), what)
        self.assertEqual(tree.controls(self.main_window(tree)),
                         self.desktop.controls(self.desktop.window()), what)
        return tree

    def element(self, node):
        """The page's element behind a node of the tree, for the DevTools calls on it."""
        return self.browser.send("DOM.resolveNode", backendNodeId=node["backendDOMNodeId"])[
            "object"]["objectId"]

    def box(self, node):
        """Where the node lies on the page, as (left, top, width, height) in CSS pixels."""
        quad = self.browser.send("DOM.getBoxModel", backendNodeId=node["backendDOMNodeId"])[
            "model"]["border"]
        return quad[0], quad[1], quad[2] - quad[0], quad[5] - quad[1]

    def node(self, tree, role, name, list_name=None):
        within = tree.find("group", list_name) if list_name else None
        found = tree.find(role, name, within)
        self.assertIsNotNone(found, "no %s %r in the page's tree" % (role, name))
        return found

    # The lists as groups of check boxes, each named and described as on the desktop, ticked as
    # there; every button; the chart with its summary and its parts.
    def test_tree_holds_what_the_desktop_shows(self):
        tree = self.assert_same_as_desktop("at start-up")
        self.assertEqual([name for name, _, _ in tree.lists()],
                         ["Signs", "Modes", "Elements", "Planets", "Sign rulership systems",
                          "Decanate systems"])
        self.assertTrue(all(len(items) > 0 for _, _, items in tree.lists()))
        self.assertIn(("button", "None of the signs", ""), tree.controls(self.main_window(tree)))
        self.assertEqual(len(self.chart(tree)[2]), 54)

    # Each step as a user takes it on the page and on the desktop, the mouse's on each screen or
    # a screen reader's activation: the same ticks change, and the live region says what the
    # desktop's notification said, or keeps its words where the desktop said nothing.
    def test_actions_change_ticks_and_words_as_on_the_desktop(self):
        steps = [
            ("a decanate system's tick box, clicked", "click", "Decanate systems",
             "Chaldean (Sepharial)"),
            ("All rulership systems, clicked", "click", None, "All rulership systems"),
            ("None of the signs, clicked", "click", None, "None of the signs"),
            ("a mode's tick box, clicked", "click", "Modes", "Cardinal"),
            ("a planet alone, which changes nothing else", "click", "Planets", "Mercury"),
            ("an element, activated by a screen reader", "activate", "Elements", "Air"),
            ("All signs, activated by a screen reader", "activate", None, "All signs"),
        ]
        self.desktop.program.focus_main_window()
        said = self.tree().live_region()
        for what, how, list_name, name in steps:
            target = self.node(self.tree(), "button" if list_name is None else "checkbox", name,
                               list_name)
            desktop_node = (self.desktop.program.find("push button", name) if list_name is None
                            else self.desktop.item(list_name, name))
            # An item's tick box lies at its left end, a button is clicked in its middle.
            dx = None if list_name is None else TICK_BOX
            if how == "click":
                left, top, width, height = self.box(target)
                self.browser.click(left + (width / 2 if dx is None else dx), top + height / 2)
            else:
                self.browser.send("Runtime.callFunctionOn", objectId=self.element(target),
                                  functionDeclaration="function () { this.click(); }")
            # The desktop's words for the same: a button clicked (its Press action clicks only
            # after a moment), an item as the page's was ticked, by its box or its Toggle.
            if how == "click" or list_name is None:
                words = self.desktop.act(lambda: self.desktop.click(desktop_node, dx))
            else:
                words = self.desktop.act(lambda: do_action(desktop_node, "Toggle"))
            tree = self.assert_same_as_desktop(what)
            now = tree.live_region()
            if words is None:
                self.assertEqual(now, said, what)
            else:
                self.assertEqual(now[0], words, what)
                self.assertNotEqual(now[1], said[1], "%s: the words were not said anew" % what)
            said = now

    def test_keyboard_alone_ticks_and_reaches_the_chart_menu(self):
        browser = self.browser
        # The signs list has the focus; Tab on to the planets, as on the desktop.
        tree = self.wait_for_tree(lambda tree: tree.focused() is not None, "a focused node")
        self.assertEqual((tree.role(tree.focused()), tree.name(tree.focused())), ("group", "Signs"))
        for _ in range(5):
            browser.key("Tab", key_code=9)
        self.focus_becomes("group", "Planets")
        for _ in range(5):
            browser.key("ArrowDown", key_code=40)
        self.focus_becomes("checkbox", "Venus")
        browser.key(" ", code="Space", key_code=32, text=" ")
        self.desktop.act(lambda: do_action(self.desktop.item("Planets", "Venus"), "Toggle"))
        self.assert_same_as_desktop("after Space on Venus")
        self.focus_becomes("checkbox", "Venus")

        # A screen reader moves the page's focus to an item: the keys follow it there.
        leo = self.node(self.tree(), "checkbox", "Leo", "Signs")
        browser.send("DOM.focus", backendNodeId=leo["backendDOMNodeId"])
        self.focus_becomes("checkbox", "Leo")
        browser.key(" ", code="Space", key_code=32, text=" ")
        self.desktop.act(lambda: do_action(self.desktop.item("Signs", "Leo"), "Toggle"))
        self.assert_same_as_desktop("after Space on Leo")

        # The chart, last in the tab ring, and its menu by the menu key and Shift+F10: the
        # desktop's entries, and Copy Link, which the desktop offers only when built with the
        # site's address; each entry says its place among those shown.
        self.tab_to("image", "Rulership chart")
        desktop_entries = self.desktop_menu()
        desktop = [name for _, name, _ in desktop_entries]
        for press in [dict(key="ContextMenu", key_code=93), dict(key="F10", key_code=121,
                                                                  modifiers=8)]:
            browser.key(**press)
            tree = self.focus_becomes("menuitem", desktop[0])
            menu = tree.find("menu", "Chart")
            self.assertIsNotNone(menu)
            entries = tree.controls(menu, roles=("menuitem",))
            self.assertEqual([name for _, name, _ in entries if name in desktop], desktop)
            self.assertLessEqual(len(entries) - len(desktop), 1, entries)
            said = {name: description for _, name, description in desktop_entries}
            for place, (_, name, description) in enumerate(entries, 1):
                if name in said:
                    self.assertEqual(description, re.sub(
                        r"\d+ of \d+", "%d of %d" % (place, len(entries)), said[name]), name)
            browser.key("ArrowDown", key_code=40)
            self.focus_becomes("menuitem", entries[1][1])
            browser.key("Escape", key_code=27)
            tree = self.focus_becomes("image", "Rulership chart")
            self.assertIsNone(tree.find("menu", "Chart"))

    def desktop_menu(self):
        """The chart's menu entries as the desktop's screen reader reads them, opened there by
        the menu key on the chart and found by the focus on its first entry (a popup menu is
        no child of the application on AT-SPI)."""
        program = self.desktop.program
        focused = []

        def heard(event):
            if event.detail1 and event.source is not None:
                focused.append(event.source)

        listener = tst_atspi.Atspi.EventListener.new(heard)
        listener.register("object:state-changed:focused")
        try:
            program.focus_main_window()
            do_action(program.chart(), "SetFocus")
            key("Menu")
            entry = lambda: [node for node in focused if node.get_role_name() == "menu item"]
            self.assertTrue(pump(PATIENCE, entry), "the desktop's chart menu did not open")
            menu = entry()[0].get_parent()
            entries = [menu.get_child_at_index(i) for i in range(menu.get_child_count())]
            key("Escape")
        finally:
            listener.deregister("object:state-changed:focused")
        return [(ROLES.get(node.get_role_name(), node.get_role_name()), node.get_name(),
                 node.get_description()) for node in entries]

    def focus_becomes(self, role, name):
        def there(tree):
            focused = tree.focused()
            return focused is not None and (tree.role(focused), tree.name(focused)) == (role, name)

        try:
            return self.wait_for_tree(there, "the focus on %s %r" % (role, name))
        except AssertionError:
            focused = self.tree().focused()
            raise AssertionError("the focus is on %r, not %s %r" % (
                focused and (self.tree().role(focused), self.tree().name(focused)), role, name))

    def tab_to(self, role, name, limit=30):
        """Tab until the focus is on that node; fails if it never comes in `limit` presses."""
        def seen(tree):
            focused = tree.focused()
            return focused and (tree.role(focused), tree.name(focused))

        now = seen(self.tree())
        for _ in range(limit):
            if now == (role, name):
                return
            self.browser.key("Tab", key_code=9)
            before = now
            tree = self.wait_for_tree(lambda tree: seen(tree) not in (None, before),
                                      "the focus to leave %r" % (before,))
            now = seen(tree)
        raise AssertionError("Tab never reached %s %r" % (role, name))

    # Enter on the Key and About buttons opens each window, which is in the tree while it is
    # open, with what the desktop shows in it; Enter on its OK closes it and the focus comes
    # back to the button.
    def test_key_and_about_are_in_the_tree_while_open(self):
        for button, title, modal in [("Key", "Key", False), ("About", "About", True)]:
            self.tab_to("button", button)
            self.browser.key("Enter", key_code=13, text="\r")
            tree = self.wait_for_tree(lambda tree: tree.find("dialog", title) is not None,
                                      "the %s window in the tree" % title)
            window = tree.find("dialog", title)
            self.assertEqual(bool(tree.property(window, "modal")), modal, title)
            desktop = self.desktop_window(button, title)
            self.assertEqual(tree.controls(window), desktop, title)
            tree = self.focus_becomes("button", "OK")
            self.browser.key("Enter", key_code=13, text="\r")
            tree = self.focus_becomes("button", button)
            self.assertIsNone(tree.find("dialog", title), "%s is still in the tree" % title)

    def desktop_window(self, button, title):
        program = self.desktop.program
        do_action(program.find("push button", button), "Press")
        window = program.wait_for_window(title)
        self.assertIsNotNone(window, "the desktop's %s window did not open" % title)
        self.assertTrue(pump(PATIENCE, lambda: self.desktop.controls(window)))
        controls = self.desktop.controls(window)
        do_action(program.find("push button", "OK", window), "Press")
        pump(PATIENCE, lambda: program.window(title) is None)
        return controls


if __name__ == "__main__":
    quorvane_page.main()
