"""Quorvane's page in headless Chromium, for the browser tests: the site served, the page
opened at a size and device pixel ratio, the chart found on it by the Linux build's --render
PNG of the same selection, and the windows' controls found from their Designer forms."""

import os
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

import devtools
import pixels

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
import prerequisite  # noqa: E402  (shared with the screen-reader tests)

REPOSITORY = devtools.REPOSITORY

# The Linux program and the site, as the test's command line gives them.
PROGRAM = None
SITE = None


def take_arguments():
    """SITE PROGRAM from the command line, the rest left to unittest."""
    global PROGRAM, SITE
    if len(sys.argv) < 3:
        sys.exit("usage: %s SITE_FOLDER QUORVANE_PROGRAM [unittest options]" % sys.argv[0])
    SITE, PROGRAM = sys.argv[1], sys.argv[2]
    del sys.argv[1:3]


def started(test, start):
    """Runs start(); what it cannot start fails the test in CI and skips it elsewhere, as the
    other tests' prerequisites do (tests/atspi/prerequisite.py)."""
    try:
        return start()
    except (devtools.CannotStart, OSError) as failure:
        prerequisite.cannot_start(test, failure)


_references = {}


def reference(options=(), scale=1, language="en"):
    """The Linux build's --render PNG for the command line's chart options, in a language, as
    an array."""
    key = (tuple(options), scale, language)
    if key not in _references:
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "chart.png")
            subprocess.run([PROGRAM, "--render", path, "--scale", str(scale), *options],
                           check=True, timeout=devtools.PATIENCE,
                           env=dict(os.environ, LANGUAGE=language))
            _references[key] = pixels.rgb(path)
    return _references[key]


def render_bytes(options, image_format, locale="en_US.UTF-8"):
    """The bytes the Linux build's --render writes for the options, in that format, in the
    locale of the browser's language (which chooses a PDF's paper)."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "chart." + image_format)
        subprocess.run([PROGRAM, "--render", path, *options], check=True,
                       timeout=devtools.PATIENCE,
                       env=dict(os.environ, LANGUAGE="en", LC_ALL=locale))
        with open(path, "rb") as chart:
            return chart.read()


def form_geometry(form, name):
    """The widget's rectangle (x, y, width, height) in its window, from the Designer form:
    each parent's place added to its own."""
    root = ET.parse(os.path.join(REPOSITORY, "ui", form + ".ui")).getroot()

    def walk(node, x, y):
        for child in node.findall("widget"):
            rect = child.find("property[@name='geometry']/rect")
            cx, cy = x, y
            if rect is not None:
                cx += int(rect.find("x").text)
                cy += int(rect.find("y").text)
            if child.get("name") == name:
                return (cx, cy, int(rect.find("width").text), int(rect.find("height").text))
            found = walk(child, cx, cy)
            if found:
                return found
        return None

    found = walk(root.find("widget"), 0, 0)
    if not found:
        raise KeyError("%s has no widget %s" % (form, name))
    return found


# Keys as the keyboard sends them: DOM key name, Windows key code, the text typed.
KEYS = {
    "Down": ("ArrowDown", 40, None),
    "Up": ("ArrowUp", 38, None),
    "Left": ("ArrowLeft", 37, None),
    "Right": ("ArrowRight", 39, None),
    "Enter": ("Enter", 13, "\r"),
    "Escape": ("Escape", 27, None),
    "Tab": ("Tab", 9, None),
    "Space": (" ", 32, " "),
    "Menu": ("ContextMenu", 93, None),
}


