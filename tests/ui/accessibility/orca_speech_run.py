#!/usr/bin/python3
"""One game of Zonder gokken won through Orca, the screen reader, alone.

The real program runs on an X server and a private D-Bus session of its own,
with the accessibility bus, speech-dispatcher (its sound sent nowhere) and
Orca itself. Every move is a key pressed with xdotool, and every decision is
made from what Orca spoke: its debug log holds each utterance, and nothing
else of the program is read. The words Orca said for each step are checked,
and the whole speech lands in the transcript.

Orca will not start beside another Orca of the same user. Run as root, the
test gives its own processes a user id nobody else uses; otherwise it is
skipped (exit code 77) while another Orca of this user runs.

Usage: orca_speech_run.py --program zandvonk --boards zandvonk-boards
                          [--transcript FILE]
"""

import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_bus_run import (Failure, Processes, bus_name_owned, certain_cells,  # noqa: E402
                                   start_xvfb, wait_for)
from known_moves import shortest_route  # noqa: E402

SKIPPED = 77
CELLS = 42
PLAYER = "Sonja"
# The whole run ends well inside the test's time-out, whatever hangs.
RUN_SECONDS = 170
ARROWS = ("Left", "Right", "Up", "Down")
# The start of the help's first page.
HELP_FIRST_LINE = "Onder sommige vakjes ligt een mijn."
HELP_SECOND_LINE = "ontploft de mijn en heb je het spel verloren."

# Orca's debug log as Orca itself opens it, but line-buffered, so the
# utterances can be read while it runs.
ORCA_LINE_BUFFERED = r"""
import builtins, runpy, sys
log = sys.argv[sys.argv.index("--debug-file") + 1]
plain_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, 1, encoding="utf-8")
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


def other_orca(uid):
    return subprocess.run(["pgrep", "-u", str(uid), "-x", "orca"],
                          stdout=subprocess.DEVNULL).returncode == 0


def free_uid():
    """An account no process runs as (nobody first, then the system's
    service accounts): its Orca is nobody else's. The D-Bus daemon needs the
    account to exist."""
    import pwd
    accounts = sorted((p for p in pwd.getpwall() if 0 < p.pw_uid < 65535
                       and p.pw_shell.endswith(("nologin", "false"))),
                      key=lambda p: (p.pw_name != "nobody", p.pw_uid))
    for account in accounts:
        if subprocess.run(["pgrep", "-u", str(account.pw_uid)],
                          stdout=subprocess.DEVNULL).returncode != 0:
            return account.pw_uid
    return None


def own_copies(work, uid, paths):
    """Copies of the run's script (with the modules beside it that it
    imports) and programs in work/tree, the user uid's; their paths."""
    tree = os.path.join(work, "tree")
    os.makedirs(tree)
    here = os.path.dirname(os.path.abspath(__file__))
    modules = [os.path.join(here, name) for name in ("accessibility_bus_run.py", "known_moves.py")]
    copies = []
    for path in paths + modules:
        copy = os.path.join(tree, os.path.basename(path))
        shutil.copy2(path, copy)
        os.chown(copy, uid, uid)
        copies.append(copy)
    os.chown(tree, uid, uid)
    return copies[:len(paths)]


