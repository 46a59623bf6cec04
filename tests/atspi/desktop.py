"""A private desktop for one test: a virtual X server, a D-Bus session bus of its own and the
AT-SPI bus it starts on demand, and on request a window manager, all in a scratch folder and gone
when the test ends."""

import os
import shutil
import signal
import socket
import subprocess
import tempfile
import time


class Desktop:
    def __init__(self):
        self._processes = []
        self._pid_files = []
        self.folder = tempfile.mkdtemp(prefix="quorvane-atspi-")
        os.chmod(self.folder, 0o700)
        # The AT-SPI bus puts its socket in XDG_RUNTIME_DIR; a folder of our own keeps it apart
        # from any other test's. Settings stay in memory, never in the user's.
        os.environ["XDG_RUNTIME_DIR"] = self.folder
        os.environ["GSETTINGS_BACKEND"] = "memory"
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ.pop("WAYLAND_DISPLAY", None)
        try:
            self._start_x()
            self._start_session_bus()
        except BaseException:
            self.close()
            raise

    def _start(self, command, **options):
        process = subprocess.Popen(command, **options)
        self._processes.append(process)
        return process

    def _start_x(self):
        read_end, write_end = os.pipe()
        # The server outlives each client, as a desktop's does: by default Xvfb resets when its
        # last client leaves (xmodmap, libatspi's look at the root window) and drops a client that
        # connects meanwhile, which a loaded machine makes likely.
        self._start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                     "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                    stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline:
                raise RuntimeError("Xvfb did not start")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError("Xvfb ended before naming its display")
            number += chunk
        os.close(read_end)
        number = number.decode().strip()
        os.environ["DISPLAY"] = ":" + number
        # Xvfb names its display as it starts listening; wait until it takes a connection.
        path = "/tmp/.X11-unix/X" + number
        while time.monotonic() < deadline:
            try:
                with socket.socket(socket.AF_UNIX) as probe:
                    probe.connect(path)
                    return
            except OSError:
                time.sleep(0.05)
        raise RuntimeError("Xvfb does not answer on " + path)

    def _start_session_bus(self):
        bus = self._start(["dbus-daemon", "--session", "--nofork", "--print-address",
                           "--address=unix:path=" + os.path.join(self.folder, "bus")],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise RuntimeError("the session bus did not start")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address

    def start_window_manager(self):
        """Openbox, as a user's desktop has one: it focuses and activates windows as they map."""
        with open("/etc/xdg/openbox/rc.xml") as settings:
            # The iconify animation would go on after a window unmaps and swallow later keys.
            rc = settings.read().replace("<animateIconify>yes</animateIconify>",
                                         "<animateIconify>no</animateIconify>")
        config = os.path.join(self.folder, "openbox-rc.xml")
        with open(config, "w") as quick:
            quick.write(rc)
        # A window manager announces itself on the root window once it manages. One that ended
        # before it did is started once more, on a loaded machine; what it said is kept.
        log = os.path.join(self.folder, "openbox.log")
        for _ in range(2):
            with open(log, "wb") as errors:
                manager = self._start(["openbox", "--sm-disable", "--config-file", config],
                                      stdout=subprocess.DEVNULL, stderr=errors)
            deadline = time.monotonic() + 30
            while time.monotonic() < deadline and manager.poll() is None:
                root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                      capture_output=True, text=True, timeout=30).stdout
                if "window id" in root:
                    return
                time.sleep(0.05)
            if manager.poll() is None:
                break
        with open(log, errors="replace") as errors:
            raise RuntimeError("openbox did not start: " + errors.read())

    def start(self, command, **options):
        """A process of the desktop's own, ended with it."""
        return self._start(command, **options)

    def end_on_close(self, program, pid_file):
        """A process of `program` that another one starts in the background, found by the file
        it writes its id to, ended with the desktop."""
        self._pid_files.append((program, pid_file))

    def start_program(self, command, extra_environment):
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", **extra_environment)
        return self._start(command, env=environment, cwd=self.folder)

    def set_a11y_status(self, name, value):
        """Sets a property of org.a11y.Status, as a screen reader does when it starts."""
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", "string:" + name,
                        "variant:boolean:" + ("true" if value else "false")],
                       check=True, stdout=subprocess.DEVNULL, timeout=20)

    def close(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
            if process.stdout:
                process.stdout.close()
        self._processes.clear()
        for program, pid_file in self._pid_files:
            _end_by_pid_file(program, pid_file)
        shutil.rmtree(self.folder, ignore_errors=True)


def _end_by_pid_file(program, pid_file):
    try:
        with open(pid_file) as named:
            pid = int(named.read().split()[0])
        # The id may have gone to another process since.
        with open("/proc/%d/cmdline" % pid, "rb") as command:
            if os.path.basename(command.read().split(b"\0")[0]) != program.encode():
                return
        os.kill(pid, signal.SIGTERM)
    except (OSError, ValueError, IndexError):
        return
    deadline = time.monotonic() + 5
    while _running(pid):
        if time.monotonic() > deadline:
            os.kill(pid, signal.SIGKILL)
            return
        time.sleep(0.05)


def _running(pid):
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rpartition(")")[2].split()[0] != "Z"
    except OSError:
        return False
