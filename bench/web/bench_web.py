#!/usr/bin/python3
"""The web build's weight and speed against its floor, side by side in one run: the bytes a
browser downloads (compressed as served, the HTTP headers included) and the time from
navigation to the first painted chart, in Debian's headless Chromium on 127.0.0.1, each run in a
fresh browser with an empty cache. The floor is a Qt Widgets program built with the same Qt
and the same flags that shows one window of one colour (WebFloor.cpp), on the same page. The
frames are the browser's own, as its compositor makes them (the screencast), so the time is
that of the first frame that shows the chart exactly as the Linux build draws it.
Run: bench_web.py SITE FLOOR_SITE QUORVANE_PROGRAM [RUNS]."""

import base64
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "web"))
import devtools  # noqa: E402
import numpy  # noqa: E402
import pixels  # noqa: E402
import quorvane_page  # noqa: E402

# The floor's colour, which nothing else on its page has.
FLOOR_BLUE = (0x2b, 0x5f, 0xd6)
# The goals: within this of the floor's bytes and time, and under this many bytes in all.
WITHIN = 1.25
MOST_BYTES = 4_000_000


def load(folder, painted):
    """One cold load of the page that `folder` serves: (bytes downloaded, seconds from the
    navigation to the first frame for which painted(frame) holds)."""
    server = devtools.Server(folder)
    browser = devtools.Browser(800, 600)
    try:
        browser.send("Network.setCacheDisabled", cacheDisabled=True)
        browser.send("Page.startScreencast", format="png", everyNthFrame=1, maxWidth=800,
                     maxHeight=600)
        browser.navigate(server.address)
        first = None
        deadline = time.monotonic() + devtools.PATIENCE
        while first is None:
            if time.monotonic() > deadline:
                raise AssertionError("no frame painted in %d s" % devtools.PATIENCE)
            browser.pump()
            for event in browser.events:
                if event.get("method") != "Page.screencastFrame" or event.get("seen"):
                    continue
                event["seen"] = True
                params = event["params"]
                browser.send("Page.screencastFrameAck", sessionId=params["sessionId"])
                if first is None and painted(pixels.rgb(base64.b64decode(params["data"]))):
                    first = params["metadata"]["timestamp"]
        browser.send("Page.stopScreencast")
        # Every request finished, the faces and icon the page asks for after the program
        # included.
        browser.wait_for(lambda: browser.evaluate("document.readyState") == "complete",
                         "the page to load")
        browser.pump(0.5)
        started = min(event["params"]["wallTime"] for event in browser.events
                      if event.get("method") == "Network.requestWillBeSent")
        downloaded = sum(event["params"]["encodedDataLength"] for event in browser.events
                         if event.get("method") == "Network.loadingFinished")
        return downloaded, first - started
    finally:
        browser.close()
        server.close()


def main():
    site, floor_site, program = sys.argv[1:4]
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 7
    quorvane_page.PROGRAM = program
    chart = quorvane_page.reference()

    def chart_painted(frame):
        place = pixels.find(chart, frame)
        return place is not None and place[2] == 0

    def floor_painted(frame):
        return bool(numpy.all(frame == FLOOR_BLUE, axis=2).sum() > 600 * 400)

    figures = {}
    for name, folder, painted in (("Quorvane", site, chart_painted),
                                  ("floor", floor_site, floor_painted)):
        figures[name] = [load(folder, painted) for _ in range(runs)]

    def median(name, index):
        return statistics.median(run[index] for run in figures[name])

    rows = []
    for label, index, unit, scale in (("downloaded, compressed as served", 0, "KB", 1e-3),
                                      ("navigation to first painted chart", 1, "ms", 1e3)):
        ours, floor = median("Quorvane", index), median("floor", index)
        spread = [run[index] * scale for run in figures["Quorvane"]]
        rows.append((label, "%.0f %s (%.0f-%.0f)" % (ours * scale, unit, min(spread), max(spread)),
                     "%.0f %s" % (floor * scale, unit), "%.2f x" % (ours / floor)))
    print("Web build, medians of %d cold loads in headless Chromium on 127.0.0.1 (range)" % runs)
    print("%-36s %-24s %-12s %s" % ("measure", "Quorvane", "floor", "ratio (goal <= %.2f x)"
                                    % WITHIN))
    for row in rows:
        print("%-36s %-24s %-12s %s" % row)
    total = median("Quorvane", 0)
    print("downloaded in all: %.2f MB (goal < %.1f MB): %s" %
          (total / 1e6, MOST_BYTES / 1e6, "met" if total < MOST_BYTES else "missed"))


if __name__ == "__main__":
    main()