class Speech:
    """What Orca said, line by line from its debug log."""

    def __init__(self, path):
        self.path = path
        self.file = None
        self.said = []   # every utterance so far
        self.read = 0    # the utterances already taken
        self.partial = ""

    def pump(self):
        if self.file is None:
            if not os.path.exists(self.path):
                return
            self.file = open(self.path, encoding="utf-8", errors="replace")
        chunk = self.file.read()
        if not chunk:
            return
        text = self.partial + chunk
        lines = text.split("\n")
        self.partial = lines.pop()
        for line in lines:
            match = re.search(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?\s*(?:\{.*\})?$", line)
            if match:
                self.said.append(match.group(1))

    def take(self):
        self.pump()
        new = self.said[self.read:]
        self.read = len(self.said)
        return new

    def wait(self, what, test, timeout=20):
        """The utterances up to and including the first that test accepts."""
        taken = []
        end = time.monotonic() + timeout
        while True:
            for line in self.take():
                taken.append(line)
                if test(line):
                    return taken
            if time.monotonic() > end:
                raise Failure("Orca did not say %s; it said %r" % (what, taken))
            time.sleep(0.01)

    def quiet(self, seconds):
        """The utterances until Orca has said nothing for a while."""
        taken = []
        last = time.monotonic()
        while time.monotonic() - last < seconds:
            new = self.take()
            if new:
                taken += new
                last = time.monotonic()
            time.sleep(0.01)
        return taken


def cell_said(line):
    """The cell and what it shows, from "Vakje 12: open, 1 mijn ernaast."."""
    match = re.match(r"Vakje (\d+): (.*?)\.?$", line)
    if not match:
        return None
    return int(match.group(1)), match.group(2).split(". ")[0]


def place_and_neighbours(line):
    """From "links boven; buren: 3, 7, 12."."""
    match = re.fullmatch(r"(.+); buren: ([\d, ]+)\.?", line)
    if not match:
        return None
    return match.group(1), [int(n) for n in match.group(2).split(", ")]


# A place on the field, in thirds: (across, up).
PLACES = {"links onder": (0, 0), "midden onder": (1, 0), "rechts onder": (2, 0),
          "links": (0, 1), "midden": (1, 1), "rechts": (2, 1),
          "links boven": (0, 2), "midden boven": (1, 2), "rechts boven": (2, 2)}
TOWARD = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, 1), "Down": (0, -1)}
NO_CELL = {"Left": "Geen vakje links.", "Right": "Geen vakje rechts.",
           "Up": "Geen vakje erboven.", "Down": "Geen vakje eronder."}


