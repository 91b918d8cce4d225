#!/usr/bin/python3
"""The browser version in a real headless Chromium, from a local server.

    browser_test.py SITE NATIVE_BUILD [unittest arguments]

SITE is the built page (build-web/), NATIVE_BUILD the desktop build tree with
zandvonk-boards and zandvonk-render, whose boards and pictures the page must
give bit for bit. Each test has a browser and a profile of its own; nothing
is fetched from anywhere but the local server.
"""
import base64
import functools
import http.server
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zlib

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.mouse_button import MouseButton
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITE = ""
NATIVE = ""
ImageWidth, ImageHeight = 589, 433
CellCount = 42
Wait = 180  # seconds; generous, for a busy machine


def find_program(setting, *names):
    if os.environ.get(setting):
        return os.environ[setting]
    for name in names:
        path = shutil.which(name)
        if path:
            return path
    raise unittest.SkipTest("no " + names[0])


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


class Server:
    """The site on a free local port, for the length of one test."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()
        self.url = "http://127.0.0.1:%d/index.html" % self.httpd.server_address[1]

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def start_browser(profile, language="nl", scale=None, size=(1000, 800)):
    options = webdriver.ChromeOptions()
    for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--user-data-dir=" + profile, "--lang=" + language,
                 "--window-size=%d,%d" % size]:
        options.add_argument(flag)
    if scale is not None:
        options.add_argument("--force-device-scale-factor=%s" % scale)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    options.binary_location = find_program("ZANDVONK_CHROMIUM", "chromium", "chromium-browser")
    service = Service(find_program("ZANDVONK_CHROMEDRIVER", "chromedriver"))
    return webdriver.Chrome(service=service, options=options)


def read_png(path):
    """The RGB bytes of an 8-bit RGB or RGBA PNG, row by row."""
    with open(path, "rb") as file:
        data = file.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    width, height, depth, colour = header[:4]
    assert depth == 8 and colour in (2, 6), header
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    out = bytearray()
    for line in rows:
        for x in range(width):
            out += line[x * channels:x * channels + 3]
    return width, height, bytes(out)


def fnv1a(data):
    value = 0xCBF29CE484222325
    for byte in data:
        value = ((value ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % value


class PageTest(unittest.TestCase):
    """One browser with a fresh profile on the site, per test."""

    language = "nl"
    scale = None
    size = (1000, 800)

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="zandvonk-web-")
        self.server = Server(SITE)
        self.driver = start_browser(os.path.join(self.work, "profile"), self.language, self.scale, self.size)
        self.driver.set_script_timeout(Wait)

    def tearDown(self):
        self.driver.quit()
        self.server.close()
        shutil.rmtree(self.work, ignore_errors=True)

    # ---- The page.

    def open_page(self):
        self.driver.get(self.server.url)
        self.wait_ready()

    def wait_ready(self):
        WebDriverWait(self.driver, Wait).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))

    def call(self, name, *args):
        return self.driver.execute_script("return zandvonk.call(arguments[0], ...arguments[1])", name, list(args))

    def act(self, name, *args):
        self.driver.execute_script("zandvonk.act(arguments[0], ...arguments[1])", name, list(args))

    def flags(self):
        return self.call("zv_flags")

    def saved(self):
        self.driver.execute_async_script("zandvonk.saved().then(arguments[arguments.length - 1])")

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def alt(self, letter):
        ActionChains(self.driver).key_down(Keys.ALT).send_keys(letter).key_up(Keys.ALT).perform()

    def wait_for(self, condition, message):
        try:
            WebDriverWait(self.driver, Wait).until(lambda d: condition())
        except TimeoutException:
            self.fail(message)

    def dialog_text(self):
        return self.driver.execute_script("return document.getElementById('dialog').open ? document.getElementById('dialog').innerText : null")

    def close_dialog(self):
        self.driver.execute_script("document.getElementById('dialog').close('ok')")

    def mined(self):
        return {c for c in range(1, CellCount + 1) if self.call("zv_mined", c)}

    def cell_state(self, cell):
        return self.call("zv_cell", cell) & 0xFF

    def neighbours(self):
        return self.driver.execute_script(
            "const n = {}; for (let a = 1; a <= 42; ++a) { n[a] = []; "
            "for (let b = 1; b <= 42; ++b) if (zandvonk.call('zv_neighbours', a, b)) n[a].push(b); } return n;")

    def win_by_calls(self):
        """Every safe cell opened, by the screen reader's action."""
        for cell in sorted(set(range(1, CellCount + 1)) - self.mined()):
            if self.cell_state(cell) == 0:
                self.act("zv_cell_action", cell, 0)
        self.assertTrue(self.flags() & 4)

    def switch_without_guessing_by_keys(self):
        self.alt("s")
        self.keys("z")
        self.wait_for(lambda: self.flags() & 8 and self.call("zv_number", 3) == 1 and not self.flags() & 2,
                      "no game without guessing after Alt+S, Z")

    def win_and_name(self, name):
        self.wait_for(lambda: self.dialog_text() is not None, "no name prompt after the win")
        self.assertIn("Gefeliciteerd", self.dialog_text())
        field = self.driver.find_element(By.ID, "name")
        field.send_keys(name, Keys.ENTER)
        self.wait_for(lambda: (self.dialog_text() or "").find(name) >= 0, "the best times do not show the name")
        text = self.dialog_text()
        self.close_dialog()
        self.saved()
        return text

    def check_kept(self, name, seconds, column):
        """After a reload: the time under its name, and the won game counted."""
        self.driver.refresh()
        self.wait_ready()
        self.alt("s")
        self.keys("t")
        self.wait_for(lambda: self.dialog_text() is not None, "no best-times list from Alt+S, T")
        rows = self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#dialog tr')).map(r => r.innerText)")
        self.assertTrue(any(name in row and ("%d sec." % seconds) in row for row in rows), rows)
        self.close_dialog()
        self.alt("s")
        self.keys("s")
        self.wait_for(lambda: self.driver.execute_script("return document.getElementById('statistics') !== null"),
                      "no statistics from Alt+S, S")
        cells = self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#statistics td.number')).map(c => c.getAttribute('aria-label'))")
        self.assertIn("Gespeeld, %s: 1" % column, cells)
        self.assertIn("Gewonnen, %s: 1" % column, cells)
        self.close_dialog()


    def cell_points(self):
        """A viewport point well inside each cell, from the page's own lookup."""
        return self.driver.execute_script("""
            const sums = {};
            for (let y = 0; y < 433; y += 2) for (let x = 0; x < 589; x += 2) {
              const c = zandvonk.call('zv_cell_at', x, y);
              if (c === 0) continue;
              const s = sums[c] || (sums[c] = [0, 0, 0, []]);
              s[0] += x; s[1] += y; s[2] += 1; s[3].push([x, y]);
            }
            const box = document.getElementById('image').getBoundingClientRect();
            const out = {};
            for (const c in sums) {
              const s = sums[c];
              let best = s[3][0], far = -1;
              const cx = s[0] / s[2], cy = s[1] / s[2];
              for (const [x, y] of s[3]) {
                // Nearest the cell's middle, of the pixels that are the cell's.
                const d = -Math.hypot(x - cx, y - cy);
                if (d > far || far === -1) { far = d; best = [x, y]; }
              }
              out[c] = [box.left + best[0] + 0.5, box.top + best[1] + 0.5];
            }
            return out;""")

    def load_files(self, *paths):
        field = self.driver.find_element(By.ID, "load-files")
        self.driver.execute_script("arguments[0].hidden = false", field)
        field.send_keys("\n".join(paths))
        # The page reloads with the files.
        self.wait_for(lambda: self.driver.execute_script(
            "return document.documentElement.dataset.ready === '1' && performance.getEntriesByType('navigation')[0].type === 'reload'"),
            "the page did not reload with the files")

    def canvas_rgb(self):
        data = self.driver.execute_script("""
            const c = document.getElementById('image');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = ''; for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
            return [c.width, c.height, btoa(s)];""")
        return data[0], data[1], base64.b64decode(data[2])

    def native_picture(self, store, options):
        out = os.path.join(self.work, "native.png")
        subprocess.run([os.path.join(NATIVE, "zandvonk-render"), "--store", store, "--slot", "1", "--out", out]
                       + options, check=True, capture_output=True,
                       env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
        return read_png(out)
class Play(PageTest):
    def test_won_by_keys_is_kept_over_a_reload(self):
        self.open_page()
        self.switch_without_guessing_by_keys()
        mines = self.mined()
        moves = self.driver.execute_script(
            "const p = zandvonk.call('zv_focus_moves') >> 2; return Array.from(zandvonk.module.HEAP32.subarray(p, p + 168))")
        arrows = [Keys.ARROW_LEFT, Keys.ARROW_RIGHT, Keys.ARROW_UP, Keys.ARROW_DOWN]
        self.keys(Keys.HOME)
        while not self.flags() & 2:
            here = self.call("zv_number", 2)
            # The nearest covered safe cell over the arrows' moves.
            seen, queue = {here: []}, [here]
            target = None
            while queue and target is None:
                cell = queue.pop(0)
                if cell not in mines and self.cell_state(cell) == 0:
                    target = cell
                    break
                for a in range(4):
                    nxt = moves[(cell - 1) * 4 + a]
                    if nxt not in seen:
                        seen[nxt] = seen[cell] + [arrows[a]]
                        queue.append(nxt)
            self.assertIsNotNone(target, "no safe cell left to reach")
            if seen[target]:
                self.keys(*seen[target])
            self.assertEqual(self.call("zv_number", 2), target)
            self.keys(Keys.SPACE)
            self.assertNotEqual(self.cell_state(target), 0)
        self.assertTrue(self.flags() & 4, "the game was lost")
        seconds = self.call("zv_number", 1)
        self.win_and_name("Toetsen")
        self.check_kept("Toetsen", seconds, "Zonder gokken")

    def test_won_by_pointer_with_both_buttons_is_kept(self):
        self.open_page()
        # The menu by mouse: Spel, then Zonder gokken.
        self.driver.find_element(By.CSS_SELECTOR, "#menubar button.menu").click()
        self.driver.find_element(By.CSS_SELECTOR, "[data-item='noguess']").click()
        self.wait_for(lambda: self.call("zv_number", 3) == 1 and not self.flags() & 2, "no game without guessing")
        mines = self.mined()
        around = {int(k): v for k, v in self.neighbours().items()}
        points = self.cell_points()
        used = {"left": 0, "right": 0, "both": 0}
        while not self.flags() & 2:
            opened = {c for c in range(1, CellCount + 1) if self.cell_state(c) == 1}
            flagged = {c for c in range(1, CellCount + 1) if self.cell_state(c) == 2}
            if not opened:
                self.click(points, min(set(range(1, CellCount + 1)) - mines), MouseButton.LEFT)
                used["left"] += 1
                continue
            # A mine beside an opened cell gets its flag.
            to_flag = [m for m in mines - flagged if any(n in opened for n in around[m])]
            if to_flag:
                self.click(points, to_flag[0], MouseButton.RIGHT)
                used["right"] += 1
                continue
            # An opened number whose mines all have flags opens around it.
            chord = [c for c in opened if any(n not in mines and self.cell_state(n) == 0 for n in around[c])
                     and all(n in flagged for n in around[c] if n in mines)]
            if chord:
                self.chord(points, chord[0])
                used["both"] += 1
                continue
            self.click(points, min(c for c in range(1, CellCount + 1) if c not in mines and self.cell_state(c) == 0),
                       MouseButton.LEFT)
            used["left"] += 1
        self.assertTrue(self.flags() & 4, "the game was lost: %s" % used)
        self.assertGreater(used["right"], 0)
        self.assertGreater(used["both"], 0, used)
        seconds = self.call("zv_number", 1)
        self.win_and_name("Muis")
        self.check_kept("Muis", seconds, "Zonder gokken")

    def click(self, points, cell, button):
        x, y = points[str(cell)]
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y))
        actions.pointer_action.pointer_down(button)
        actions.pointer_action.pointer_up(button)
        actions.perform()

    def chord(self, points, cell):
        x, y = points[str(cell)]
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y))
        actions.pointer_action.pointer_down(MouseButton.LEFT)
        actions.pointer_action.pointer_down(MouseButton.RIGHT)
        actions.pointer_action.pointer_up(MouseButton.LEFT)
        actions.pointer_action.pointer_up(MouseButton.RIGHT)
        actions.perform()