class Page:
    """The site served and opened in one browser."""

    def __init__(self, width=800, height=600, ratio=1, languages="en-US"):
        self.server = devtools.Server(SITE)
        try:
            self.browser = devtools.Browser(width, height, ratio, languages)
        except BaseException:
            self.server.close()
            raise
        self.chart_at = None

    def close(self):
        self.browser.close()
        self.server.close()

    def open(self, fragment=""):
        """Navigates to the page and waits until the program has started (the loading panel
        gone); an error shown in its place fails."""
        browser = self.browser
        browser.navigate(self.server.address + ("#" + fragment if fragment else ""))
        state = browser.wait_for(lambda: browser.evaluate(
            "document.readyState === 'complete' && document.getElementById('loading') &&"
            "(document.getElementById('loading').hidden ? 'started' :"
            " document.getElementById('message').hidden ? '' :"
            " document.getElementById('message').textContent)"), "the program to start")
        if state != "started":
            raise AssertionError("the page says: " + state)

    def wait_for_chart(self, options=(), patience=devtools.PATIENCE, language="en"):
        """Waits until the page shows the chart of these command-line options exactly as the
        Linux build renders it in that language; gives its place (x, y) in device pixels. Fails
        with the number of differing pixels at the best place, and saves the difference when
        QUORVANE_WEB_DIFF names a file."""
        expected = reference(options, self.browser.ratio, language)
        best = [None]

        def shown():
            shot = pixels.rgb(self.browser.screenshot())
            best[0] = (pixels.find(expected, shot), shot)
            place = best[0][0]
            return place if place and place[2] == 0 else None

        try:
            place = self.browser.wait_for(shown, "the chart of %s" % (list(options),), patience)
        except AssertionError:
            place, shot = best[0]
            if place is None:
                raise AssertionError("the chart of %s is nowhere on the page" % (list(options),))
            if os.environ.get("QUORVANE_WEB_DIFF"):
                pixels.save_difference(expected, shot, place, os.environ["QUORVANE_WEB_DIFF"])
            raise AssertionError("the chart of %s differs from the Linux one in %d pixels" %
                                 (list(options), place[2]))
        self.chart_at = place[:2]
        return self.chart_at

    def point(self, form_x, form_y):
        """A point of the main window, in the window's own pixels, as CSS pixels of the page:
        found from where the chart lies."""
        chart = form_geometry("Unit1", "Image1")
        ratio = self.browser.ratio
        return (self.chart_at[0] / ratio - chart[0] + form_x,
                self.chart_at[1] / ratio - chart[1] + form_y)

    def press(self, *names):
        """Presses and releases each key of KEYS in turn."""
        for name in names:
            key, code, text = KEYS[name]
            self.browser.key(key, code="Space" if key == " " else key, key_code=code, text=text)

    def chart_hidden(self, options=()):
        """Whether something covers the chart (a window in front of it): its pixels are no
        longer all on the page where it was found."""
        shot = pixels.rgb(self.browser.screenshot())
        expected = reference(options, self.browser.ratio)
        x, y = self.chart_at
        height, width = expected.shape[:2]
        return bool((shot[y:y + height, x:x + width] != expected).any())

    def open_chart_menu(self):
        """Opens the chart's menu with a right click on the chart's middle."""
        x, y, width, height = form_geometry("Unit1", "Image1")
        self.browser.click(*self.point(x + width // 2, y + height // 2), button="right")

    def choose_in_chart_menu(self, entry, then=()):
        """Opens the chart's menu, goes down to its entry (0 first) and presses Enter, then the
        keys `then`."""
        self.open_chart_menu()
        self.press(*["Down"] * (entry + 1), "Enter", *then)

    def downloaded(self):
        """The one file the browser has downloaded, once it is whole: (name, bytes)."""
        folder = self.browser.downloads

        def whole():
            names = [name for name in os.listdir(folder) if not name.endswith(".crdownload")]
            done = [event for event in self.browser.events
                    if event.get("method") == "Browser.downloadProgress"
                    and event["params"]["state"] == "completed"]
            return names if names and done else None

        names = self.browser.wait_for(whole, "a download")
        self.assert_one(names)
        with open(os.path.join(folder, names[0]), "rb") as file:
            return names[0], file.read()

    @staticmethod
    def assert_one(items):
        if len(items) != 1:
            raise AssertionError("expected one, got %s" % (items,))

    def click_widget(self, name, dx=None, dy=None):
        """Clicks the main window's widget, at (dx, dy) inside it or at its middle."""
        x, y, width, height = form_geometry("Unit1", name)
        self.browser.click(*self.point(x + (width // 2 if dx is None else dx),
                                       y + (height // 2 if dy is None else dy)))


def main():
    take_arguments()
    prerequisite.main()
