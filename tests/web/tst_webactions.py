#!/usr/bin/python3
"""What the page does beside its chart, in Debian's headless Chromium against the Linux build:
the chart's menu (Copy Chart onto the browser's clipboard, Save Chart As as a download of the
bytes --render writes, Print Chart as the PDF in a tab of the browser's own), the Key window
and the About box, modal, opening and closing, and its links. Run: tst_webactions.py
SITE_FOLDER QUORVANE_PROGRAM."""

import base64
import os
import re
import subprocess
import unittest

import devtools
import pixels
import quorvane_page
from quorvane_page import Page, started

# The chart menu's entries, top first.
COPY, SAVE, PRINT = range(3)
# The About box's colour of its logo, which nothing else on the page has.
LOGO_NAVY = (0x1b, 0x24, 0x4f)


def undated(document):
    """A file's bytes, a PDF's moment of making masked: two PDFs made a second apart differ
    there alone."""
    return re.sub(rb"/CreationDate \(D:[0-9Z+'-]+\)", b"/CreationDate (D:)", document)


def describe():
    return subprocess.run([quorvane_page.PROGRAM, "--describe"], check=True, capture_output=True,
                          text=True, env=dict(os.environ, LANGUAGE="en"),
                          timeout=devtools.PATIENCE).stdout.rstrip("\n")


class PageTest(unittest.TestCase):
    ratio = 1

    def setUp(self):
        self.page = started(self, lambda: Page(ratio=self.ratio))
        self.addCleanup(self.page.close)
        self.browser = self.page.browser
        self.page.open()
        self.page.wait_for_chart()

    def opened_tabs(self):
        """The addresses of the tabs the page has opened, as the browser reports them."""
        return [event["params"]["url"] for event in self.browser.events
                if event.get("method") == "Page.windowOpen"]