class TwoTabs(PageTest):
    def test_two_tabs_saving_at_once_lose_no_time(self):
        self.open_page()
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.open_page()
        second = self.driver.current_window_handle
        # Each save waits between reading the file and writing it, so the
        # second tab's save starts while the first one's is under way.
        for handle in (first, second):
            self.driver.switch_to.window(handle)
            self.driver.execute_script("window.zandvonkSavePause = 1500")
        for handle, name in ((first, "Eerste"), (second, "Tweede")):
            self.driver.switch_to.window(handle)
            if handle == first:
                # Its tab went out of sight behind the second: the game paused.
                self.assertTrue(self.flags() & 1, "a hidden tab's game runs on")
            self.act("zv_pause", 0)
            self.win_by_calls()
            self.wait_for(lambda: self.dialog_text() is not None, "no name prompt")
            self.driver.find_element(By.ID, "name").send_keys(name, Keys.ENTER)
            self.close_dialog()
        for handle in (first, second):
            self.driver.switch_to.window(handle)
            self.saved()
        self.driver.refresh()
        self.wait_ready()
        names = [self.driver.execute_script("return zandvonk.callString('zv_score_name', 0, arguments[0])", r)
                 for r in (1, 2, 3)]
        self.assertIn("Eerste", names)
        self.assertIn("Tweede", names)
        self.assertEqual(self.call("zv_statistic", 0, 0), 2)
        self.assertEqual(self.call("zv_statistic", 0, 1), 2)

    def test_a_time_under_the_default_name_stays_beside_another_tabs(self):
        self.open_page()
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.open_page()
        second = self.driver.current_window_handle
        # The second tab read the files before the first saved its time.
        for handle in (first, second):
            self.driver.switch_to.window(handle)
            self.act("zv_pause", 0)
            self.win_by_calls()
            self.wait_for(lambda: self.dialog_text() is not None, "no name prompt")
            self.close_dialog()
            self.saved()
        self.driver.refresh()
        self.wait_ready()
        seconds = [self.call("zv_score_seconds", 0, r) for r in range(1, 11)]
        self.assertEqual(sum(1 for s in seconds if s < 999), 2, seconds)


