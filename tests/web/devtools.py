"""Debian's headless Chromium driven over the DevTools protocol (python3-websocket), and the
site served on 127.0.0.1 as a static host serves it (scripts/serve.py), for the browser tests
and the benchmark. Nothing here knows the program: see page.py for that."""

import base64
import itertools
import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket

# How long an event may take on a loaded machine; waits end as soon as it comes.
PATIENCE = 60

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class CannotStart(RuntimeError):
    """What a test needs could not be started: a failure in CI, a skip elsewhere."""


class Server:
    """The site folder served on a free port of 127.0.0.1, with its precompressed copies."""

    def __init__(self, folder):
        if not os.path.isfile(os.path.join(folder, "index.html")):
            raise CannotStart("no site in %s: run scripts/web.sh" % folder)
        self.process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(REPOSITORY, "scripts", "serve.py"), folder, "0"],
            stdout=subprocess.PIPE, text=True)
        self.address = self.process.stdout.readline().strip()
        if not self.address.startswith("http://"):
            self.close()
            raise CannotStart("the site's server did not start")

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=PATIENCE)
        self.process.stdout.close()


class Browser:
    """One headless Chromium with a profile of its own, and one page in it, driven over the
    DevTools protocol. Events the page sends are kept in `events` until taken."""

    def __init__(self, width=800, height=600, ratio=1, languages="en-US"):
        self.folder = tempfile.mkdtemp(prefix="quorvane-web-")
        self.downloads = os.path.join(self.folder, "downloads")
        os.mkdir(self.downloads)
        chromium = shutil.which("chromium")
        if not chromium:
            raise CannotStart("chromium is not installed (Debian package chromium)")
        # Software WebGL (SwiftShader), as on a machine without a graphics card; the page's
        # own languages; no first-run pages, updates or network of its own.
        self.log = open(os.path.join(self.folder, "chromium.log"), "wb")
        self.process = subprocess.Popen(
            [chromium, "--headless", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--disable-default-apps", "--disable-extensions", "--mute-audio",
             "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--hide-scrollbars",
             "--lang=" + languages.split(",")[0], "--accept-lang=" + languages,
             "--user-data-dir=" + os.path.join(self.folder, "profile"),
             "--remote-debugging-port=0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=self.log)
        self._ids = itertools.count(1)
        self.events = []
        try:
            self._connect()
            self._prepare(width, height, ratio)
        except BaseException:
            self.close()
            raise

    def _prepare(self, width, height, ratio):
        self.send("Page.enable")
        self.send("Runtime.enable")
        self.send("Log.enable")
        self.send("Network.enable")
        self.send("Browser.setDownloadBehavior", behavior="allow", downloadPath=self.downloads,
                  eventsEnabled=True)
        self.set_size(width, height, ratio)

    def _connect(self):
        port_file = os.path.join(self.folder, "profile", "DevToolsActivePort")
        deadline = time.monotonic() + PATIENCE
        while not os.path.isfile(port_file) or os.path.getsize(port_file) == 0:
            if self.process.poll() is not None or time.monotonic() > deadline:
                with open(os.path.join(self.folder, "chromium.log"), errors="replace") as log:
                    raise CannotStart("chromium did not start: " + log.read()[-2000:])
            time.sleep(0.05)
        with open(port_file) as lines:
            port = lines.readline().strip()
        # The page that Chromium opened, not the browser as a whole.
        browser = websocket.create_connection("ws://127.0.0.1:%s%s" % (port, lines_path(port_file)),
                                              timeout=PATIENCE, suppress_origin=True)
        try:
            browser.send(json.dumps({"id": 1, "method": "Target.getTargets"}))
            while True:
                answer = json.loads(browser.recv())
                if answer.get("id") == 1:
                    break
        finally:
            browser.close()
        pages = [target for target in answer["result"]["targetInfos"] if target["type"] == "page"]
        self.socket = websocket.create_connection(
            "ws://127.0.0.1:%s/devtools/page/%s" % (port, pages[0]["targetId"]),
            timeout=PATIENCE, suppress_origin=True)

    def send(self, method, session=None, **params):
        """Sends one command, to the page or to the session of another target attached with
        attach(), and gives its result; an error answer raises."""
        number = next(self._ids)
        command = {"id": number, "method": method, "params": params}
        if session:
            command["sessionId"] = session
        self.socket.send(json.dumps(command))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == number:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self.events.append(message)

    def pump(self, seconds=0.05):
        """Takes in the events that came within `seconds`."""
        self.socket.settimeout(seconds)
        try:
            while True:
                self.events.append(json.loads(self.socket.recv()))
        except websocket.WebSocketTimeoutException:
            pass
        finally:
            self.socket.settimeout(PATIENCE)

    def wait_for(self, condition, what, patience=PATIENCE):
        """Waits until condition() gives a true value and gives it; fails after `patience`."""
        deadline = time.monotonic() + patience
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError("waited %d s for %s" % (patience, what))
            self.pump()

    def set_size(self, width, height, ratio=1):
        """The page's size in CSS pixels and the screen's device pixels per CSS pixel."""
        self.width, self.height, self.ratio = width, height, ratio
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=ratio, mobile=False)

    def navigate(self, address):
        self.events = [event for event in self.events if not event.get("method", "").startswith(
            ("Page.", "Runtime.", "Log.", "Network."))]
        self.send("Page.navigate", url=address)

    def attach(self, target):
        """A session with another target (a tab the page opened), for send() and evaluate()."""
        return self.send("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]

    def evaluate(self, expression, session=None):
        """The value of a JavaScript expression in the page, or in an attached target (awaited
        if it is a promise)."""
        result = self.send("Runtime.evaluate", session=session, expression=expression,
                           returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def screenshot(self):
        """The page as the browser paints it, as PNG bytes, one pixel per device pixel."""
        data = self.send("Page.captureScreenshot", format="png", fromSurface=True)["data"]
        return base64.b64decode(data)

    def click(self, x, y, button="left", count=1):
        """A mouse click at (x, y) in CSS pixels, pressed and released."""
        held = {"left": 1, "right": 2, "middle": 4}[button]
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind, buttons in (("mousePressed", held), ("mouseReleased", 0)):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                      buttons=buttons, clickCount=count)

    def move(self, x, y):
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)

    def key(self, key, code=None, key_code=0, modifiers=0, text=None):
        """A key pressed and released, as the keyboard sends it."""
        down = dict(type="rawKeyDown" if text is None else "keyDown", key=key,
                    code=code or key, windowsVirtualKeyCode=key_code, modifiers=modifiers)
        if text is not None:
            down["text"] = text
        self.send("Input.dispatchKeyEvent", **down)
        self.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=code or key,
                  windowsVirtualKeyCode=key_code, modifiers=modifiers)

    def problems(self):
        """What the page reported as wrong: console errors, uncaught exceptions, log entries of
        level error (failed loads among them)."""
        found = []
        for event in self.events:
            method, params = event.get("method"), event.get("params", {})
            if method == "Runtime.exceptionThrown":
                details = params["exceptionDetails"]
                found.append("exception: %s" % details.get("exception", {}).get(
                    "description", details.get("text")))
            elif method == "Runtime.consoleAPICalled" and params["type"] in ("error", "assert"):
                found.append("console.%s: %s" % (params["type"], " ".join(
                    str(arg.get("value", arg.get("description"))) for arg in params["args"])))
            elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
                found.append("log: %s %s" % (params["entry"]["text"],
                                             params["entry"].get("url", "")))
        return found

    def console_lines(self):
        return [" ".join(str(arg.get("value", arg.get("description"))) for arg in
                         event["params"]["args"])
                for event in self.events if event.get("method") == "Runtime.consoleAPICalled"]

    def close(self):
        socket = getattr(self, "socket", None)
        if socket:
            socket.close()
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=PATIENCE)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def lines_path(port_file):
    """The browser's own endpoint, the second line of DevToolsActivePort."""
    with open(port_file) as lines:
        lines.readline()
        return lines.readline().strip()
