#!/usr/bin/python3
"""The page in the browser's language, in Debian's headless Chromium against the Linux build:
the browser's preferred languages choose among English and the translations as LANGUAGE does
on Linux, lang=CODE in the link overrides them, and the chart is the Linux build's in that
language, pixel for pixel; the faces of Chinese and Hindi come from the site, and only for
those languages. Run: tst_weblanguages.py SITE_FOLDER QUORVANE_PROGRAM."""

import unittest

import quorvane_page
from quorvane_page import Page, started


class Languages(unittest.TestCase):
    def fetched_faces(self, page):
        return sorted(event["params"]["request"]["url"].rsplit("/", 1)[1]
                      for event in page.browser.events
                      if event.get("method") == "Network.requestWillBeSent"
                      and "/fonts/" in event["params"]["request"]["url"])

    def test_the_browsers_languages_choose(self):
        # (the browser's languages, the link, the language shown, the faces fetched)
        for browser, link, shown, faces in (
                ("de-DE,en", "", "de", []),
                ("ja,pt-PT,en", "", "pt_BR", []),
                ("ja,ko", "", "en", []),
                ("zh-CN,zh", "", "zh_CN", ["zh_CN-bold.otf", "zh_CN-regular.otf"]),
                ("hi-IN", "", "hi", ["hi-bold.otf", "hi-regular.otf"]),
                ("de-DE,en", "lang=fr", "fr", []),
                ("de-DE,en", "lang=zh_CN&planets=sun", "zh_CN",
                 ["zh_CN-bold.otf", "zh_CN-regular.otf"])):
            with self.subTest(browser=browser, link=link):
                page = started(self, lambda: Page(languages=browser))
                try:
                    page.open(link)
                    options = ["--planets", "sun"] if "planets" in link else []
                    page.wait_for_chart(options, language=shown)
                    self.assertEqual(self.fetched_faces(page), faces)
                    self.assertEqual(page.browser.problems(), [])
                finally:
                    page.close()


if __name__ == "__main__":
    quorvane_page.main()