class Storage(PageTest):
    def break_storage(self, script):
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": script})

    def test_refused_storage_is_told_and_the_game_goes_on(self):
        self.break_storage("indexedDB.open = () => { throw new DOMException('refused', 'SecurityError'); };")
        self.open_page()
        notice = self.driver.find_element(By.ID, "notice")
        self.assertTrue(notice.is_displayed())
        self.assertIn("niet toe iets te bewaren", notice.text)
        self.win_by_calls()
        self.wait_for(lambda: self.dialog_text() is not None, "no name prompt without storage")

    def test_full_storage_is_told_and_the_game_goes_on(self):
        self.break_storage("IDBObjectStore.prototype.put = function () {"
                           " throw new DOMException('full', 'QuotaExceededError'); };")
        self.open_page()
        self.win_by_calls()
        self.wait_for(lambda: self.dialog_text() is not None, "no name prompt")
        self.close_dialog()
        self.saved()
        self.assertIn("opslag van de browser is vol", self.driver.find_element(By.ID, "notice").text)
        self.act("zv_new_game", 0)
        self.assertFalse(self.flags() & 2)

    def test_the_mode_is_saved_when_the_tab_is_hidden(self):
        self.open_page()
        self.switch_without_guessing_by_keys()
        page = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.driver.switch_to.window(page)
        self.saved()
        self.driver.refresh()
        self.wait_ready()
        self.assertTrue(self.flags() & 8, "the mode chosen was lost")
        self.assertEqual(self.call("zv_number", 3), 1)

    def test_files_load_back_from_the_desktops_tools(self):
        store = os.path.join(self.work, "zandvonk.cfg")
        subprocess.run([os.path.join(NATIVE, "zandvonk-boards"), "--seed", "4242", "--store", store],
                       check=True, capture_output=True)
        self.open_page()
        self.load_files(store)
        # The game on screen is slot 1 of the loaded file.
        with open(store, "rb") as file:
            data = file.read()
        picture = self.canvas_rgb()
        native = self.native_picture(store, [])
        self.assertEqual(picture, native)
        downloaded = self.driver.execute_script(
            "return btoa(String.fromCharCode(...zandvonk.module.FS.readFile('/zandvonk/zandvonk.cfg').subarray(0, 64)))")
        self.assertEqual(base64.b64decode(downloaded)[:32], data[:32])


