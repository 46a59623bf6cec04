#!/usr/bin/python3
"""The site in Debian's headless Chromium against the Linux build: the page loads only its own
files, with no error or exception; the chart it shows equals the Linux --render PNG pixel for
pixel at device pixel ratio 1 and 2. Run: tst_web.py SITE_FOLDER QUORVANE_PROGRAM."""

import unittest

import quorvane_page
from quorvane_page import Page, started


class PageLoad(unittest.TestCase):
    def setUp(self):
        self.page = started(self, Page)
        self.addCleanup(self.page.close)

    def test_loads_its_own_files_without_errors(self):
        page = self.page
        page.open()
        page.wait_for_chart()
        browser = page.browser
        browser.pump()
        self.assertEqual(browser.problems(), [])
        requested = [event["params"]["request"]["url"] for event in browser.events
                     if event.get("method") == "Network.requestWillBeSent"]
        self.assertTrue(requested)
        self.assertEqual([url for url in requested
                          if not url.startswith(page.server.address)], [])
        statuses = {event["params"]["response"]["url"]: event["params"]["response"]["status"]
                    for event in browser.events if event.get("method") == "Network.responseReceived"}
        self.assertEqual({url: status for url, status in statuses.items() if status != 200}, {})
        failed = [event["params"] for event in browser.events
                  if event.get("method") == "Network.loadingFailed"]
        self.assertEqual(failed, [])


class SamePixels(unittest.TestCase):
    """The window's chart, its labels included, as the Linux build draws it."""

    def check_ratio(self, ratio):
        page = started(self, lambda: Page(ratio=ratio))
        self.addCleanup(page.close)
        page.open()
        page.wait_for_chart()

    def test_ratio_1(self):
        self.check_ratio(1)

    def test_ratio_2(self):
        self.check_ratio(2)


if __name__ == "__main__":
    quorvane_page.main()