class Player:
    """Plays by ear: everything it knows of the field is what Orca said."""

    def __init__(self, speech, env, transcript):
        self.speech = speech
        self.env = env
        self.transcript = transcript
        self.presses = 0
        self.state = {}    # cell -> what it shows, as last heard
        self.around = {}   # cell -> its neighbours, as heard
        self.place = {}    # cell -> (across, up)
        self.moves = {}    # (cell, arrow) -> the cell it leads to
        self.focus = 0
        self.named = 0  # the cell last named
        self.flags = 0
        self.checked = set()  # what has been heard and checked, by step
        self.surveyed = set()

    def key(self, keys):
        """Keys pressed one after the other, "alt+s z" two of them."""
        keys = keys.split()
        subprocess.run(["xdotool", "key", "--delay", "30"] + keys, env=self.env, check=True)
        self.presses += len(keys)

    def say(self, key, said):
        self.transcript.append("%-6s -> %s" % (key, " | ".join(said) if said else "(stil)"))

    def hear(self, line):
        """Takes in what a line tells of the field."""
        cell = cell_said(line)
        if cell:
            self.state[cell[0]] = cell[1]
            self.named = cell[0]
        # A focus told is the cell's name, then its place and neighbours.
        described = place_and_neighbours(line)
        if described and self.named:
            place, around = described
            self.place[self.named] = PLACES[place]
            self.around[self.named] = around
        match = re.match(r"Buren van vakje (\d+): (.*?)\.?$", line)
        if match:
            around = []
            for part in match.group(2).split("; "):
                number, shows = part.split(" ", 1)
                around.append(int(number))
                self.state[int(number)] = shows
            self.around[int(match.group(1))] = around

    def press(self, key, what, done, timeout=20):
        """Presses key and takes in what Orca says up to the line done
        accepts, and anything said right after it."""
        self.key(key)
        said = self.speech.wait(what, done, timeout)
        said += self.speech.quiet(0.05)
        for line in said:
            self.hear(line)
        self.say(key, said)
        return said

    def arrow(self, key):
        start = self.focus
        said = self.press(key, "where %s leads" % key, lambda line: (
            place_and_neighbours(line) is not None or line == NO_CELL[key]
            or line.startswith("Pauze")))
        if NO_CELL[key] in said:
            self.moves[(start, key)] = start
            self.checked.add("no move")
            return
        moved = [cell_said(line)[0] for line in said if cell_said(line)]
        if not moved:
            raise Failure("%s from cell %d told no cell: %r" % (key, start, said))
        self.focus = moved[-1]
        self.moves[(start, key)] = self.focus

    def route(self, target):
        """The first arrow of the shortest known way to target."""
        return shortest_route(self.moves, self.focus, target, ARROWS)

    def untried(self, cell):
        return [k for k in ARROWS if (cell, k) not in self.moves]

    def guess_arrow(self, at, target):
        """The untried arrow from at most nearly toward target, by places."""
        keys = self.untried(at)
        if at in self.place and target in self.place:
            dx = self.place[target][0] - self.place[at][0]
            dy = self.place[target][1] - self.place[at][1]
            keys.sort(key=lambda k: -(TOWARD[k][0] * dx + TOWARD[k][1] * dy))
        return keys[0]

    def go_to(self, target):
        while self.focus != target:
            if self.presses > 1500:
                raise Failure("too many keys on the way to cell %d" % target)
            key, seen = self.route(target)
            if key:
                self.arrow(key)
                continue
            # Not known how to get there: an untried arrow from a known cell,
            # best one next to target, else one on its side of the field.
            def cost(cell):
                steps = 0
                at = cell
                while seen[at] is not None:
                    at = seen[at][0]
                    steps += 1
                near = target in self.around.get(cell, []) or cell in self.around.get(target, [])
                if near:
                    return steps
                if cell in self.place and target in self.place:
                    return steps + 2 + sum(abs(a - b) for a, b in zip(self.place[cell],
                                                                       self.place[target]))
                return steps + 6
            frontier = [c for c in seen if self.untried(c)]
            if not frontier:
                raise Failure("cell %d cannot be reached" % target)
            best = min(frontier, key=cost)
            if best != self.focus:
                self.go_to(best)
            self.arrow(self.guess_arrow(best, target))

    def survey(self, cell):
        """B on cell: its neighbours with what they show."""
        self.go_to(cell)
        said = self.press("b", "the neighbours of cell %d" % cell,
                          lambda line: line.startswith("Buren van vakje %d: " % cell))
        self.surveyed.add(cell)
        self.checked.add("neighbours")
        return said

    def open(self, cell):
        self.go_to(cell)
        said = self.press("space", "what opening cell %d did" % cell, lambda line: (
            line.startswith("Vakje %d: " % cell) or line.startswith("Gewonnen")
            or line.startswith("Verloren")))
        if any(line.startswith("Verloren") for line in said):
            raise Failure("opened a mine at cell %d: %r" % (cell, said))
        if any(line.startswith("Gewonnen") for line in said):
            return said
        told = [line for line in said if line.startswith("Vakje %d: open" % cell)]
        if not told:
            raise Failure("opening cell %d was told as %r" % (cell, said))
        self.checked.add("open")
        cascade = re.search(r"\. (\d+) vakjes geopend\.?$", told[0])
        if cascade:
            if int(cascade.group(1)) < 2:
                raise Failure("a cascade of one cell: %r" % told[0])
            self.checked.add("cascade")
        elif not re.fullmatch(r"Vakje %d: open, (geen mijnen|1 mijn|\d+ mijnen) ernaast\.?" % cell,
                              told[0]):
            raise Failure("opening cell %d was told as %r" % (cell, told[0]))
        return said

    def flag(self, cell):
        self.go_to(cell)
        said = self.press("f", "the flag on cell %d" % cell,
                          lambda line: line.startswith("Vakje %d: " % cell))
        self.flags += 1
        expected = "Vakje %d: vlaggetje. Mijnen over: %d." % (cell, 10 - self.flags)
        if expected not in said:
            raise Failure("the flag on cell %d was told as %r, not %r" % (cell, said, expected))
        self.checked.add("flag")

    def counters(self):
        said = self.press("m", "the mines left", lambda line: line.startswith("Mijnen over: "))
        if "Mijnen over: %d." % (10 - self.flags) not in said:
            raise Failure("M told %r with %d flags" % (said, self.flags))
        said = self.press("t", "the time", lambda line: line.startswith("Tijd: "))
        if not any(re.fullmatch(r"Tijd: \d+ seconden?\.", line) for line in said):
            raise Failure("T told %r" % said)
        self.checked.add("counters")

    def pause(self):
        said = self.press("p", "the pause", lambda line: line.startswith("Pauze"))
        if "Pauze. P speelt verder." not in said:
            raise Failure("the pause was told as %r" % said)
        said = self.press("Left", "an arrow in the pause", lambda line: line.startswith("Pauze"))
        said = self.press("p", "the pause's end", lambda line: line.startswith("Verder"))
        self.checked.add("pause")

    def states(self):
        """What the solver needs: every cell's state, unheard ones covered."""
        return [None] + [self.state.get(k, "blanco") for k in range(1, CELLS + 1)]

    def learn(self):
        """Surveys until every opened cell is known with its neighbours:
        around an empty cell everything has opened, and an opened number
        needs its neighbour list."""
        while True:
            todo = [k for k, shows in self.state.items()
                    if shows == "open, geen mijnen ernaast" and k not in self.surveyed]
            todo += [k for k, shows in self.state.items()
                     if shows.startswith("open") and k not in self.around]
            if not todo:
                return
            nearest = todo[0]
            if self.focus in self.place:
                here = self.place[self.focus]
                nearest = min(todo, key=lambda c: sum(
                    abs(a - b) for a, b in zip(self.place.get(c, here), here)))
            if self.state[nearest] == "open, geen mijnen ernaast":
                self.survey(nearest)
            else:
                self.go_to(nearest)

    def play(self):
        # The mode from the menu. A menu that closes before its letter
        # arrives (the keyboard's grab on a bare X server) is opened again.
        for attempt in range(3):
            try:
                said = self.press("alt+s z", "the new game without guessing", lambda line: (
                    line.startswith("Nieuw spel zonder gokken. Vakje ")), timeout=10)
                break
            except Failure:
                if attempt == 2:
                    raise
        self.checked.add("new game")
        cells = [cell_said(line.split(". ", 1)[1]) for line in said
                 if line.startswith("Nieuw spel zonder gokken. Vakje ")]
        self.focus = cells[-1][0]
        # Home finds the focus there already, and says so.
        said = self.press("Home", "the corner cell", lambda line: line.startswith("Vakje "))
        if not any(cell_said(line) and cell_said(line)[0] == self.focus for line in said):
            raise Failure("Home on cell %d told %r" % (self.focus, said))
        # The focus cell's place and neighbours, once moved off it and back.
        self.open(self.focus)
        self.counters()
        self.pause()
        while True:
            self.learn()
            safe, mined = certain_cells(self.states(), self.around)
            for cell in sorted(mined):
                if self.state.get(cell, "blanco") == "blanco":
                    self.flag(cell)
            todo = [c for c in safe if self.state.get(c, "blanco") == "blanco"]
            if not todo:
                raise Failure("no safe cell known to open: %r" % self.state)
            here = self.place.get(self.focus, (1, 1))
            target = min(todo, key=lambda c: sum(abs(a - b) for a, b in zip(
                self.place.get(c, here), here)))
            said = self.open(target)
            if any(line.startswith("Gewonnen") for line in said):
                self.won(said)
                return

    def won(self, said):
        """The end first, then the name prompt; the name, then the list
        with its new first rank."""
        end = [i for i, line in enumerate(said) if re.fullmatch(r"Gewonnen in \d+ seconden?\.", line)]
        if not end:
            raise Failure("the win was told as %r" % said)
        seconds = re.search(r"in (\d+ seconden?)", said[end[0]]).group(1)
        prompt = "Je hebt de 1e tijd. Je kunt hier je naam vermelden:"
        if not any(line.startswith(prompt) for line in said):
            more = self.speech.wait("the name prompt", lambda line: line.startswith(prompt))
            self.say("", more)
            said += more
        if any(line.startswith(("Gefeliciteerd", prompt)) for line in said[:end[0]]):
            raise Failure("the prompt was told before the end: %r" % said)
        if sum(1 for line in said if line.startswith("Gefeliciteerd dialog")) != 1:
            raise Failure("the prompt was not told once: %r" % said)
        self.checked.add("end")
        said = self.press("ctrl+a", "the name selected", lambda line: True)
        subprocess.run(["xdotool", "type", "--delay", "30", PLAYER], env=self.env, check=True)
        self.presses += len(PLAYER)
        said = self.speech.wait("the name typed", lambda line: line.strip() == PLAYER[-1])
        self.say("type", said)
        said = self.press("Return", "the best times", lambda line: "Beste tijden" in line)
        more = self.speech.quiet(1.0)
        self.say("", more)
        said += more
        self.rank = "1. %s, %s" % (PLAYER, seconds)
        self.best_times = said


