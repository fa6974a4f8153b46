#!/usr/bin/env python3
"""The web build's figures for docs/PERFORMANCE.md, measured in headless
chromium against a local server:

  measure.py --site build-web/site [--size 1280x720] [--runs 3]

- what is downloaded before the menu shows, and what the site holds in all;
- the time from opening the page to the menu (a fresh browser profile, so
  nothing is cached);
- the frame time of the largest ruin (map 600) in the cardboard view, one
  fixed step a frame, drawn as fast as the browser can."""
import argparse
import json
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402


def menu_run(server, chromium, size):
    browser = cdp.Browser(chromium, size)
    try:
        browser.open(server.url("?lang=en"))
        browser.wait_for("globalThis.tuvrelPage && tuvrelPage.sceneTimes.MENU > 0", 120, "menu")
        at = browser.evaluate("tuvrelPage.sceneTimes.MENU")
        # Bytes that came over the network by then (the page, scripts, wasm, packs).
        fetched = browser.evaluate("""performance.getEntriesByType('resource')
            .filter(function (e) { return e.responseEnd <= tuvrelPage.sceneTimes.MENU; })
            .reduce(function (n, e) { return n + (e.encodedBodySize || 0); },
                    performance.getEntriesByType('navigation')[0].encodedBodySize || 0)""")
        return at, fetched
    finally:
        browser.close()


def frame_run(server, chromium, size, seconds=10.0):
    browser = cdp.Browser(chromium, size)
    try:
        browser.open(server.url("?lang=en&start=GAME&set=selected_level%3D600&vr=1&fast=1"))
        browser.wait_for("globalThis.tuvrelPage && tuvrelPage.scene === 'GAME'", 120, "GAME")
        browser.pump(6.0)  # the view sinks to its height, the caches fill
        count, ms = browser.evaluate("""new Promise(function (done) {
          var count = 0, start = performance.now();
          function tick(t) {
            count++;
            if (t - start < %d) requestAnimationFrame(tick); else done([count, t - start]);
          }
          requestAnimationFrame(tick); })""" % int(seconds * 1000))
        return ms / count
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", required=True)
    parser.add_argument("--chromium", default="chromium")
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    size = tuple(int(v) for v in args.size.split("x"))
    listed = json.load(open(os.path.join(args.site, "site.json")))
    files = listed["files"]
    total = sum(files.values()) + os.path.getsize(os.path.join(args.site, "sw.js"))
    server = cdp.Server(args.site)
    try:
        menus = [menu_run(server, args.chromium, size) for _ in range(args.runs)]
        frames = [frame_run(server, args.chromium, size) for _ in range(args.runs)]
    finally:
        server.stop()
    mb = 1000 * 1000
    print(f"site: {total / mb:.2f} MB in all ({len(files) + 1} files); "
          f"voices {', '.join(f'{v} {files[v] / mb:.2f}' for v in listed['voices'])} MB")
    print(f"before the menu: {statistics.median(m[1] for m in menus) / mb:.2f} MB")
    print("page open to menu: median %.0f ms (runs: %s)" %
          (statistics.median(m[0] for m in menus), ", ".join("%.0f" % m[0] for m in menus)))
    print("map 600, cardboard view, %dx%d: median %.1f ms a frame (runs: %s)" %
          (size[0], size[1], statistics.median(frames), ", ".join("%.1f" % f for f in frames)))


if __name__ == "__main__":
    main()
