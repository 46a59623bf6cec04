#!/usr/bin/python3
"""The chart as a link, in Debian's headless Chromium against the Linux build: clicks and keys
tick and untick by the window's rules and the chart follows, as --render draws it; each change
is written into the address without a new history entry; a link opens its chart; a link it
cannot read shows the start-up chart and, on the page, the command line's words for what it
could not read; Copy Link copies the address. Run: tst_weblinks.py SITE_FOLDER
QUORVANE_PROGRAM."""

import os
import subprocess
import unittest

import devtools
import quorvane_page
from quorvane_page import Page, form_geometry, started

# The chart menu's entry after Copy, Save and Print.
COPY_LINK = 3


def command_line_says(*options):
    """What the Linux build says of these chart options, the reason alone."""
    line = subprocess.run([quorvane_page.PROGRAM, "--describe", *options], capture_output=True,
                          text=True, env=dict(os.environ, LANGUAGE="en"),
                          timeout=devtools.PATIENCE).stderr.strip()
    return line.removeprefix("quorvane: ").removesuffix("; see 'quorvane --help'")


class Links(unittest.TestCase):
    def setUp(self):
        self.page = started(self, Page)
        self.addCleanup(self.page.close)
        self.browser = self.page.browser

    def fragment(self):
        return self.browser.evaluate("location.hash")

    def notice(self):
        return self.browser.evaluate(
            "document.getElementById('notice').hidden ? null :"
            " document.getElementById('notice').textContent")

    def click_tick(self, list_name, row):
        """A click in the tick box of the list's row."""
        x, y, _, _ = form_geometry("Unit1", list_name)
        # The box's middle: the list's frame, then 13-pixel rows.
        self.browser.click(*self.page.point(x + 11, y + 2 + 13 * row + 6))

    def check_step(self, act, fragment, options):
        """Acts, then finds the fragment and the chart of those options."""
        act()
        self.browser.wait_for(lambda: self.fragment() == fragment, "the fragment " + fragment)
        self.page.wait_for_chart(options)

    def test_clicks_and_keys_tick_by_the_rules_and_the_address_follows(self):
        self.page.open()
        self.page.wait_for_chart()
        history = self.browser.evaluate("history.length")
        self.check_step(lambda: self.click_tick("lstSigns", 0),
                        "#signs=taurus,gemini,cancer,leo,virgo,libra,scorpio,sagittarius,"
                        "capricorn,aquarius,pisces",
                        ["--signs", "taurus,gemini,cancer,leo,virgo,libra,scorpio,sagittarius,"
                         "capricorn,aquarius,pisces"])
        # Ticking a decanate system unticks every rulership system.
        self.check_step(lambda: self.click_tick("lstDecans", 1),
                        "#signs=taurus,gemini,cancer,leo,virgo,libra,scorpio,sagittarius,"
                        "capricorn,aquarius,pisces&decanates=indian-leo",
                        ["--signs", "taurus,gemini,cancer,leo,virgo,libra,scorpio,sagittarius,"
                         "capricorn,aquarius,pisces", "--decanates", "indian"])
        # The buttons, by clicks: All of the signs keeps the decanate system.
        self.check_step(lambda: self.page.click_widget("btnSignAll"), "#decanates=indian-leo",
                        ["--decanates", "indian"])
        # All of the systems unticks the decanate systems: the start-up chart, no fragment.
        self.check_step(lambda: self.page.click_widget("btnRulersAll"), "", [])
        self.check_step(lambda: self.page.click_widget("btnRulersNone"), "#systems=none",
                        ["--systems", "none"])
        # Keys: a click on an item's text gives the list the focus and leaves no item current;
        # Down goes to the first, and Space ticks the fourth, Esoteric.
        x, y, _, _ = form_geometry("Unit1", "lstRulers")
        self.browser.click(*self.page.point(x + 60, y + 2 + 6))
        self.check_step(lambda: self.page.press("Down", "Down", "Down", "Down", "Space"),
                        "#systems=esoteric", ["--systems", "esoteric"])
        self.assertEqual(self.browser.evaluate("history.length"), history)
        self.assertEqual(self.browser.problems(), [])

    def test_a_link_opens_its_chart(self):
        self.page.open("signs=aries,leo&systems=esoteric,hierarchical")
        self.page.wait_for_chart(["--signs", "aries,leo", "--systems", "esoteric,hierarchical"])
        self.assertIsNone(self.notice())
        # Given another, the page shows that one: typed into the address, or followed.
        self.browser.evaluate("location.hash = '#decanates=chaldean'")
        self.page.wait_for_chart(["--decanates", "chaldean"])

    def test_a_link_it_cannot_read_shows_the_start_up_chart_and_says_why(self):
        for fragment, options in (("signs=bogus", ["--signs=bogus"]),
                                  ("systems=esoteric&systems=all", ["--systems", "esoteric",
                                                                    "--systems", "all"]),
                                  ("scale=2", None)):
            with self.subTest(fragment):
                self.page.open(fragment)
                self.page.wait_for_chart()
                said = (command_line_says(*options) if options
                        else "unknown option '--scale'")
                self.assertEqual(self.browser.wait_for(self.notice, "the notice"), said)
                self.assertEqual(self.fragment(), "#" + fragment)
        # The first change puts the address right and takes the notice away.
        self.click_tick("lstPlanets", 0)
        self.browser.wait_for(lambda: self.notice() is None, "the notice to go")
        self.assertTrue(self.fragment().startswith("#planets=sun,"), self.fragment())

    def test_copy_link_copies_the_page_address_of_the_chart(self):
        self.page.open("planets=sun,moon")
        self.page.wait_for_chart(["--planets", "sun,moon"])
        origin = self.page.server.address.rstrip("/")
        self.browser.send("Browser.grantPermissions", origin=origin,
                          permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        self.page.choose_in_chart_menu(COPY_LINK)
        copied = self.browser.wait_for(lambda: self.browser.evaluate(
            "navigator.clipboard.readText()"), "the link on the clipboard")
        self.assertEqual(copied, self.page.server.address + "#planets=moon,sun")


if __name__ == "__main__":
    quorvane_page.main()