class ChartMenu(PageTest):
    def test_save_chart_as_downloads_what_render_writes(self):
        for entry, suffix in enumerate(("png", "svg", "pdf")):
            with self.subTest(suffix):
                for name in os.listdir(self.browser.downloads):
                    os.remove(os.path.join(self.browser.downloads, name))
                # A second download from one page asks the user first: each is the first.
                if entry > 0:
                    self.page.open()
                    self.page.wait_for_chart()
                self.browser.events.clear()
                # Save Chart As..., then the type: the first is highlighted already.
                self.page.choose_in_chart_menu(SAVE, ["Down"] * entry + ["Enter"])
                name, saved = self.page.downloaded()
                self.assertEqual(name, "quorvane-exoteric-modern-esoteric-hierarchical." + suffix)
                self.assertEqual(undated(saved), undated(quorvane_page.render_bytes([], suffix)))

    def test_print_chart_opens_the_pdf_in_a_tab_of_its_own(self):
        self.browser.send("Target.setDiscoverTargets", discover=True)
        self.page.choose_in_chart_menu(PRINT)
        tabs = self.browser.wait_for(self.opened_tabs, "a tab")
        self.assertEqual(len(tabs), 1)
        self.assertTrue(tabs[0].startswith("blob:" + self.page.server.address), tabs[0])
        # What the tab shows, as the tab itself has it.
        target = self.browser.wait_for(lambda: [
            event["params"]["targetInfo"]["targetId"] for event in self.browser.events
            if event.get("method") in ("Target.targetCreated", "Target.targetInfoChanged")
            and event["params"]["targetInfo"]["url"] == tabs[0]], "the tab's target")[0]
        session = self.browser.attach(target)
        self.browser.send("Page.enable", session=session)
        frame = self.browser.send("Page.getFrameTree", session=session)["frameTree"]["frame"]
        shown = self.browser.send("Page.getResourceContent", session=session,
                                  frameId=frame["id"], url=tabs[0])
        self.assertEqual(frame["mimeType"], "application/pdf")
        self.assertTrue(shown["base64Encoded"])
        self.assertEqual(undated(base64.b64decode(shown["content"])),
                         undated(quorvane_page.render_bytes([], "pdf")))

    def test_copy_chart_puts_the_picture_and_its_words_on_the_clipboard(self):
        origin = self.page.server.address.rstrip("/")
        self.browser.send("Browser.grantPermissions", origin=origin,
                          permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        self.page.choose_in_chart_menu(COPY)
        read = ("navigator.clipboard.read().then(async items => { const out = {}; "
                "for (const type of items[0].types) { const blob = await items[0].getType(type);"
                " out[type] = type.startsWith('text/') ? await blob.text() : btoa(String."
                "fromCharCode(...new Uint8Array(await blob.arrayBuffer()))); } return out; })")
        copied = self.browser.wait_for(
            lambda: (lambda held: held if "image/png" in held else None)(
                self.browser.evaluate(read)), "the chart on the clipboard")
        self.assertEqual(copied["text/plain"], describe())
        picture = pixels.rgb(base64.b64decode(copied["image/png"]))
        self.assertTrue((picture == quorvane_page.reference()).all())


class ChartMenuAtRatio2(PageTest):
    ratio = 2

    def test_saved_png_is_the_render_at_scale_2(self):
        self.page.choose_in_chart_menu(SAVE, ["Enter"])
        name, saved = self.page.downloaded()
        self.assertTrue(name.endswith(".png"), name)
        self.assertEqual(saved, quorvane_page.render_bytes(["--scale", "2"], "png"))


class Windows(PageTest):
    def about_shown(self):
        shot = pixels.rgb(self.browser.screenshot())
        return bool((shot == LOGO_NAVY).all(axis=2).any())

    def test_key_window_opens_and_closes(self):
        self.page.click_widget("btnKey")
        self.browser.wait_for(self.page.chart_hidden, "the Key window in front of the chart")
        self.assertFalse(self.about_shown())
        # Its OK has the focus.
        self.page.press("Enter")
        self.page.wait_for_chart()

    def test_about_box_is_modal_and_closes_with_ok(self):
        self.page.click_widget("btnAbout")
        self.browser.wait_for(self.about_shown, "the About box")
        # The main window takes no click while the box is open: Key opens nothing, and the
        # box's OK, which has the focus, closes the box and shows the chart whole again.
        self.page.click_widget("btnKey")
        self.page.press("Enter")
        self.page.wait_for_chart()
        self.assertFalse(self.about_shown())
        # Open again, it is the same box.
        self.page.click_widget("btnAbout")
        self.browser.wait_for(self.about_shown, "the About box again")

    def test_about_links_open_a_new_tab_and_the_mail_program(self):
        self.browser.send("Target.setDiscoverTargets", discover=True)
        self.page.click_widget("btnAbout")
        self.browser.wait_for(self.about_shown, "the About box")
        # After OK come the website, then the mail address.
        self.page.press("Tab", "Enter")
        tabs = self.browser.wait_for(self.opened_tabs, "the website's tab")
        self.assertEqual(tabs, ["https://www.example.org/"])
        opened = self.browser.wait_for(lambda: [
            event["params"]["targetInfo"] for event in self.browser.events
            if event.get("method") in ("Target.targetCreated", "Target.targetInfoChanged")
            and event["params"]["targetInfo"]["url"] == tabs[0]], "the website's target")
        # The new tab gets no hold on this page.
        self.assertFalse(opened[-1].get("canAccessOpener", False))
        self.browser.send("Target.closeTarget", targetId=opened[-1]["targetId"])
        self.page.press("Tab", "Enter")
        mail = self.browser.wait_for(lambda: [
            event["params"]["url"] for event in self.browser.events
            if event.get("method") == "Page.frameRequestedNavigation"
            and event["params"]["url"].startswith("mailto:")], "the mail address")
        self.assertEqual(mail, ["mailto:quorvane@example.org"])
        # The page stays: the box is still open over its chart, and OK closes it.
        self.assertTrue(self.about_shown())
        self.page.press("Tab", "Enter")
        self.page.wait_for_chart()
        self.assertEqual(self.browser.problems(), [])


if __name__ == "__main__":
    quorvane_page.main()
