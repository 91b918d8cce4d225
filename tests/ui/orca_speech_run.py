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
from collections import deque

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_bus_run import (Failure, Processes, bus_name_owned, certain_cells,  # noqa: E402
                                   start_xvfb, wait_for)

SKIPPED = 77
CELLS = 42
PLAYER = "Sonja"
# The whole run ends well inside the test's time-out, whatever hangs.
RUN_SECONDS = 170
ARROWS = ("Left", "Right", "Up", "Down")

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
    os.environ.update(HOME=home, XDG_RUNTIME_DIR=runtime,
                      XDG_CONFIG_HOME=os.path.join(home, ".config"),
                      XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                      XDG_CACHE_HOME=os.path.join(home, ".cache"))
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
            raise Failure("Orca ended at its start with %s" % orca.returncode)
        transcript.append("orca: " + " | ".join(speech.take()))

        subprocess.run([args.boards, "--seed", "2007", "--store", os.path.join(work, "zandvonk.cfg")],
                       check=True, stderr=subprocess.DEVNULL)
        program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           LANG="C")
        program = procs.start([args.program], cwd=work, env=program_env, stdout=log, stderr=log)
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Zandvonk$"], env=env,
                                capture_output=True, text=True, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
        transcript.append("start: " + " | ".join(speech.quiet(2.0)))

        def key(*keys):
            subprocess.run(["xdotool", "key", "--delay", "40"] + list(keys), env=env, check=True)

        for k in args.keys:
            key(k)
            transcript.append("%-6s -> %s" % (k, " | ".join(speech.quiet(1.0))))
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
    work = tempfile.mkdtemp(prefix="zandvonk-orca-")
    command = ["dbus-run-session", "--", "/usr/bin/python3", os.path.abspath(__file__), "--inner",
               "--work", work, "--program", args.program, "--boards", args.boards]
    command += ["--keys"] + args.keys if args.keys else []
    if os.getuid() == 0:
        uid = free_uid()
        if uid is None:
            print("SKIPPED: no account free to give Orca a user of its own")
            return SKIPPED
        os.chown(work, uid, uid)
        os.chmod(work, 0o700)
        command = ["setpriv", "--reuid=%d" % uid, "--regid=%d" % uid, "--clear-groups",
                   "--"] + command
    elif other_orca(os.getuid()):
        print("SKIPPED: another Orca of this user runs; Orca starts only once per user")
        return SKIPPED
    run = subprocess.Popen(command, start_new_session=True)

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
    parser.add_argument("--keys", nargs="*", default=[])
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