class Pictures(PageTest):
    """The canvas against the desktop's window image of the same state."""

    def setUp(self):
        super().setUp()
        self.store = os.path.join(self.work, "zandvonk.cfg")
        subprocess.run([os.path.join(NATIVE, "zandvonk-boards"), "--seed", "977", "--store", self.store],
                       check=True, capture_output=True)

    States = [
        ("covered", [], (0, 1, 0, 0)),
        ("all opened", ["--open", "all", "--mines-seed", "5", "--clock", "123"], (1, 5, 123, 0)),
        ("won", ["--open", "won", "--mines-seed", "8", "--clock", "47"], (2, 8, 47, 0)),
        ("lost, every kind of cell", ["--open", "lost", "--mines-seed", "6", "--clock", "12"], (3, 6, 12, 0)),
        ("focus rings", ["--focus", "sample", "--mines-seed", "3", "--clock", "999"], (0, 3, 999, 1)),
    ]

    def test_canvas_is_the_desktops_window_image(self):
        self.open_page()
        self.load_files(self.store)
        for name, options, sample in self.States:
            with self.subTest(state=name):
                self.act("zv_draw_sample", *sample)
                self.assertEqual(self.canvas_rgb(), self.native_picture(self.store, options))

    def test_game_picture_is_the_desktops_at_the_start(self):
        self.open_page()
        self.load_files(self.store)
        self.assertEqual(self.canvas_rgb(), self.native_picture(self.store, []))

    def test_boards_are_the_desktops(self):
        self.open_page()
        out = os.path.join(self.work, "boards.bin")
        subprocess.run([os.path.join(NATIVE, "zandvonk-boards"), "--seed", "12345", "--count", "200", "--out", out],
                       check=True, capture_output=True)
        with open(out, "rb") as file:
            expected = fnv1a(file.read())
        self.assertEqual(self.driver.execute_script("return zandvonk.callString('zv_boards_hash', 12345, 200)"),
                         expected)


