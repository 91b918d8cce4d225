#!/usr/bin/python3
"""One game of Zonder gokken won without a mouse and without looking.

The real program runs on an X server of its own with the accessibility bus
of a private D-Bus session (run this under dbus-run-session). Everything the
player knows comes from the accessible names and descriptions on that bus,
read the way a screen reader reads them; every move is a key pressed with
xdotool: Alt+S Z for the mode, Home, the arrows, F and Space, and at the end
the name prompt, the best-times list and the help. What a screen reader would speak is
written to the transcript.

Usage: accessibility_bus_run.py --program zandvonk --boards zandvonk-boards
                                --transcript FILE
"""

import argparse
import math
import os
import random
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from known_moves import shortest_route

KEYS = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, -1), "Down": (0, 1)}
CELLS = 42
MINES = 10
PLAYER = "Sonja"
# Seconds without a focus event after which an arrow is taken not to move.
FOCUS_SILENCE = 3.0


class Failure(Exception):
    pass


def wait_for(what, test, timeout, pump=None, step=0.01):
    end = time.monotonic() + timeout
    while True:
        if pump:
            pump()
        value = test()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(step)


class Processes:
    """The X server, the accessibility bus and the program, ended in reverse."""

    def __init__(self):
        self.started = []

    def start(self, args, **kwargs):
        proc = subprocess.Popen(args, start_new_session=True, **kwargs)
        self.started.append(proc)
        return proc

    def stop(self, proc):
        try:
            os.killpg(proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()
        self.started.remove(proc)

    def stop_all(self):
        for proc in reversed(self.started):
            if proc.poll() is None:
                try:
                    # Its own session: the bus launcher's bus daemon and the
                    # registry it starts go with it.
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for proc in reversed(self.started):
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()


def start_xvfb(procs, log):
    """An X server on a display of its own. Not the lowest free one: a server
    of another test ending there may still remove its socket after a new one
    has taken the number. A random high number, tried again when taken. It
    must not reset when its last client leaves (the check below, the bus
    launcher once it has put the bus on the root window): a client coming
    during a reset is turned away."""
    for _ in range(20):
        number = random.randrange(200, 1000)
        read_end, write_end = os.pipe()
        server = procs.start(["Xvfb", ":%d" % number, "-displayfd", str(write_end), "-screen", "0",
                              "1024x768x24", "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                             stdout=subprocess.DEVNULL, stderr=log)
        os.close(write_end)
        reported = b""
        end = time.monotonic() + 30
        while not reported.endswith(b"\n") and time.monotonic() < end:
            ready, _, _ = select.select([read_end], [], [], max(0, end - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                break
            reported += chunk
        os.close(read_end)
        display = ":%d" % number
        if reported.strip() == str(number).encode() and subprocess.run(
                ["xdotool", "getdisplaygeometry"], env=dict(os.environ, DISPLAY=display),
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
            return display
        # Taken (the server ends at once) or not answering: another number.
        procs.stop(server)
    raise Failure("no X server started")


def bus_name_owned(name):
    result = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
         "org.freedesktop.DBus.NameHasOwner", "string:" + name],
        capture_output=True, text=True)
    return "boolean true" in result.stdout


class Reader:
    """The screen reader's side: the program's accessible tree on the bus."""

    def __init__(self, pyatspi, pid, transcript):
        self.atspi = pyatspi
        self.transcript = transcript
        self.heard = []
        self.heard_all = []
        try:
            self.app = wait_for("the program on the bus", lambda: self.find_app(pid), 30)
        except Failure as failure:
            raise Failure("%s (program %d; on the bus: %s)" % (failure, pid, self.desktop()))
        self.frame = wait_for("the main window", lambda: self.find(
            self.app, lambda a: a.getRole() == pyatspi.ROLE_FRAME and a.name == "Zandvonk"), 30)
        self.field = wait_for("the field", lambda: self.find(
            self.frame, lambda a: a.name == "Speelveld"), 30)
        image = self.field.parent
        self.mine_counter = image.getChildAtIndex(0)
        self.face = image.getChildAtIndex(1)
        self.clock = image.getChildAtIndex(2)
        # The news shows in the status bar's notification.
        self.game_end = image.getChildAtIndex(4).getChildAtIndex(0)
        pyatspi.Registry.registerEventListener(
            self.on_event, "object:state-changed:focused", "object:state-changed:showing",
            "object:property-change:accessible-name",
            "object:property-change:accessible-description")

    def desktop(self):
        desktop = self.atspi.Registry.getDesktop(0)
        apps = []
        for i in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(i)
                apps.append("%s %d" % (app.name, app.get_process_id()))
            except Exception as error:
                apps.append(repr(error))
        return ", ".join(apps) or "nothing"

    def find_app(self, pid):
        desktop = self.atspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        return None

    def find(self, root, match, depth=8):
        if root is None or depth < 0:
            return None
        try:
            if match(root):
                return root
            for i in range(root.childCount):
                found = self.find(root.getChildAtIndex(i), match, depth - 1)
                if found is not None:
                    return found
        except Exception:
            return None
        return None

    def on_event(self, event):
        try:
            if event.type.startswith("object:state-changed:focused"):
                if event.detail1 == 1:
                    self.heard.append(("focus", event.source.name))
            elif event.type.startswith("object:state-changed:showing"):
                # A notification showing itself is what a screen reader
                # speaks as news.
                if event.detail1 == 1 and event.source.getRole() == self.atspi.ROLE_NOTIFICATION:
                    self.heard.append(("melding", event.source.name))
            elif event.type.endswith("accessible-description"):
                self.heard.append(("description", event.source.name + ": " + event.source.description))
            else:
                self.heard.append(("name", event.source.name))
        except Exception:
            pass

    def pump(self):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def speak(self, line):
        self.transcript.append(line)

    def take_heard(self):
        self.pump()
        heard, self.heard = self.heard, []
        self.heard_all += heard
        return heard

    def was_heard(self, kind, text):
        self.take_heard()
        return (kind, text) in self.heard_all

    def cell(self, k):
        return self.field.getChildAtIndex(k - 1)

    def names(self):
        return [self.cell(k).name for k in range(1, CELLS + 1)]

    def focused_cell(self):
        for k in range(1, CELLS + 1):
            if self.cell(k).getState().contains(self.atspi.STATE_FOCUSED):
                return k
        return 0


def cell_number(name):
    match = re.match(r"Vakje (\d+): ", name)
    return int(match.group(1)) if match else 0


def shows(name):
    return name.split(": ", 1)[1]


def neighbours(description):
    # After the cell's place on the field.
    match = re.search(r"; buren: ([\d, ]+)$", description)
    if not match:
        raise Failure("not a neighbour list: " + description)
    return [int(n) for n in match.group(1).split(", ")]


def opened_count(text):
    if text == "open, geen mijnen ernaast":
        return 0
    if text == "open, 1 mijn ernaast":
        return 1
    match = re.fullmatch(r"open, (\d+) mijnen ernaast", text)
    return int(match.group(1)) if match else None


def certain_cells(states, around):
    """Cells that hold no mine, and cells that hold one, in every placement
    of the ten mines that agrees with the numbers: the strongest reasoning
    there is, so a board that needs no guess never leaves this stuck."""
    numbers = {}
    unknown = []
    for k in range(1, CELLS + 1):
        count = opened_count(states[k])
        if count is not None:
            numbers[k] = count
        else:
            unknown.append(k)
    flagged = {k for k in unknown if states[k] == "vlaggetje"}
    constraints = []
    frontier = []
    for k, count in numbers.items():
        cells = [j for j in around[k] if j in unknown]
        constraints.append((cells, count))
        for j in cells:
            if j not in frontier:
                frontier.append(j)
    interior = [k for k in unknown if k not in frontier]
    of = {j: [i for i, (cells, _) in enumerate(constraints) if j in cells] for j in frontier}
    value = {}
    can = {j: set() for j in frontier}
    inner_can = set()

    def fits(j):
        for i in of[j]:
            cells, count = constraints[i]
            mines = sum(value.get(c, 0) for c in cells)
            open_left = sum(1 for c in cells if c not in value)
            if mines > count or mines + open_left < count:
                return False
        return True

    def walk(index, mines):
        if mines > MINES:
            return
        if index == len(frontier):
            rest = MINES - mines
            if 0 <= rest <= len(interior):
                for j in frontier:
                    can[j].add(value[j])
                if rest > 0:
                    inner_can.add(1)
                if rest < len(interior):
                    inner_can.add(0)
            return
        j = frontier[index]
        for v in ((1,) if j in flagged else (0, 1)):
            value[j] = v
            if fits(j):
                walk(index + 1, mines + v)
            del value[j]

    walk(0, 0)
    safe = [j for j in frontier if can[j] == {0}]
    mined = [j for j in frontier if can[j] == {1}]
    if inner_can == {0}:
        safe += interior
    if inner_can == {1}:
        mined += interior
    return safe, mined


class Player:
    def __init__(self, reader, display):
        self.reader = reader
        self.env = dict(os.environ, DISPLAY=display)
        self.moves = {}
        self.presses = 0

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "20"] + list(keys), env=self.env, check=True)
        self.presses += len(keys)

    def say(self, key, heard):
        # The same thing heard twice in a row (the face, surprised for the
        # press and happy again, read once the key is done) is said once.
        lines = [f"{kind}: {text}" for kind, text in heard]
        said = "; ".join(line for i, line in enumerate(lines) if i == 0 or line != lines[i - 1])
        self.reader.speak(f"{key:<6} -> {said}" if said else f"{key:<6} -> (stil)")

    def setup(self):
        r = self.reader
        self.state = [None] + [shows(n) for n in r.names()]
        self.around = {k: neighbours(r.cell(k).description) for k in range(1, CELLS + 1)}
        self.centre = {}
        for k in range(1, CELLS + 1):
            box = r.cell(k).queryComponent().getExtents(r.atspi.DESKTOP_COORDS)
            self.centre[k] = (box.x + box.width / 2, box.y + box.height / 2)
        self.moves = {}
        self.focus = r.focused_cell()

    def after_focus_key(self, key):
        """The focus after an arrow or Home, from the focus event when it
        moved, else from the cells' states once the key has surely arrived."""
        r = self.reader

        def moved():
            r.pump()
            return any(kind == "focus" for kind, _ in r.heard)

        # A key that moves is heard within milliseconds; one that does not
        # move is only known by nothing heard for a while, long enough for a
        # busy machine.
        end = time.monotonic() + FOCUS_SILENCE
        while not moved() and time.monotonic() < end:
            time.sleep(0.005)
        still = None if moved() else r.focused_cell()
        # The state just asked for is answered after any event sent before it.
        heard = r.take_heard()
        self.say(key, heard)
        focus = [cell_number(text) for kind, text in heard if kind == "focus"]
        return focus[-1] if focus else still

    def press_move(self, key):
        self.key(key)
        new = self.after_focus_key(key)
        self.moves[(self.focus, key)] = new
        self.focus = new

    def route(self, target):
        """The first key of the shortest way over moves already seen."""
        return shortest_route(self.moves, self.focus, target, KEYS)[0]

    def toward(self, target):
        """An untried arrow from here, the one most nearly toward target."""
        fx, fy = self.centre[self.focus]
        tx, ty = self.centre[target]
        best, best_angle = None, None
        for key, (dx, dy) in KEYS.items():
            if (self.focus, key) in self.moves:
                continue
            angle = abs(math.atan2(dx * (ty - fy) - dy * (tx - fx), dx * (tx - fx) + dy * (ty - fy)))
            if best is None or angle < best_angle:
                best, best_angle = key, angle
        return best

    def go_to(self, target):
        while self.focus != target:
            if self.presses > 3000:
                raise Failure("too many keys on the way to cell %d" % target)
            key = self.route(target) or self.toward(target)
            if key is None:
                # Every arrow from here is known and none leads on: go on
                # from the nearest cell that still has an arrow to try.
                for cell in sorted(self.centre, key=lambda c: math.dist(self.centre[c],
                                                                       self.centre[target])):
                    if any((cell, k) not in self.moves for k in KEYS) and self.route(cell):
                        key = self.route(cell)
                        break
            if key is None:
                raise Failure("cell %d cannot be reached" % target)
            self.press_move(key)

    def act(self, key, cell, changed):
        r = self.reader
        self.key(key)
        wait_for("cell %d to change" % cell, lambda: changed(shows(r.cell(cell).name)), 10)
        time.sleep(0.05)
        self.say(key, r.take_heard())
        self.state = [None] + [shows(n) for n in r.names()]

    def play(self):
        r = self.reader
        self.key("Home")
        self.focus = self.after_focus_key("Home")
        start = self.focus
        self.act("space", start, lambda s: s != "blanco")
        while r.face.description not in ("gewonnen", "verloren"):
            safe, mined = certain_cells(self.state, self.around)
            for cell in sorted(mined):
                if self.state[cell] == "blanco":
                    self.go_to(cell)
                    self.act("f", cell, lambda s: s == "vlaggetje")
            todo = [c for c in safe if self.state[c] == "blanco"]
            if not todo:
                raise Failure("no safe cell to open: a guess would be needed")
            target = min(todo, key=lambda c: math.dist(self.centre[c], self.centre[self.focus]))
            self.go_to(target)
            self.act("space", target, lambda s: s != "blanco")
            if self.state[target] in ("mijn", "ontplofte mijn"):
                raise Failure("opened a mine at cell %d" % target)
        if r.face.description != "gewonnen":
            raise Failure("the game ended as " + r.face.description)


def run(args):
    transcript = []
    procs = Processes()
    work = tempfile.mkdtemp(prefix="zandvonk-atspi-")
    try:
        server_log = open(os.path.join(work, "xvfb.log"), "w")
        display = start_xvfb(procs, server_log)
        # This run's own display and bus only: the client library finds the
        # accessibility bus by the variable, else by the display's root
        # window, so neither may point at a desktop the test runs on.
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ["DISPLAY"] = display
        env = dict(os.environ)
        procs.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the accessibility bus", lambda: bus_name_owned("org.a11y.Bus"), 20, step=0.05)
        import pyatspi  # connects to the bus just started

        subprocess.run([args.boards, "--seed", "2007", "--store", os.path.join(work, "zandvonk.cfg")],
                       check=True, stderr=subprocess.DEVNULL)
        program_log = open(os.path.join(work, "program.log"), "w")
        # In its own Dutch, whatever the language of the machine running this.
        program_env = {k: v for k, v in env.items()
                       if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        program_env.update(LANG="C", QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program = procs.start([args.program], cwd=work, env=program_env,
                              stdout=subprocess.DEVNULL, stderr=program_log)
        started = time.monotonic()
        reader = Reader(pyatspi, program.pid, transcript)
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Zandvonk$"], env=env,
                                capture_output=True, text=True, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
        player = Player(reader, display)
        reader.speak("venster: Zandvonk; %s; %s (%s); %s; %s met %d cellen" % (
            reader.mine_counter.name, reader.face.name, reader.face.description,
            reader.clock.name, reader.field.name, reader.field.childCount))

        # The mode from the menu: a flag first, so the new game shows itself
        # by the flag gone from the counter.
        player.key("Home", "f")
        wait_for("the flag", lambda: reader.mine_counter.name == "Mijnen over: 9", 10)
        reader.take_heard()
        player.key("alt+s", "z")
        wait_for("the game without guessing",
                 lambda: reader.mine_counter.name == "Mijnen over: 10", 60, pump=reader.pump)
        time.sleep(0.1)
        reader.take_heard()
        reader.speak("Alt+S Z -> Zonder gokken: nieuw spel; %s" % reader.mine_counter.name)
        player.setup()
        cell = reader.cell(player.focus)
        reader.speak("focus: %s (%s)" % (cell.name, cell.description))
        player.play()

        names = reader.names()
        if any(shows(n) not in ("vlaggetje",) and opened_count(shows(n)) is None for n in names):
            raise Failure("a cell neither open nor flagged after the win: %s" % names)
        seconds = re.fullmatch(r"Tijd: (\d+) seconden?", reader.clock.name)
        reader.speak("gewonnen: %s; %s; %s (%s)" % (reader.mine_counter.name, reader.clock.name,
                                                  reader.face.name, reader.face.description))
        announced = "Gewonnen in " + reader.clock.name.split(": ", 1)[1]
        wait_for("the end of the game announced", lambda: reader.was_heard("melding", announced),
                 10)
        reader.speak("melding: %s (%s)" % (reader.game_end.name, reader.game_end.getRoleName()))

        prompt = wait_for("the name prompt", lambda: reader.find(reader.app, lambda a: (
            a.getRole() == pyatspi.ROLE_DIALOG and a.name == "Gefeliciteerd"), 3), 20)
        reader.speak("dialoog: " + prompt.name)
        player.key("ctrl+a")
        subprocess.run(["xdotool", "type", "--delay", "20", PLAYER], env=env, check=True)
        player.key("Return")
        scores = wait_for("the best times", lambda: reader.find(reader.app, lambda a: (
            a.getRole() == pyatspi.ROLE_DOCUMENT_FRAME and a.name.startswith("Beste tijden"))), 20)
        text = scores.queryText()
        rows = text.getText(0, -1).split("\n")
        reader.speak("dialoog: %s: %s | %s" % (scores.name, rows[0], rows[1]))
        expected = "1. %s, %s, nieuw" % (PLAYER, reader.clock.name.split(": ", 1)[1])
        if rows[0] != expected or not seconds:
            raise Failure("best times start with %r, not %r" % (rows[0], expected))
        player.key("Return")
        wait_for("the list to close", lambda: reader.find(reader.app, lambda a: (
            a.getRole() == pyatspi.ROLE_DOCUMENT_FRAME and a.name.startswith("Beste tijden"))) is None,
                 20)
        # With no window manager a closed window hands the keyboard back to
        # no one; the main window takes it again as a window manager would.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)

        # The help, read as text: its first page, and the last one (one tab
        # back, round the end), closed by the screen readers' help now that
        # keys and a reader are in use.
        player.key("F1")
        first = wait_for("the help page", lambda: reader.find(reader.app, lambda a: (
            a.name == "doel van het spel" and "document" in a.getRoleName())), 20)
        lines = first.queryText().getText(0, -1).split("\n")
        reader.speak("F1     -> hulp: %s: %d regels: %s" % (first.name, len(lines), lines[0]))
        player.key("ctrl+shift+Tab")
        last = wait_for("the last help page", lambda: first.name == "technische informatie", 20)
        lines = first.queryText().getText(0, -1).split("\n")
        reader.speak("Ctrl+Shift+Tab -> hulp: %s: %d regels: ... %s" % (
            first.name, len(lines), lines[-1]))
        if lines[-1] != "voorgelezen, en het einde van het spel wordt gemeld." or not last:
            raise Failure("the help's last page ends with %r" % lines[-1])
        help_window = subprocess.run(["xdotool", "search", "--name", "^Zandvonk Hulp$"], env=env,
                                     capture_output=True, text=True).stdout.split()
        if help_window:
            subprocess.run(["xdotool", "windowfocus", "--sync", help_window[0]], env=env)
        player.key("Escape")
        wait_for("the help to close", lambda: reader.find(reader.app, lambda a: (
            "document" in a.getRoleName())) is None, 20)
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
        player.key("alt+s", "a")
        try:
            program.wait(timeout=20)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not close from its menu")
        if program.returncode != 0:
            raise Failure("the program ended with %d" % program.returncode)
        reader.speak("%d toetsen, %.1f s" % (player.presses, time.monotonic() - started))
        return 0
    except Failure:
        # What the X server and the program said.
        for name in ("xvfb.log", "program.log"):
            log = os.path.join(work, name)
            if os.path.exists(log):
                with open(log, encoding="utf-8", errors="replace") as said:
                    sys.stderr.write("%s:\n%s" % (name, "".join(said.readlines()[-30:])))
        raise
    finally:
        procs.stop_all()
        shutil.rmtree(work, ignore_errors=True)
        text = "\n".join(transcript) + "\n"
        if args.transcript:
            with open(args.transcript, "w", encoding="utf-8") as out:
                out.write(text)
        sys.stdout.write(text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--boards", required=True)
    parser.add_argument("--transcript")
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    args.boards = os.path.abspath(args.boards)
    try:
        return run(args)
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
