"""Quorvane's page in headless Chromium, for the browser tests: the site served, the page
opened at a size and device pixel ratio, the chart found on it by the Linux build's --render
PNG of the same selection, and the windows' controls found from their Designer forms."""

import os
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ET

import devtools
import pixels

REPOSITORY = devtools.REPOSITORY

# The Linux program and the site, as the test's command line gives them.
PROGRAM = None
SITE = None


def take_arguments():
    """PROGRAM SITE from the command line, the rest left to unittest."""
    global PROGRAM, SITE
    if len(sys.argv) < 3:
        sys.exit("usage: %s QUORVANE_PROGRAM SITE_FOLDER [unittest options]" % sys.argv[0])
    PROGRAM, SITE = sys.argv[1], sys.argv[2]
    del sys.argv[1:3]


def started(test, start):
    """Runs start(); what it cannot start fails the test in CI and skips it elsewhere, in the
    words CTest reads as a skip."""
    try:
        return start()
    except (devtools.CannotStart, OSError) as failure:
        if devtools.in_ci():
            raise
        print("SKIP   : %s cannot start: %s" % (test.id(), failure), flush=True)
        raise unittest.SkipTest("cannot start: %s" % failure)


_references = {}


def reference(options=(), scale=1):
    """The Linux build's --render PNG for the command line's chart options, as an array."""
    key = (tuple(options), scale)
    if key not in _references:
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "chart.png")
            subprocess.run([PROGRAM, "--render", path, "--scale", str(scale), *options],
                           check=True, timeout=devtools.PATIENCE,
                           env=dict(os.environ, LANGUAGE="en"))
            _references[key] = pixels.rgb(path)
    return _references[key]


def render_bytes(options, image_format):
    """The bytes the Linux build's --render writes for the options, in that format."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "chart." + image_format)
        subprocess.run([PROGRAM, "--render", path, *options], check=True,
                       timeout=devtools.PATIENCE, env=dict(os.environ, LANGUAGE="en"))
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

    def wait_for_chart(self, options=(), patience=devtools.PATIENCE):
        """Waits until the page shows the chart of these command-line options exactly as the
        Linux build renders it; gives its place (x, y) in device pixels. Fails with the number
        of differing pixels at the best place, and saves the difference when QUORVANE_WEB_DIFF
        names a file."""
        expected = reference(options, self.browser.ratio)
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

    def click_widget(self, name, dx=None, dy=None):
        """Clicks the main window's widget, at (dx, dy) inside it or at its middle."""
        x, y, width, height = form_geometry("Unit1", name)
        self.browser.click(*self.point(x + (width // 2 if dx is None else dx),
                                       y + (height // 2 if dy is None else dy)))


def main():
    take_arguments()
    unittest.main(verbosity=2)