class PicturesAtTwice(Pictures):
    scale = 2

    def test_canvas_is_the_desktops_window_image(self):
        # Every image pixel a sharp 2 x 2 block.
        self.open_page()
        self.load_files(self.store)
        for name, options, sample in self.States[1:4]:
            with self.subTest(state=name):
                self.act("zv_draw_sample", *sample)
                width, height, rgb = self.canvas_rgb()
                self.assertEqual((width, height), (2 * ImageWidth, 2 * ImageHeight))
                _, _, native = self.native_picture(self.store, options)
                expected = bytearray()
                for y in range(height):
                    row = native[(y // 2) * ImageWidth * 3:(y // 2 + 1) * ImageWidth * 3]
                    for x in range(width):
                        expected += row[(x // 2) * 3:(x // 2) * 3 + 3]
                self.assertTrue(rgb == bytes(expected), "the 2x canvas is not the image in 2 x 2 blocks")

    test_game_picture_is_the_desktops_at_the_start = None
    test_boards_are_the_desktops = None


class Accessibility(PageTest):
    def test_the_tree_has_the_42_cells_in_order_with_their_names(self):
        self.open_page()
        self.driver.execute_cdp_cmd("Accessibility.enable", {})
        cells = self.cells_in_tree()
        self.assertEqual([number for number, _, _, _ in cells], list(range(1, CellCount + 1)))
        for number, name, description, _ in cells:
            self.assertEqual(name, "Vakje %d: blanco" % number)
            self.assertRegex(description, r"^(links|midden|rechts)( (onder|boven))?; buren: \d+(, \d+)*$")
        # Home puts the focus on the start cell; Space opens it, and its
        # name says what it shows now, the live region how much opened.
        # As a screen reader moves its focus to a cell.
        self.driver.execute_script("document.querySelector('#field [role=button]').focus()")
        self.keys(Keys.HOME)
        start = self.call("zv_number", 2)
        self.keys(Keys.SPACE)
        cells = self.cells_in_tree()
        self.assertTrue(cells[start - 1][1].startswith("Vakje %d: open" % start), cells[start - 1])
        self.assertTrue(cells[start - 1][3], "the focus cell is not focused")
        news = self.driver.find_element(By.ID, "news").get_attribute("textContent")
        self.assertRegex(news, r"vakjes? geopend")
        tree = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        names = [n.get("name", {}).get("value", "") for n in tree]
        self.assertIn("Mijnen over: 10", names)
        self.assertIn("Spel", names)

    def cells_in_tree(self):
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        found = []
        for node in nodes:
            name = node.get("name", {}).get("value", "")
            if node.get("role", {}).get("value") == "button" and name.startswith("Vakje "):
                properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
                description = node.get("description", {}).get("value", "")
                found.append((int(name.split()[1].rstrip(":")), name, description, bool(properties.get("focused"))))
        return found


class PlayerHelp(PageTest):
    size = (1400, 1100)  # room for the window at 200 %

    def field_box(self):
        """The smallest box around every pixel of the field's cells."""
        return self.driver.execute_script("""
            let box = [589, 433, -1, -1];
            for (let y = 0; y < 433; ++y) for (let x = 0; x < 589; ++x) {
              if (zandvonk.call('zv_cell_at', x, y) === 0) continue;
              box = [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y)];
            }
            return box;""")

    def changed_pixels(self, before, after):
        width, _, old = before
        new = after[2]
        return [(i // 3 % width, i // 3 // width) for i in range(0, len(old), 3) if old[i:i + 3] != new[i:i + 3]]

    def cell_label(self, cell):
        return self.driver.execute_script(
            "return document.querySelectorAll('#field [role=button]')[arguments[0] - 1].getAttribute('aria-label')", cell)

    def test_odds_show_on_the_field_and_in_the_names_and_go_again(self):
        self.open_page()
        # Before the first move: the clock stands still, so only the odds
        # can change the picture.
        plain = self.canvas_rgb()
        self.keys("k")
        self.wait_for(lambda: self.canvas_rgb() != plain, "K drew no odds")
        changed = self.changed_pixels(plain, self.canvas_rgb())
        left, top, right, bottom = self.field_box()
        outside = [p for p in changed if not (left <= p[0] <= right and top <= p[1] <= bottom)]
        self.assertEqual(outside, [])
        self.assertRegex(self.cell_label(5), r"^Vakje 5: blanco, \d+ % kans op een mijn$")
        self.keys("k")
        self.wait_for(lambda: self.canvas_rgb() == plain, "a second K left pixels changed")
        self.assertEqual(self.cell_label(5), "Vakje 5: blanco")

    def test_the_hint_moves_the_focus_to_the_cell_its_line_names(self):
        self.open_page()
        self.driver.execute_script("document.querySelector('#field [role=button]').focus()")
        self.keys(Keys.HOME)
        self.keys(Keys.SPACE)
        self.keys("h")
        line = self.driver.find_element(By.ID, "hint-line").get_attribute("textContent")
        self.assertRegex(line, r"^(Vakje \d+ is zeker veilig|Geen vakje is zeker; vakje \d+)")
        named = int(re.search(r"akje (\d+)", line).group(1))
        self.assertEqual(self.call("zv_number", 2), named)
        self.assertNotEqual(self.cell_state(named), 1)
        news = self.driver.find_element(By.ID, "news").get_attribute("textContent")
        self.assertIn(line, news)

    def test_the_same_board_after_a_loss_has_the_same_mines(self):
        self.open_page()
        mines = self.mined()
        self.assertEqual(len(mines), 10)
        self.act("zv_cell_action", min(mines), 0)
        self.assertEqual(self.flags() & 6, 2)
        line = self.driver.find_element(By.ID, "hint-line").get_attribute("textContent")
        self.assertEqual(line, "Spel, Terugblik laat zien welke zetten een gok waren.")
        self.alt("s")
        self.keys("b")
        self.wait_for(lambda: self.dialog_text() is not None, "no look back from Alt+S, B")
        self.assertIn("daar lag een mijn", self.dialog_text())
        self.assertIn("zonder gokken te winnen.", self.dialog_text())
        self.close_dialog()
        self.alt("s")
        self.keys("o")
        self.wait_for(lambda: not self.flags() & 2, "Alt+S, O started no game")
        self.assertEqual(self.mined(), mines)
        self.assertTrue(all(self.cell_state(c) == 0 for c in range(1, CellCount + 1)))

    def test_at_200_percent_the_canvas_doubles_and_a_click_opens_its_cell(self):
        self.open_page()
        left = self.driver.execute_script("return document.getElementById('image').getBoundingClientRect().left")
        cell = min(set(range(1, CellCount + 1)) - self.mined())
        x, y = self.cell_points()[str(cell)]
        image_x = x - left - 0.5
        top = self.driver.execute_script("return document.getElementById('image').getBoundingClientRect().top")
        image_y = y - top - 0.5
        self.alt("b")
        self.driver.find_element(By.CSS_SELECTOR, "[data-item=size200]").click()
        box = self.driver.execute_script(
            "const b = document.getElementById('image').getBoundingClientRect(); return [b.left, b.top, b.width, b.height]")
        self.assertEqual(box[2:], [2 * 589, 2 * 433])
        self.assertEqual(self.driver.execute_script("return localStorage.getItem('zandvonk-size')"), "200")
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(box[0] + (image_x + 0.5) * 2), int(box[1] + (image_y + 0.5) * 2))
        actions.pointer_action.pointer_down(MouseButton.LEFT)
        actions.pointer_action.pointer_up(MouseButton.LEFT)
        actions.perform()
        self.wait_for(lambda: self.cell_state(cell) == 1, "the click at 200 % did not open its cell")
        self.driver.refresh()
        self.wait_ready()
        width = self.driver.execute_script("return document.getElementById('image').getBoundingClientRect().width")
        self.assertEqual(width, 2 * 589)


class Touch(PageTest):
    def touch(self, points, cell, hold=0.0):
        x, y = points[str(cell)]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        if hold:
            time.sleep(hold)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def test_tap_opens_long_press_marks_tap_on_a_number_opens_around(self):
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        self.open_page()
        mines = self.mined()
        around = {int(k): v for k, v in self.neighbours().items()}
        points = self.cell_points()
        # A safe cell with mines and safe cells beside it.
        cell = next(c for c in range(1, CellCount + 1) if c not in mines
                    and any(n in mines for n in around[c]) and any(n not in mines for n in around[c]))
        self.touch(points, cell)
        self.assertEqual(self.cell_state(cell), 1, "a tap did not open")
        for mine in (n for n in around[cell] if n in mines):
            self.touch(points, mine, hold=1.0)
            self.assertEqual(self.cell_state(mine), 2, "a long press did not mark")
        waiting = [n for n in around[cell] if n not in mines and self.cell_state(n) == 0]
        self.touch(points, cell)
        self.assertTrue(all(self.cell_state(n) == 1 for n in waiting), "a tap on the number did not open around")
        self.assertFalse(self.flags() & 2 and not self.flags() & 4, "the game was lost")


class Boards(PageTest):
    def test_the_ring_fills_while_the_page_idles_and_a_new_game_never_waits_for_more_than_one(self):
        self.open_page()
        self.wait_for(lambda: self.call("zv_ready_boards") == 3, "the ring did not fill while the page idled")
        # Four new games at once: three from the ring, the fourth from the
        # one board built for it; then the ring fills again.
        self.driver.execute_script("for (let k = 0; k < 4; ++k) zandvonk.call('zv_new_game', 0);")
        self.assertEqual(self.call("zv_ready_boards"), 0)
        self.assertFalse(self.flags() & 2, "no game after the ring ran dry")
        self.act("zv_new_game", 0)
        self.assertFalse(self.flags() & 2)
        self.wait_for(lambda: self.call("zv_ready_boards") == 3, "the ring did not fill again")


class English(PageTest):
    language = "en-US"

    def test_english_from_the_browsers_languages(self):
        self.open_page()
        menus = [e.get_attribute("aria-label") for e in self.driver.find_elements(By.CSS_SELECTOR, "#menubar button.menu")]
        self.assertEqual(menus, ["Game", "View", "Help"])
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "#field [role='button']").get_attribute("aria-label"),
                         "Cell 1: covered")
        # The access keys are the English ones: Alt+G, then B for the best times.
        self.alt("g")
        self.keys("b")
        self.wait_for(lambda: (self.dialog_text() or "").startswith("Best times"), "no English best times")
        self.close_dialog()
        # The help's pages are the catalogue's English ones.
        self.keys(Keys.F1)
        self.wait_for(lambda: (self.dialog_text() or "").startswith("Zandvonk Help"), "no English help")
        self.assertIn("Some of the cells hide a mine", self.dialog_text())


def main():
    global SITE, NATIVE
    SITE, NATIVE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)


if __name__ == "__main__":
    main()
