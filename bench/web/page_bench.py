#!/usr/bin/python3
"""The browser page's benchmarks, in headless Chromium from a local server.

    page_bench.py SITE NATIVE_BUILD [ROUNDS]

1. The transfer size of everything the page loads, each file gzipped as a
   web server sends it (level 6), and that nothing else is fetched.
2. From navigation to the first drawn field, against a minimal page that
   draws a canvas of the same size, the two loaded in turn, ROUNDS each.
3. A board and a deal without guessing in the page against the desktop's
   benchmark of the same code (zandvonk-bench, BM_WebComparison*).
"""
import gzip
import json
import os
import statistics
import subprocess
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from browser_test import Server, start_browser  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

MINIMAL = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>minimal</title><link rel="icon" href="data:,"></head>
<body><canvas id="c" width="589" height="433"></canvas>
<script>
const c = document.getElementById("c").getContext("2d");
const image = c.createImageData(589, 433);
new Uint32Array(image.data.buffer).fill(0xffc0c0c0);
c.putImageData(image, 0, 0);
document.documentElement.dataset.shown = String(performance.now());
</script></body></html>
"""


def main():
    site, native = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    work = tempfile.mkdtemp(prefix="zandvonk-bench-")
    with open(os.path.join(work, "minimal.html"), "w") as file:
        file.write(MINIMAL)
    server = Server(site)
    minimal = Server(work)
    driver = start_browser(os.path.join(work, "profile"))
    driver.set_script_timeout(600)
    base = server.url.rsplit("/", 1)[0]
    try:
        # 1. Transfer size.
        driver.get(server.url)
        WebDriverWait(driver, 60).until(lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))
        urls = [server.url] + driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)")
        total = 0
        print("1. Transfer size (gzip -6 per file):")
        for url in urls:
            if not url.startswith(base + "/"):
                print("   FETCHED FROM ELSEWHERE:", url)
                continue
            path = os.path.join(site, urllib.parse.urlparse(url).path.lstrip("/"))
            with open(path, "rb") as file:
                data = file.read()
            packed = len(gzip.compress(data, 6))
            total += packed
            print("   %-22s %8d bytes, %7d gzipped" % (os.path.basename(path), len(data), packed))
        print("   total %d bytes gzipped (%.1f KB; goal under 300 KB)" % (total, total / 1024))

        # 2. Navigation to the first drawn field, interleaved.
        times = {"game": [], "minimal": []}
        for _ in range(rounds):
            for name, url in (("game", server.url), ("minimal", minimal.url.replace("index.html", "minimal.html"))):
                driver.get(url)
                WebDriverWait(driver, 60).until(
                    lambda d: d.execute_script("return document.documentElement.dataset.shown !== undefined"))
                times[name].append(float(driver.execute_script("return document.documentElement.dataset.shown")))
        print("2. Navigation to the first drawn field, median of %d interleaved loads:" % rounds)
        for name in ("game", "minimal"):
            print("   %-8s %6.1f ms (min %.1f, max %.1f)" % (name, statistics.median(times[name]),
                                                          min(times[name]), max(times[name])))

        # 3. The same work in the page and on the desktop.
        driver.get(server.url)
        WebDriverWait(driver, 60).until(lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))
        page = {}
        # As many as the desktop's benchmark times (web_comparison_bench.cpp).
        for kind, name, count in ((0, "board", 100), (1, "deal without guessing", 1000)):
            page[name] = driver.execute_script(
                "const p = zandvonk.call('zv_time_work', arguments[0], 12345, arguments[1]) >> 3;"
                "return Array.from(zandvonk.module.HEAPF64.subarray(p, p + arguments[1]));", kind, count)
        out = subprocess.run([os.path.join(native, "bench", "zandvonk-bench"), "--benchmark_filter=WebComparison",
                              "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
        desktop = {}
        for bench in json.loads(out)["benchmarks"]:
            name = "board" if bench["name"].startswith("BM_WebComparisonBoard") else "deal without guessing"
            desktop[name] = (bench["median_ms"], bench["mean_ms"], bench["max_ms"])
        # The page's clock is coarse (0.1 ms without cross-origin isolation),
        # so the mean over the hundred pieces is the fairer of the two.
        print("3. The page against the desktop, 100 boards and 1000 deals from seed 12345:")
        for name in ("board", "deal without guessing"):
            median, mean = statistics.median(page[name]), statistics.mean(page[name])
            print("   %-22s median page %7.3f ms, desktop %7.3f ms (%.2fx); mean page %7.3f ms, desktop %7.3f ms"
                  " (%.2fx; goal within 2x)" % (name, median, desktop[name][0], median / desktop[name][0], mean,
                                                 desktop[name][1], mean / desktop[name][1]))
            print("   %-22s longest page %7.2f ms, desktop %7.2f ms" % ("", max(page[name]), desktop[name][2]))
    finally:
        driver.quit()
        server.close()
        minimal.close()


if __name__ == "__main__":
    main()