def inner(args):
    """The run itself, as the user it runs as, on its own D-Bus session."""
    work = args.work
    home = os.path.join(work, "home")
    os.makedirs(os.path.join(home, ".config", "speech-dispatcher"), exist_ok=True)
    runtime = os.path.join(work, "run")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    with open(os.path.join(home, ".asoundrc"), "w") as out:
        out.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    with open(os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"), "w") as out:
        out.write('AudioOutputMethod "alsa"\nAddModule "dummy" "sd_dummy" ""\n'
                  'DefaultModule dummy\nLogDir "%s"\n' % work)
    os.environ.pop("AT_SPI_BUS_ADDRESS", None)
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        os.environ.pop(name, None)
    os.environ["LANG"] = "C.UTF-8"
    transcript = []
    procs = Processes()
    log = open(os.path.join(work, "processes.log"), "w")
    try:
        display = start_xvfb(procs, log)
        os.environ["DISPLAY"] = display
        env = dict(os.environ)
        procs.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                    stdout=log, stderr=log)
        wait_for("the accessibility bus", lambda: bus_name_owned("org.a11y.Bus"), 20, step=0.05)
        if other_orca(os.getuid()):
            print("SKIPPED: another Orca of this user runs; Orca starts only once per user")
            return SKIPPED
        debug_log = os.path.join(work, "orca-debug.log")
        prefs = os.path.join(work, "orca-prefs")
        os.makedirs(prefs)
        orca = procs.start(["/usr/bin/python3", "-c", ORCA_LINE_BUFFERED, "--user-prefs", prefs,
                            "--debug-file", debug_log], env=env, stdout=log, stderr=log)
        speech = Speech(debug_log)
        wait_for("Orca to start", lambda: (speech.pump() or orca.poll() is not None or any(
            "Welcome to Orca" in s or "Screen reader on" in s for s in speech.said)), 60)
        if orca.poll() is not None:
            log.flush()
            with open(os.path.join(work, "processes.log"), encoding="utf-8",
                      errors="replace") as said:
                if "Another screen reader process is already running" in said.read():
                    print("SKIPPED: another Orca of this user runs; Orca starts only once per user")
                    return SKIPPED
            raise Failure("Orca ended at its start with %s" % orca.returncode)
        transcript.append("orca: " + " | ".join(speech.take()))

        subprocess.run([args.boards, "--seed", "2007", "--store", os.path.join(work, "zandvonk.cfg")],
                       check=True, stderr=subprocess.DEVNULL)
        program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           LANG="C")
        program = procs.start([args.program], cwd=work, env=program_env, stdout=log, stderr=log)
        started = time.monotonic()
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Zandvonk$"], env=env,
                                capture_output=True, text=True, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
        transcript.append("start: " + " | ".join(speech.wait(
            "the first cell", lambda line: " buren: " in line, 30)))

        player = Player(speech, env, transcript)
        player.play()
        transcript.append("%d toetsen tot de winst, %.1f s" % (player.presses,
                                                              time.monotonic() - started))
        missing = {"new game", "open", "cascade", "flag", "neighbours", "counters", "pause",
                   "end"} - player.checked
        if missing:
            raise Failure("not heard: %s" % ", ".join(sorted(missing)))
        rank = [line for line in player.best_times if line.endswith(player.rank + ", nieuw selected.")]
        if not rank:
            raise Failure("the best times were read as %r, without %r" % (player.best_times,
                                                                           player.rank))
        player.press("Return", "the list closed", lambda line: True)
        # With no window manager a closed window hands the keyboard back to
        # no one; the main window takes it again as a window manager would.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
        speech.quiet(0.5)
        player.press("F1", "the help", lambda line: "tab list" in line)
        # The page is the Tab stop after its tab, read line by line.
        said = player.press("Tab", "the help page", lambda line: "document" in line)
        if not any(HELP_FIRST_LINE in line for line in said):
            raise Failure("the help page was read as %r" % said)
        player.press("Down", "the help's second line", lambda line: line == HELP_SECOND_LINE)
        player.key("Escape")
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
        speech.quiet(0.5)
        # The menu speaks its items with their shortcuts.
        for attempt in range(3):
            try:
                said = player.press("alt+s", "the game menu", lambda line: line.startswith("Nieuw"),
                                    timeout=10)
                break
            except Failure:
                # Closed before it was read (see the mode switch): again.
                if attempt == 2:
                    raise
                player.key("Escape")
                subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
                speech.quiet(0.5)
        if not any(line.startswith("Nieuw") and "F2" in line for line in said):
            raise Failure("the menu item was read as %r, without F2" % said)
        player.key("Escape")
        player.key("Escape")
        speech.quiet(0.5)
        player.key("alt+s a")
        try:
            program.wait(timeout=20)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not close from its menu")
        return 0
    except Failure:
        log.flush()
        with open(os.path.join(work, "processes.log"), encoding="utf-8", errors="replace") as said:
            sys.stderr.write("processes.log:\n" + "".join(said.readlines()[-30:]))
        raise
    finally:
        procs.stop_all()
        with open(os.path.join(work, "transcript.txt"), "w", encoding="utf-8") as out:
            out.write("\n".join(transcript) + "\n")


