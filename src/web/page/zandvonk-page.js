// The browser's shell around the game: the window image on the canvas, the
// menu and the dialogs, the mouse, touch and keys, what a screen reader
// reads, and the three files in the browser's storage. The game itself is
// the desktop's core, compiled to WebAssembly (zandvonk.js); its texts are
// the desktop's catalogue (zandvonk-texts.js, made from translations/).
"use strict";

(function () {
  const ImageWidth = 589;
  const ImageHeight = 433;
  const CellCount = 42;
  // Where the field lies in the window image, and its size (window_layout.h).
  const FieldLeft = 12;
  const FieldTop = 55;
  const FieldWidth = 564;
  const FieldHeight = 365;
  const Folder = "/zandvonk";
  const FileNames = ["zandvonk.cfg", "zandvonk-zondergokken.cfg", "zandvonk-statistieken.cfg"];
  const LockName = "zandvonk-files";
  const LongPress = 500; // ms a finger rests on a cell to mark it
  const TouchSlop = 10; // CSS pixels a tap may wander

  // ---- Texts: the Dutch are the sources, other languages the catalogue's.

  let language = "nl";
  let words = null; // the page's texts in its language (zandvonk-words.js)

  function chooseLanguage() {
    // The first of the browser's languages that the game speaks, as the
    // desktop takes the first of the system's.
    for (const name of navigator.languages || [navigator.language || "nl"]) {
      const code = String(name).toLowerCase().split("-")[0];
      if (code === "nl" || ZandvonkTexts[code]) {
        return code;
      }
    }
    return "nl";
  }

  // The desktop's QCoreApplication::translate: context, Dutch source and
  // the comment that tells equal sources apart.
  function qsTranslate(context, source, comment) {
    if (language === "nl") {
      return source;
    }
    const key = context + "\u0004" + source + (comment ? "\u0004" + comment : "");
    const table = ZandvonkTexts[language];
    return Object.prototype.hasOwnProperty.call(table, key) ? table[key] : source;
  }

  // QString::arg over %1, %2, ...
  function arg(text, ...values) {
    return text.replace(/%(\d)/g, (whole, n) => (n - 1 < values.length ? String(values[n - 1]) : whole));
  }

  // "&Spel": the letter after & is the access key.
  function accessKeyOf(text) {
    const at = text.indexOf("&");
    return at >= 0 && at + 1 < text.length ? text[at + 1].toLowerCase() : "";
  }

  function labelWithKey(element, text) {
    element.textContent = "";
    const at = text.indexOf("&");
    if (at < 0) {
      element.append(text);
      return;
    }
    const key = document.createElement("u");
    key.textContent = text[at + 1];
    element.append(text.slice(0, at), key, text.slice(at + 2));
  }

  function plain(text) {
    return text.replace("&", "");
  }

  // ---- The module's calls.

  let Module = null;
  let shown = false; // the first field is on the canvas

  function call(name, ...args) {
    return Module["_" + name](...args);
  }

  function callString(name, ...args) {
    const pointer = call(name, ...args);
    return pointer === 0 ? null : Module.UTF8ToString(pointer);
  }

  function withString(text, use) {
    return Module.ccall(use, null, ["string"], [text]);
  }

  // Everything the player does goes through here: the game's call, then
  // what it changed.
  function act(name, ...args) {
    if (Module === null) {
      return;
    }
    call(name, ...args);
    afterCall();
  }

  // ---- The window image on the canvas.

  const canvas = document.getElementById("image");
  const context2d = canvas.getContext("2d", { alpha: false });
  let ratio = 1; // device pixels per image pixel
  let columns = null;
  let rows = null;
  let frame = null;

  // As the desktop's WindowImage: device pixel d shows the image pixel
  // under its centre, so a whole ratio gives sharp k x k blocks and any
  // other ratio is never smoothed.
  function devicePixels(size) {
    return Math.ceil(size * ratio);
  }

  function sourcePixel(device, size) {
    const source = Math.floor((device + 0.5) / ratio);
    if (device >= 0 && device < devicePixels(size)) {
      return Math.min(Math.max(source, 0), size - 1);
    }
    return source;
  }

  // The window's sizes, as on the desktop; the page's own choice, kept in
  // the browser beside the game's files, not in them.
  const OfferedSizes = [100, 150, 200, 300];
  let sizePercent = OfferedSizes.includes(Number(localStorage.getItem("zandvonk-size")))
    ? Number(localStorage.getItem("zandvonk-size"))
    : 100;

  function chooseSize(percent) {
    sizePercent = percent;
    localStorage.setItem("zandvonk-size", String(percent));
    layOut();
    updateMenuMarks(call("zv_flags"));
  }

  function layOut() {
    const dpr = window.devicePixelRatio || 1;
    const room = Math.max(160, document.documentElement.clientWidth);
    const wanted = sizePercent / 100;
    const scale = room >= ImageWidth * wanted ? wanted : room / ImageWidth;
    ratio = dpr * scale;
    const width = devicePixels(ImageWidth);
    const height = devicePixels(ImageHeight);
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = width / dpr + "px";
    canvas.style.height = height / dpr + "px";
    frame = context2d.createImageData(width, height);
    columns = new Int32Array(width);
    for (let d = 0; d < width; ++d) {
      columns[d] = sourcePixel(d, ImageWidth);
    }
    rows = new Int32Array(height);
    for (let d = 0; d < height; ++d) {
      rows[d] = sourcePixel(d, ImageHeight);
    }
    placeCells();
    if (Module !== null) {
      paint();
    }
  }

  function paint() {
    const words = Module.HEAPU32;
    const base = call("zv_image") >> 2;
    const out = new Uint32Array(frame.data.buffer);
    const width = frame.width;
    // The bitmap's words are 0xffRRGGBB; the canvas wants R, G, B, A bytes.
    for (let y = 0; y < frame.height; ++y) {
      const from = base + rows[y] * ImageWidth;
      const to = y * width;
      for (let x = 0; x < width; ++x) {
        const w = words[from + columns[x]];
        out[to + x] = 0xff000000 | ((w & 0xff) << 16) | (w & 0xff00) | ((w >> 16) & 0xff);
      }
    }
    context2d.putImageData(frame, 0, 0);
    if (!shown) {
      shown = true;
      document.documentElement.dataset.shown = String(performance.now());
    }
  }

  // The image pixel under a point of the canvas, outside it for a captured
  // pointer beyond its edge, as the game expects.
  function imagePoint(event) {
    const box = canvas.getBoundingClientRect();
    const perCss = canvas.width / box.width;
    const dx = Math.floor((event.clientX - box.left) * perCss + 1e-9);
    const dy = Math.floor((event.clientY - box.top) * perCss + 1e-9);
    return [sourcePixel(dx, ImageWidth), sourcePixel(dy, ImageHeight)];
  }

  // ---- Mouse and touch.

  let held = 0; // the buttons the game has been told are down
  let touch = null; // the finger on the field: where, since when, its timer

  function mouseEvent(event) {
    const [x, y] = imagePoint(event);
    const now = event.buttons & 7;
    // A second button pressed or released while another is held comes as
    // a move (chorded buttons): the change of the mask tells it.
    let kind = 1;
    if ((now & ~held) !== 0) {
      kind = 0;
    } else if ((held & ~now) !== 0) {
      kind = 2;
    }
    if (event.type === "pointerdown" && kind === 1) {
      kind = 0;
    }
    if (event.type === "pointerup" && kind === 1) {
      kind = 2;
    }
    held = now;
    act("zv_mouse", kind, now, x, y);
  }

  function cellAt(x, y) {
    return call("zv_cell_at", x, y);
  }

  function touchStart(event) {
    const [x, y] = imagePoint(event);
    const cell = cellAt(x, y);
    touch = { x: event.clientX, y: event.clientY, cell: cell, marked: false, timer: 0 };
    if (cell === 0) {
      // The face button and the frame take a finger as a left button.
      act("zv_mouse", 0, 1, x, y);
      return;
    }
    touch.timer = setTimeout(() => {
      touch.marked = true;
      act("zv_cell_action", cell, 1);
    }, LongPress);
  }

  function touchEnd(event, cancelled) {
    if (touch === null) {
      return;
    }
    const finger = touch;
    touch = null;
    clearTimeout(finger.timer);
    const [x, y] = imagePoint(event);
    if (finger.cell === 0) {
      act("zv_mouse", 2, 0, x, y);
      return;
    }
    const moved = Math.hypot(event.clientX - finger.x, event.clientY - finger.y) > TouchSlop;
    if (!cancelled && !finger.marked && !moved) {
      // A tap opens; on an opened number it opens around it.
      act("zv_cell_action", finger.cell, 0);
    }
  }

  canvas.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    canvas.setPointerCapture(event.pointerId);
    closeMenus();
    if (event.pointerType === "touch") {
      touchStart(event);
    } else {
      mouseEvent(event);
    }
  });
  canvas.addEventListener("pointermove", (event) => {
    if (event.pointerType === "touch") {
      if (touch !== null && Math.hypot(event.clientX - touch.x, event.clientY - touch.y) > TouchSlop) {
        clearTimeout(touch.timer);
      }
      return;
    }
    // As the desktop's window image, which follows the mouse only while a
    // button is down.
    if ((event.buttons & 7) === 0 && held === 0) {
      return;
    }
    mouseEvent(event);
  });
  canvas.addEventListener("pointerup", (event) => {
    if (event.pointerType === "touch") {
      touchEnd(event, false);
    } else {
      mouseEvent(event);
    }
  });
  canvas.addEventListener("pointercancel", (event) => {
    if (event.pointerType === "touch") {
      touchEnd(event, true);
    } else if (held !== 0) {
      held = 0;
      const [x, y] = imagePoint(event);
      act("zv_mouse", 2, 0, x, y);
    }
  });
  // The right button is the game's, over the whole window image.
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  // ---- What a screen reader reads: the 42 cells in their order.

  const fieldElement = document.getElementById("field");
  const cellElements = [];
  const news = document.getElementById("news");
  const minesCounter = document.getElementById("mines-counter");
  const clockCounter = document.getElementById("clock-counter");

  function cellShows(cell) {
    const packed = call("zv_cell", cell);
    switch (packed & 0xff) {
      case 0:
        return words.blanco;
      case 2:
        return words.vlaggetje;
      case 3:
        return words.vraagteken;
      case 4:
        return words.mijn;
      case 5:
        return words.vlaggetjeGeenMijn;
      case 6:
        return words.ontplofteMijn;
      default:
        break;
    }
    const mines = packed >> 8;
    if (mines === 0) {
      return words.openGeenMijnenErnaast;
    }
    if (mines === 1) {
      return words.open1MijnErnaast;
    }
    return arg(words.open1MijnenErnaast, mines);
  }

  function cellName(cell, odds) {
    const name = arg(words.vakje12, cell, cellShows(cell));
    const percent = odds[cell - 1];
    return percent < 0 ? name : arg(words.naamEnKans, name, arg(words.kansOpEenMijn, percent));
  }

  // The board's neighbours and descriptions change only with the board.
  let boardKey = "";
  let neighbourLists = [];
  let descriptions = [];

  function knowBoard() {
    const key = [1, CellCount].map((cell) => call("zv_label", cell, 0) + "," + call("zv_label", cell, 1)).join(";");
    if (key === boardKey) {
      return;
    }
    boardKey = key;
    neighbourLists = [];
    for (let cell = 1; cell <= CellCount; ++cell) {
      const list = [];
      for (let j = 1; j <= CellCount; ++j) {
        if (call("zv_neighbours", cell, j)) {
          list.push(j);
        }
      }
      neighbourLists[cell] = list;
    }
    descriptions = [];
    for (let cell = 1; cell <= CellCount; ++cell) {
      descriptions[cell] = cellDescription(cell);
    }
  }

  function neighboursOf(cell) {
    return neighbourLists[cell] || [];
  }

  function cellPlace(cell) {
    // Thirds of the field; y counts upwards.
    const across = Math.min(Math.max(Math.floor((call("zv_label", cell, 0) * 3) / FieldWidth), 0), 2);
    const up = Math.min(Math.max(Math.floor((call("zv_label", cell, 1) * 3) / FieldHeight), 0), 2);
    const places = [
      words.linksOnder,
      words.middenOnder,
      words.rechtsOnder,
      words.links,
      words.midden,
      words.rechts,
      words.linksBoven,
      words.middenBoven,
      words.rechtsBoven,
    ];
    return places[up * 3 + across];
  }

  function cellDescription(cell) {
    const neighbours = arg(words.buren1, neighboursOf(cell).join(", "));
    return arg(words.n12, cellPlace(cell), neighbours);
  }

  function makeCells() {
    fieldElement.setAttribute("aria-label", words.speelveld);
    for (let cell = 1; cell <= CellCount; ++cell) {
      const element = document.createElement("div");
      element.setAttribute("role", "button");
      element.tabIndex = -1;
      element.dataset.cell = String(cell);
      // The default action opens (around an opened number); F marks.
      element.setAttribute("aria-keyshortcuts", "Enter Space F");
      element.addEventListener("click", () => act("zv_cell_action", cell, 0));
      element.addEventListener("focus", () => {
        if (call("zv_number", 2) !== cell) {
          act("zv_cell_action", cell, 2);
        }
      });
      fieldElement.append(element);
      cellElements.push(element);
    }
  }

  // Each cell over the place its number goes, so that exploring by touch
  // finds it where it is drawn.
  function placeCells() {
    if (Module === null || cellElements.length === 0) {
      return;
    }
    const scale = canvas.width / (window.devicePixelRatio || 1) / ImageWidth;
    for (let cell = 1; cell <= CellCount; ++cell) {
      const style = cellElements[cell - 1].style;
      style.left = (FieldLeft + call("zv_label", cell, 0)) * scale + "px";
      style.top = (FieldTop + FieldHeight - call("zv_label", cell, 1)) * scale + "px";
    }
  }

  let fieldFocused = false;

  function updateCells() {
    knowBoard();
    const focus = call("zv_number", 2);
    const oddsAt = call("zv_odds") / 4;
    const odds = Array.from(Module.HEAPU32.subarray(oddsAt, oddsAt + CellCount), (word) => word | 0);
    for (let cell = 1; cell <= CellCount; ++cell) {
      const element = cellElements[cell - 1];
      const name = cellName(cell, odds);
      if (element.getAttribute("aria-label") !== name) {
        element.setAttribute("aria-label", name);
      }
      const description = descriptions[cell];
      if (element.getAttribute("aria-description") !== description) {
        element.setAttribute("aria-description", description);
      }
      element.tabIndex = cell === focus ? 0 : -1;
    }
    if (fieldFocused && focus >= 1 && document.activeElement !== cellElements[focus - 1]) {
      cellElements[focus - 1].focus({ preventScroll: true });
    }
  }

  function updateCounters() {
    minesCounter.textContent = arg(words.mijnenOver1, call("zv_number", 0));
    const seconds = call("zv_number", 1);
    clockCounter.textContent =
      seconds === 1
        ? words.tijd1Seconde
        : arg(words.tijd1Seconden, seconds);
  }

  function announce(text) {
    // A new node each time, so the same words are read again.
    const line = document.createElement("div");
    line.textContent = text;
    news.append(line);
    while (news.childNodes.length > 5) {
      news.firstChild.remove();
    }
  }

  // ---- The clock: the desktop's one-second timer, held within its second
  // by a pause.

  const ClockInterval = 1000;
  let tickTimer = 0;
  let tickDue = 0;
  let tickLeft = ClockInterval;

  function startClock(delay) {
    clearTimeout(tickTimer);
    tickDue = performance.now() + delay;
    tickTimer = setTimeout(() => {
      act("zv_tick");
      startClock(ClockInterval);
    }, delay);
  }

  function holdClock() {
    if (tickTimer !== 0) {
      tickLeft = Math.min(Math.max(tickDue - performance.now(), 0), ClockInterval);
      clearTimeout(tickTimer);
      tickTimer = 0;
    }
  }

  // ---- After every call: the picture, the menu's marks, what is read, the
  // saves, the name prompt and the best-times list.

  let lastFlags = -1;
  let lastFocus = -1;

  function afterCall() {
    if (call("zv_image_changed")) {
      paint();
    }
    const flags = call("zv_flags");
    const paused = (flags & 1) !== 0;
    if (lastFlags >= 0 && ((lastFlags ^ flags) & 1) !== 0) {
      if (paused) {
        holdClock();
        announce(words.pauzePSpeeltVerder);
      } else {
        startClock(tickLeft);
        announce(words.verder);
      }
    }
    if (lastFlags >= 0 && (flags & 2) !== 0 && (lastFlags & 2) === 0) {
      const seconds = call("zv_number", 1);
      if ((flags & 4) !== 0) {
        announce(
          seconds === 1
            ? words.gewonnenIn1Seconde
            : arg(words.gewonnenIn1Seconden, seconds),
        );
      } else {
        announce(
          seconds === 1
            ? words.verlorenNa1Seconde
            : arg(words.verlorenNa1Seconden, seconds),
        );
      }
    }
    lastFlags = flags;
    updateMenuMarks(flags);
    if (call("zv_take_look_back_offered") !== 0) {
      showOnLine(words.terugblikAangeboden);
    } else if (hintLine.textContent !== "" && countOpened() !== lineOpened) {
      // A move makes the line old news, as on the desktop.
      hintLine.textContent = "";
    }
    updateCells();
    updateCounters();
    const focus = call("zv_number", 2);
    if (focus !== lastFocus) {
      lastFocus = focus;
    }
    const saves = call("zv_take_saves");
    if (saves !== 0) {
      saveFiles(saves);
    }
    const prompt = call("zv_take_prompt");
    if (prompt !== 0) {
      askName(prompt & 0xff);
    }
    const list = call("zv_take_list_shown");
    if (list >= 0) {
      showBestTimes(list);
    }
    scheduleRefill();
  }

  // ---- The ring between events: one board at a time while the page idles,
  // so a new game finds one ready.

  let refillPending = false;

  function scheduleRefill() {
    if (refillPending || Module === null) {
      return;
    }
    refillPending = true;
    const later = window.requestIdleCallback || ((task) => setTimeout(task, 50));
    later(() => {
      refillPending = false;
      if (call("zv_fill_slot")) {
        scheduleRefill();
      }
    });
  }

  // ---- The three files in the browser's storage (IndexedDB), each save a
  // read-merge-write under one lock shared by every tab of the game.

  let database = null;
  let storageRefused = false;
  let saving = Promise.resolve();

  function request(idbRequest) {
    return new Promise((resolve, reject) => {
      idbRequest.onsuccess = () => resolve(idbRequest.result);
      idbRequest.onerror = () => reject(idbRequest.error);
    });
  }

  function openDatabase() {
    const opening = indexedDB.open("zandvonk", 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore("files");
    return request(opening);
  }

  function fileStore(mode) {
    return database.transaction("files", mode).objectStore("files");
  }

  function transactionDone(store) {
    return new Promise((resolve, reject) => {
      store.transaction.oncomplete = () => resolve();
      store.transaction.onerror = () => reject(store.transaction.error);
      store.transaction.onabort = () => reject(store.transaction.error);
    });
  }

  function withLock(task) {
    if (navigator.locks) {
      return navigator.locks.request(LockName, task);
    }
    return task();
  }

  // The file as storage holds it now, into the game's folder.
  async function fetchFile(index) {
    const path = Folder + "/" + FileNames[index];
    const bytes = await request(fileStore("readonly").get(FileNames[index]));
    if (bytes instanceof Uint8Array) {
      Module.FS.writeFile(path, bytes);
    } else if (Module.FS.analyzePath(path).exists) {
      Module.FS.unlink(path);
    }
  }

  async function putFile(index) {
    const path = Folder + "/" + FileNames[index];
    if (!Module.FS.analyzePath(path).exists) {
      return;
    }
    const store = fileStore("readwrite");
    const done = transactionDone(store);
    store.put(Module.FS.readFile(path), FileNames[index]);
    await done;
  }

  function saveFiles(bits) {
    saving = saving.then(() =>
      withLock(async () => {
        for (let index = 0; index < FileNames.length; ++index) {
          if ((bits & (1 << index)) === 0) {
            continue;
          }
          if (database === null) {
            call("zv_save", index);
            continue;
          }
          try {
            await fetchFile(index);
            if (window.zandvonkSavePause) {
              // For the tests: two tabs' saves held at their most exposed point.
              await new Promise((resume) => setTimeout(resume, window.zandvonkSavePause));
            }
            const error = callString("zv_save", index);
            if (error !== null) {
              tellSaveFailed(index, error);
              continue;
            }
            await putFile(index);
          } catch (failure) {
            tellStorageFailure(index, failure);
          }
        }
      }),
    );
    return saving;
  }

  const notice = document.getElementById("notice");

  function tell(text) {
    notice.textContent = text;
    notice.hidden = false;
  }

  function tellSaveFailed(index, error) {
    const why = error.slice(error.indexOf(":") + 1);
    tell(arg(words.n1KonNietWordenBewaard, FileNames[index], why));
  }

  function tellStorageFailure(index, failure) {
    if (failure && failure.name === "QuotaExceededError") {
      tell(arg(words.deOpslagVanDeBrowser, FileNames[index]));
    } else {
      tell(arg(words.n1KonNietWordenBewaard, FileNames[index], String(failure && failure.message)));
    }
  }

  function tellStorageRefused() {
    storageRefused = true;
    tell(words.deBrowserStaatZandvonkNiet);
  }

  async function loadAllFiles() {
    Module.FS.mkdirTree(Folder);
    try {
      database = await openDatabase();
    } catch (failure) {
      database = null;
      tellStorageRefused();
      return;
    }
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().catch(() => {});
    }
    await withLock(async () => {
      for (let index = 0; index < FileNames.length; ++index) {
        await fetchFile(index);
      }
    });
  }

  // The player's copies: the same files the desktop reads and writes.
  function downloadFiles() {
    for (const name of FileNames) {
      const path = Folder + "/" + name;
      if (!Module.FS.analyzePath(path).exists) {
        continue;
      }
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([Module.FS.readFile(path)], { type: "application/octet-stream" }));
      link.download = name;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    }
  }

  const fileInput = document.getElementById("load-files");
  fileInput.addEventListener("change", async () => {
    const chosen = Array.from(fileInput.files);
    fileInput.value = "";
    const taken = [];
    for (const file of chosen) {
      const index = FileNames.indexOf(file.name);
      if (index < 0) {
        tell(arg(words.n1IsGeenBestandVan, file.name));
        continue;
      }
      taken.push([index, new Uint8Array(await file.arrayBuffer())]);
    }
    if (taken.length === 0 || database === null) {
      return;
    }
    // The game reads them as it reads its files at the start.
    await saving;
    await withLock(async () => {
      const store = fileStore("readwrite");
      const done = transactionDone(store);
      for (const [index, bytes] of taken) {
        store.put(bytes, FileNames[index]);
      }
      await done;
    });
    location.reload();
  });

  // ---- The menu, as the desktop's: Spel and Hulp with their access keys.

  const menubar = document.getElementById("menubar");
  const menus = [];
  const items = {};

  function menuDefinition() {
    return [
      {
        title: words.menuSpel,
        items: [
          { id: "new", text: words.menuNieuw, keys: "F2", run: () => act("zv_new_game", menuByMouse ? 1 : 0) },
          { id: "pause", text: words.menuPauze, keys: "P", check: true, run: () => act("zv_pause", 2) },
          { id: "same", text: words.menuZelfdeVeldOpnieuw, run: sameBoard },
          null,
          {
            id: "marks",
            text: words.menuVraagtekenAktiveren,
            check: true,
            run: () => act("zv_question_marks", (call("zv_flags") & 16) === 0 ? 1 : 0),
          },
          {
            id: "noguess",
            text: words.menuZonderGokken,
            check: true,
            run: () => {
              if (menuByMouse) {
                call("zv_hide_focus_ring");
              }
              act("zv_without_guessing", (call("zv_flags") & 8) === 0 ? 1 : 0);
            },
          },
          null,
          { id: "hint", text: words.menuHint, keys: "H", run: showHint },
          { id: "lookback", text: words.menuTerugblik, run: showLookBack },
          null,
          { id: "times", text: words.menuBesteTijden, run: () => showBestTimes(-1) },
          { id: "statistics", text: words.menuStatistieken, run: showStatistics },
          null,
          { id: "download", text: words.bestandenDownloaden, run: downloadFiles },
          { id: "upload", text: words.bestandenLaden, run: () => fileInput.click() },
          null,
          { id: "quit", text: words.menuAfsluiten, run: quit },
        ],
      },
      {
        title: words.menuBeeld,
        items: [{ id: "odds", text: words.menuKansenTonen, keys: "K", check: true, run: switchOdds }, null].concat(
          OfferedSizes.map((percent) => ({
            id: "size" + percent,
            text: arg(words.n1Procent, percent),
            label: plain(words.menuGrootte) + " " + arg(words.n1Procent, percent),
            check: true,
            run: () => chooseSize(percent),
          })),
        ),
      },
      {
        title: words.menuHulp,
        items: [
          { id: "help", text: words.menuHulpOnderwerpen, keys: "F1", run: showHelp },
          null,
          { id: "info", text: words.menuInfo, run: showInfo },
        ],
      },
    ];
  }

  let menuByMouse = false;

  // ---- The player's help: the hint on its line under the field, the odds
  // on the field, the same board once more.

  const hintLine = document.getElementById("hint-line");
  let oddsShown = localStorage.getItem("zandvonk-odds") === "1";
  let lineOpened = 0; // the cells open when the line was written

  function showOnLine(text) {
    hintLine.textContent = text;
    lineOpened = countOpened();
  }

  function cellList(cells) {
    if (cells.length < 2) {
      return cells.join("");
    }
    return arg(words.n1En2, cells.slice(0, -1).join(", "), cells[cells.length - 1]);
  }

  function hintWords(kind) {
    const cell = call("zv_hint_part", 0);
    switch (kind) {
      case 0:
        return words.geenSpelGeenHint;
      case 1:
        return words.gepauzeerdGeenHint;
      case 3:
        return arg(words.geenVakjeIsZeker, cell, call("zv_hint_part", 1));
      default:
        break;
    }
    const proof = [];
    for (let other = 1; other <= CellCount; ++other) {
      if (call("zv_hint_part", 3 + other) !== 0) {
        proof.push(other);
      }
    }
    const total = call("zv_hint_part", 2) !== 0;
    if (proof.length === 0) {
      return arg(total ? words.veiligAantalMijnen : words.veiligBegin, cell);
    }
    const sentence =
      proof.length === 1
        ? total
          ? words.veiligGetalEnTotaal
          : words.veiligGetal
        : total
          ? words.veiligGetallenEnTotaal
          : words.veiligGetallen;
    return arg(sentence, cell, cellList(proof));
  }

  function showHint() {
    fieldFocused = true;
    const kind = call("zv_hint");
    afterCall();
    const line = hintWords(kind);
    showOnLine(line);
    announce(line);
  }

  function lookBackLines(risky) {
    const lines = [];
    for (let index = 0; index < risky; ++index) {
      const part = (which) => call("zv_risky_move", index, which);
      const chosen = arg(words.zet123, part(0), part(1), arg(words.kansOpEenMijn, part(2)));
      const safest =
        part(5) < part(2) ? arg(words.vakje1Had2, part(4), part(5)) : words.geenVakjeHadMinder;
      lines.push(arg(part(3) !== 0 ? words.n12DaarLagEenMijn : words.n12Zet, chosen, safest));
    }
    if (risky === 0) {
      lines.push(words.geenEnkeleZetWasEenGok);
    }
    lines.push(call("zv_needed_guess") !== 0 ? words.nietZonderGokken : words.welZonderGokken);
    return lines;
  }

  function showLookBack() {
    const lines = lookBackLines(call("zv_look_back"));
    afterCall();
    openDialog(words.terugblik, (box) => {
      const text = document.createElement("pre");
      text.id = "look-back";
      text.textContent = lines.join("\n");
      box.append(text, buttons(button(words.sluiten, "ok")));
    });
  }

  function switchOdds() {
    oddsShown = !oddsShown;
    localStorage.setItem("zandvonk-odds", oddsShown ? "1" : "0");
    act("zv_odds_shown", oddsShown ? 1 : 0);
  }

  function sameBoard() {
    hintLine.textContent = "";
    act("zv_same_board", menuByMouse ? 1 : 0);
  }

  function buildMenu() {
    for (const definition of menuDefinition()) {
      const holder = document.createElement("div");
      const button = document.createElement("button");
      button.className = "menu";
      button.setAttribute("role", "menuitem");
      button.setAttribute("aria-haspopup", "menu");
      button.setAttribute("aria-expanded", "false");
      button.setAttribute("aria-label", plain(definition.title));
      labelWithKey(button, definition.title);
      const list = document.createElement("div");
      list.setAttribute("role", "menu");
      list.setAttribute("aria-label", plain(definition.title));
      list.hidden = true;
      const entries = [];
      for (const item of definition.items) {
        if (item === null) {
          const line = document.createElement("div");
          line.setAttribute("role", "separator");
          list.append(line);
          continue;
        }
        const element = document.createElement("div");
        element.setAttribute("role", item.check ? "menuitemcheckbox" : "menuitem");
        element.tabIndex = -1;
        element.dataset.item = item.id;
        const label = document.createElement("span");
        labelWithKey(label, item.text);
        element.append(label);
        element.setAttribute("aria-label", item.label || plain(item.text));
        if (item.keys) {
          const keys = document.createElement("span");
          keys.className = "keys";
          keys.textContent = item.keys;
          element.append(keys);
          element.setAttribute("aria-keyshortcuts", item.keys);
        }
        if (item.check) {
          element.setAttribute("aria-checked", "false");
        }
        element.addEventListener("click", (event) => {
          menuByMouse = event.detail > 0;
          choose(item, element);
        });
        list.append(element);
        entries.push({ item: item, element: element, key: accessKeyOf(item.text) });
        items[item.id] = element;
      }
      const menu = { button: button, list: list, entries: entries, key: accessKeyOf(definition.title) };
      button.addEventListener("click", (event) => {
        if (list.hidden) {
          openMenu(menu, event.detail === 0);
        } else {
          closeMenus();
        }
      });
      button.addEventListener("mouseenter", () => {
        if (openedMenu() !== null && openedMenu() !== menu) {
          openMenu(menu, false);
        }
      });
      holder.append(button, list);
      menubar.append(holder);
      menus.push(menu);
    }
  }

  function openedMenu() {
    return menus.find((menu) => !menu.list.hidden) || null;
  }

  function openMenu(menu, focusFirst) {
    closeMenus();
    menu.list.hidden = false;
    menu.button.setAttribute("aria-expanded", "true");
    const first = menu.entries.find((entry) => entry.element.getAttribute("aria-disabled") !== "true");
    if (focusFirst && first) {
      first.element.focus();
    } else {
      menu.button.focus();
    }
  }

  function closeMenus() {
    for (const menu of menus) {
      menu.list.hidden = true;
      menu.button.setAttribute("aria-expanded", "false");
    }
  }

  function choose(item, element) {
    if (element.getAttribute("aria-disabled") === "true") {
      return;
    }
    closeMenus();
    returnFocus();
    item.run();
  }

  function returnFocus() {
    const focus = call("zv_number", 2);
    if (fieldFocused && focus >= 1) {
      cellElements[focus - 1].focus({ preventScroll: true });
    } else {
      canvas.focus({ preventScroll: true });
    }
  }

  function updateMenuMarks(flags) {
    const running = (flags & 2) === 0;
    items.pause.setAttribute("aria-checked", String((flags & 1) !== 0));
    items.pause.setAttribute("aria-disabled", String(!running));
    items.marks.setAttribute("aria-checked", String((flags & 16) !== 0));
    items.noguess.setAttribute("aria-checked", String((flags & 8) !== 0));
    items.odds.setAttribute("aria-checked", String(oddsShown));
    for (const percent of OfferedSizes) {
      items["size" + percent].setAttribute("aria-checked", String(percent === sizePercent));
    }
  }

  function menuKey(event, menu) {
    const enabled = menu.entries.filter((entry) => entry.element.getAttribute("aria-disabled") !== "true");
    const at = enabled.findIndex((entry) => entry.element === document.activeElement);
    if (event.key === "Escape") {
      closeMenus();
      returnFocus();
    } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      const step = event.key === "ArrowDown" ? 1 : enabled.length - 1;
      const next = enabled[(at < 0 ? (step === 1 ? 0 : enabled.length - 1) : (at + step) % enabled.length)];
      next.element.focus();
    } else if (event.key === "ArrowLeft" || event.key === "ArrowRight") {
      const index = menus.indexOf(menu);
      const step = event.key === "ArrowRight" ? 1 : menus.length - 1;
      openMenu(menus[(index + step) % menus.length], true);
    } else if (event.key === "Enter" || event.key === " ") {
      if (at >= 0) {
        menuByMouse = false;
        choose(enabled[at].item, enabled[at].element);
      }
    } else {
      const entry = enabled.find((candidate) => candidate.key === event.key.toLowerCase());
      if (!entry) {
        return false;
      }
      menuByMouse = false;
      choose(entry.item, entry.element);
    }
    return true;
  }

  function quit() {
    // The files are saved as they change; the page closes when the browser
    // lets it, and otherwise stays as it is.
    saving.then(() => window.close());
  }

  // ---- The keys: the field's, the menu's and the shortcuts.

  const FieldKeys = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, Home: 4, " ": 5, Enter: 5, f: 6, F: 6 };

  function fieldKey(event) {
    const key = event.key;
    const paused = (call("zv_flags") & 1) !== 0;
    if (key === "m" || key === "M") {
      announce(minesCounter.textContent);
      return true;
    }
    if (key === "t" || key === "T") {
      announce(clockCounter.textContent);
      return true;
    }
    if (!(key in FieldKeys) && key !== "b" && key !== "B") {
      return false;
    }
    if (paused) {
      announce(words.pauzePSpeeltVerder);
      return true;
    }
    if (key === "b" || key === "B") {
      const cell = call("zv_number", 2);
      const around = neighboursOf(cell).map((j) => arg(words.n122, j, cellShows(j)));
      announce(arg(words.burenVanVakje12, cell, around.join(", ")));
      return true;
    }
    fieldFocused = true;
    const before = call("zv_number", 2);
    const opened = countOpened();
    const wasOver = (call("zv_flags") & 2) !== 0;
    act("zv_key", FieldKeys[key]);
    const after = call("zv_number", 2);
    const code = FieldKeys[key];
    if (code <= 3 && after === before) {
      announce(
        [
          words.geenVakjeLinks,
          words.geenVakjeRechts,
          words.geenVakjeErboven,
          words.geenVakjeEronder,
        ][code],
      );
    } else if (code === 5 && !wasOver) {
      const count = countOpened() - opened;
      announce(
        count === 0
          ? words.nietsGeopend
          : count === 1
            ? words.n1VakjeGeopend
            : arg(words.n1VakjesGeopend, count),
      );
    } else if (wasOver && code >= 5) {
      announce(words.spelVoorbijF2StartEen);
    }
    return true;
  }

  function countOpened() {
    let count = 0;
    for (let cell = 1; cell <= CellCount; ++cell) {
      if ((call("zv_cell", cell) & 0xff) === 1) {
        ++count;
      }
    }
    return count;
  }

  document.addEventListener("keydown", (event) => {
    if (Module === null || dialog.open) {
      return;
    }
    const menu = openedMenu();
    if (menu !== null && menuKey(event, menu)) {
      event.preventDefault();
      return;
    }
    if (event.altKey && !event.ctrlKey) {
      const chosen = menus.find((candidate) => candidate.key === event.key.toLowerCase());
      if (chosen) {
        event.preventDefault();
        openMenu(chosen, true);
        return;
      }
    }
    if (event.ctrlKey || event.altKey || event.metaKey) {
      return;
    }
    let handled = true;
    if (event.key === "F2") {
      menuByMouse = false;
      act("zv_new_game", 0);
      announce(
        (call("zv_number", 3) & 1) !== 0
          ? words.nieuwSpelZonderGokken
          : words.nieuwSpel,
      );
    } else if (event.key === "F1") {
      showHelp();
    } else if (event.key === "h" || event.key === "H") {
      showHint();
    } else if (event.key === "k" || event.key === "K") {
      switchOdds();
    } else if (event.key === "p" || event.key === "P" || event.key === "Pause") {
      if ((call("zv_flags") & 2) === 0) {
        act("zv_pause", 2);
      }
    } else {
      handled = fieldKey(event);
    }
    if (handled) {
      event.preventDefault();
    }
  });

  fieldElement.addEventListener("focusin", () => {
    fieldFocused = true;
  });
  canvas.tabIndex = -1;
  canvas.addEventListener("pointerdown", () => {
    fieldFocused = false;
  });

  // A hidden tab pauses a running game, as a minimised window does. It is
  // also the last moment a page is sure to have before it closes, so the
  // store and mode files are saved then, as the desktop saves them at its
  // close (the mode chosen, the ring's boards).
  document.addEventListener("visibilitychange", () => {
    if (!document.hidden || Module === null) {
      return;
    }
    if ((call("zv_flags") & 3) === 0) {
      act("zv_pause", 1);
    }
    saveFiles(3);
  });

  // ---- The dialogs, as HTML.

  const dialog = document.getElementById("dialog");
  let dialogClosed = null;

  function openDialog(title, build, onClose) {
    dialog.textContent = "";
    const heading = document.createElement("h1");
    heading.id = "dialog-title";
    heading.textContent = title;
    dialog.setAttribute("aria-labelledby", "dialog-title");
    dialog.append(heading);
    build(dialog);
    dialogClosed = onClose || null;
    closeMenus();
    if (!dialog.open) {
      dialog.showModal();
    }
  }

  dialog.addEventListener("close", () => {
    const done = dialogClosed;
    dialogClosed = null;
    if (done) {
      done(dialog.returnValue);
    }
    if (!dialog.open) {
      returnFocus();
    }
  });

  function button(text, value, onClick) {
    const element = document.createElement("button");
    labelWithKey(element, text);
    element.setAttribute("aria-label", plain(text));
    element.value = value;
    element.addEventListener("click", () => {
      if (onClick) {
        onClick();
      } else {
        dialog.close(value);
      }
    });
    return element;
  }

  function buttons(...elements) {
    const row = document.createElement("div");
    row.className = "buttons";
    row.append(...elements);
    return row;
  }

  const Ordinals = () => [
    words.rank1,
    words.rank2,
    words.rank3,
    words.rank4,
    words.rank5,
    words.rank6,
    words.rank7,
    words.rank8,
    words.rank9,
    words.rank10,
  ];

  function askName(rank) {
    openDialog(
      words.gefeliciteerd,
      (box) => {
        const label = document.createElement("label");
        label.htmlFor = "name";
        label.textContent = arg(words.jeHebtDe1eTijd, Ordinals()[rank - 1]);
        const input = document.createElement("input");
        input.type = "text";
        input.id = "name";
        input.maxLength = 24;
        input.addEventListener("keydown", (event) => {
          if (event.key === "Enter") {
            event.preventDefault();
            dialog.close("ok");
          }
        });
        box.append(label, input, buttons(button(words.ok, "ok"), button(words.annuleren, "cancel")));
        setTimeout(() => input.focus(), 0);
      },
      (answer) => {
        const name = document.getElementById("name").value;
        // Cancelled, the time keeps the default name it went in under.
        if (answer === "ok" && name !== "") {
          withString(name, "zv_name_given");
        } else {
          withString("Anoniem", "zv_name_given");
        }
        afterCall();
      },
    );
  }

  function showBestTimes(list) {
    const mode = list < 0 ? ((call("zv_flags") & 8) !== 0 ? 1 : 0) : list;
    if (list < 0) {
      call("zv_clear_highlight");
    }
    const highlight = list < 0 ? 0 : call("zv_highlight");
    const title = mode === 1 ? words.besteTijdenZonderGokken : words.besteTijden;
    openDialog(title, (box) => {
      const table = document.createElement("table");
      for (let rank = 1; rank <= 10; ++rank) {
        const row = table.insertRow();
        const name = callString("zv_score_name", mode, rank);
        const time = arg(words.n1Sec, call("zv_score_seconds", mode, rank));
        row.insertCell().textContent = rank + ".";
        row.insertCell().textContent = name;
        const seconds = row.insertCell();
        seconds.className = "number";
        seconds.textContent = time;
        if (rank === highlight) {
          row.className = "new";
          row.setAttribute("aria-label", arg(words.n1Nieuw, rank + ". " + name + " " + time));
        }
      }
      box.append(
        table,
        buttons(
          button(words.ok2, "ok"),
          button(words.beginwaardenScores, "reset", () => {
            call("zv_reset_scores", mode);
            afterCall();
            showBestTimes(-1);
          }),
        ),
      );
    });
  }

  function roundedQuotient(a, b) {
    return Math.floor((2 * a + b) / (2 * b));
  }

  function showStatistics() {
    const rowNames = [
      words.gespeeld,
      words.gewonnen,
      words.percentageGewonnen,
      words.huidigeReeks,
      words.langsteReeks,
      words.gemiddeldeWinsttijd,
    ];
    const columnNames = [words.gewoon, words.zonderGokken];
    const text = (row, mode) => {
      const played = call("zv_statistic", mode, 0);
      const won = call("zv_statistic", mode, 1);
      switch (row) {
        case 0:
          return String(played);
        case 1:
          return String(won);
        case 2:
          return played === 0 ? "-" : arg(words.n1, roundedQuotient(won * 100, played));
        case 3:
          return String(call("zv_statistic", mode, 2));
        case 4:
          return String(call("zv_statistic", mode, 3));
        default:
          return won === 0 ? "-" : arg(words.n1Sec2, roundedQuotient(call("zv_statistic", mode, 4), won));
      }
    };
    // The statistics file's turn: this tab's games written, other tabs' read.
    const refresh = () => saveFiles(4);
    refresh().then(() =>
      openDialog(words.statistieken, (box) => {
        const table = document.createElement("table");
        table.id = "statistics";
        const head = table.insertRow();
        head.append(document.createElement("th"));
        for (const name of columnNames) {
          const cell = document.createElement("th");
          cell.textContent = name;
          head.append(cell);
        }
        for (let row = 0; row < rowNames.length; ++row) {
          const line = table.insertRow();
          line.insertCell().textContent = rowNames[row];
          for (let mode = 0; mode < 2; ++mode) {
            const cell = line.insertCell();
            cell.className = "number";
            cell.textContent = text(row, mode);
            cell.setAttribute("aria-label", arg(words.n123, rowNames[row], columnNames[mode], cell.textContent));
          }
        }
        box.append(
          table,
          buttons(
            button(words.ok3, "ok"),
            button(words.opnieuwBeginnen, "reset", () => confirmReset()),
          ),
        );
      }),
    );
  }

  function confirmReset() {
    openDialog(words.statistieken, (box) => {
      const question = document.createElement("p");
      question.textContent = words.deStatistiekenVanGewoonEn;
      const no = button(words.nee, "no", () => showStatistics());
      box.append(
        question,
        buttons(
          button(words.ja, "yes", () => {
            act("zv_reset_statistics");
            saving.then(showStatistics);
          }),
          no,
        ),
      );
      setTimeout(() => no.focus(), 0);
    });
  }

  function showInfo() {
    openDialog(words.info, (box) => {
      const lines = [
        "Zandvonk",
        words.versie20070,
        words.gemaaktDoorHetZandvonkTeam,
        "",
        words.copyright2026HetZandvonkTeam,
        words.iedereenMagDitProgrammaVrij,
        words.wijzigenEnVerspreidenAlsDeze,
        words.toestemmingInElkeKopieStaan,
        words.deMakersZijnNietAansprakelijk,
      ];
      const text = document.createElement("pre");
      text.textContent = lines.join("\n");
      box.append(text, buttons(button(words.ok, "ok")));
    });
  }

  function showHelp() {
    const tabs = [
      words.doelVanHetSpel,
      words.hetSpelSpelen,
      words.tips,
      words.technischeInformatie,
    ];
    openDialog(words.zandvonkHulp, (box) => {
      const list = document.createElement("div");
      list.setAttribute("role", "tablist");
      const page = document.createElement("pre");
      page.setAttribute("role", "tabpanel");
      page.tabIndex = 0;
      const show = (index) => {
        // The page's text is the desktop's, translated as a whole.
        page.textContent = qsTranslate("Thelpform", ZandvonkHelpPages[index]);
        for (const [at, tab] of list.childNodes.entries()) {
          tab.setAttribute("aria-selected", String(at === index));
        }
      };
      tabs.forEach((name, index) => {
        const tab = document.createElement("button");
        tab.setAttribute("role", "tab");
        tab.textContent = name;
        tab.addEventListener("click", () => show(index));
        list.append(tab);
      });
      box.append(list, page, buttons(button(words.ok, "ok")));
      show(0);
    });
  }

  // ---- The start.

  function applyLanguage() {
    language = chooseLanguage();
    document.documentElement.lang = language;
    words = ZandvonkWords(qsTranslate);
  }

  applyLanguage();
  buildMenu();
  makeCells();
  layOut();
  window.addEventListener("resize", layOut);
  matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)").addEventListener("change", layOut);

  ZandvonkModule().then(async (module) => {
    Module = module;
    await loadAllFiles();
    module.ccall(
      "zv_start",
      null,
      ["string", "string"],
      [Folder, words.menuPauze2],
    );
    if (oddsShown) {
      call("zv_odds_shown", 1);
    }
    placeCells();
    paint();
    afterCall();
    startClock(ClockInterval);
    // For the tests: the page's own calls, and the moment it is ready.
    window.zandvonk = { module: Module, call: call, callString: callString, act: act, saved: () => saving, texts: qsTranslate };
    document.documentElement.dataset.ready = "1";
  });
})();