def outer(args):
    """Starts the run on a D-Bus session of its own, as a user of its own when
    it can, and hands back its transcript."""
    for needed in ("orca", "speech-dispatcher", "dbus-run-session", "Xvfb", "xdotool"):
        if shutil.which(needed) is None:
            print("SKIPPED: %s is not installed" % needed)
            return SKIPPED
    uid = None
    if os.getuid() == 0:
        uid = free_uid()
        if uid is None:
            print("SKIPPED: no account free to give Orca a user of its own")
            return SKIPPED
    elif other_orca(os.getuid()):
        print("SKIPPED: another Orca of this user runs; Orca starts only once per user")
        return SKIPPED
    work = tempfile.mkdtemp(prefix="zandvonk-orca-")
    os.makedirs(os.path.join(work, "run"), mode=0o700)
    script, program, boards = os.path.abspath(__file__), args.program, args.boards
    if uid is not None:
        # The tree may lie in a folder the other user cannot enter (a clone in
        # a private temporary folder): the run takes copies of its own.
        script, program, boards = own_copies(work, uid, [script, program, boards])
    command = ["dbus-run-session", "--", "/usr/bin/python3", script, "--inner",
               "--work", work, "--program", program, "--boards", boards]
    if uid is not None:
        for path in (work, os.path.join(work, "run")):
            os.chown(path, uid, uid)
        command = ["setpriv", "--reuid=%d" % uid, "--regid=%d" % uid, "--clear-groups",
                   "--"] + command
    # The bus's own services (dconf) take their home from the bus.
    home = os.path.join(work, "home")
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=os.path.join(work, "run"),
               XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"))
    run = subprocess.Popen(command, start_new_session=True, env=env)

    def stop(signum, frame):
        raise Failure("stopped by signal %d" % signum)

    signal.signal(signal.SIGTERM, stop)
    try:
        try:
            code = run.wait(timeout=RUN_SECONDS + 20)
        except subprocess.TimeoutExpired:
            print("FAILED: the run did not end in time", file=sys.stderr)
            code = 1
        return code
    finally:
        if run.poll() is None:
            try:
                os.killpg(run.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            run.wait()
        transcript = os.path.join(work, "transcript.txt")
        if os.path.exists(transcript):
            with open(transcript, encoding="utf-8") as said:
                text = said.read()
            sys.stdout.write(text)
            if args.transcript:
                with open(args.transcript, "w", encoding="utf-8") as out:
                    out.write(text)
        if args.keep:
            print("kept: " + work)
        else:
            shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--boards", required=True)
    parser.add_argument("--transcript")
    parser.add_argument("--inner", action="store_true")
    parser.add_argument("--work")
    parser.add_argument("--keep", action="store_true")
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)
    args.boards = os.path.abspath(args.boards)
    try:
        return inner(args) if args.inner else outer(args)
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
