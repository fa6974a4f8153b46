#!/usr/bin/env python3
"""The web build played in headless chromium against a local server.

  web_test.py --site build-web/site --tuvrel build-rel/app/tuvrel [--chromium chromium]

The server and the browser are started and stopped here; the pages played
are the built ones."""
import argparse
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

ARGS = None
# The automatic player plays on the desktop's screen; the other tests need
# only a small one (the software renderer's time grows with it).
GAME_SIZE = (1280, 720)
SMALL_SIZE = (640, 360)
# One short EASY game: no extra look, 20 s looks ended by gaze, no hint cards.
PLAN = "size=easy,extra=0,time=20,hint=off"
SEED = 3
# The events that make the road of a game; the others tell of the device
# (taps at screen positions, log lines).
ROAD_EVENTS = {"change", "load", "look_end", "store", "answer", "guide", "page", "submarine",
               "exit_gaze", "rest_time", "tutorial", "autoplay"}


def game_events(console):
    events = []
    for line in console:
        if line.startswith("{"):
            try:
                events.append(json.loads(line))
            except ValueError:
                pass
    return events


# What the player reports of the process's memory differs by platform.
MACHINE_FIELDS = {"peak_kb", "resident_kb"}


def road(events):
    return [{k: v for k, v in e.items() if k not in MACHINE_FIELDS}
            for e in events if e.get("type") in ROAD_EVENTS]


def native_texts(lang):
    out = subprocess.run([ARGS.tuvrel, "--headless", "--lang", lang, "--list-texts"],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)


class WebGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = cdp.Server(ARGS.site)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def setUp(self):
        self.browser = None

    def tearDown(self):
        if self.browser:
            self.browser.close()

    def start(self, language="en-US", profile=None, size=SMALL_SIZE):
        self.browser = cdp.Browser(ARGS.chromium, size, language, profile)
        return self.browser

    def wait_playing(self, browser, timeout=90):
        browser.wait_for("globalThis.tuvrelPage && tuvrelPage.state === 'playing'", timeout,
                         "the game is playing")

    def wait_scene(self, browser, scene, timeout=60):
        browser.wait_for(f"globalThis.tuvrelPage && tuvrelPage.scene === '{scene}'", timeout,
                         f"the scene is {scene}")

    def test_menu_renders_in_the_chosen_language(self):
        # The address's language, then the browser's own through the game's table.
        for query, browser_language, expected in [("?lang=ja", "en-US", "ja"),
                                                  ("", "ko-KR", "ko"),
                                                  ("", "zh-TW", "zh-TW")]:
            with self.subTest(query=query, browser=browser_language):
                browser = self.start(browser_language)
                browser.open(self.server.url(query))
                self.wait_playing(browser)
                self.wait_scene(browser, "MENU")
                browser.pump(1.5)
                self.assertEqual(browser.evaluate("tuvrelPage.language"), expected)
                self.assertEqual(browser.evaluate("document.title"),
                                 native_texts(expected)["TITLE"])
                width, height, rows = browser.screenshot()
                colours = {rows[y][x] for y in range(height) for x in range(width)}
                self.assertGreater(len(colours), 50, "the menu looks blank")
                browser.close()
                self.browser = None

    def test_autoplayed_easy_game_takes_the_native_road_and_its_statistics_stay(self):
        with tempfile.TemporaryDirectory() as work:
            native_log = pathlib.Path(work) / "native.jsonl"
            native = subprocess.run(
                [ARGS.tuvrel, "--headless", "--lang", "en", "--seed", str(SEED),
                 f"--autoplay={PLAN}", "--events", str(native_log), "--data-dir", work + "/data"],
                capture_output=True, text=True)
            self.assertEqual(native.returncode, 0, native.stderr)
            native_events = [json.loads(l) for l in native_log.read_text().splitlines() if l]

            profile = tempfile.mkdtemp(prefix="tuvrel-profile-", dir=work)
            browser = self.start(profile=profile, size=GAME_SIZE)
            browser.open(self.server.url(f"?lang=en&seed={SEED}&fast=1&steps=60&events=console&autoplay=" +
                                         PLAN.replace(",", "%2C").replace("=", "%3D")))
            browser.wait_for("globalThis.tuvrelPage && tuvrelPage.state === 'finished'", 600,
                             "the autoplayed game is finished")
            self.assertEqual(browser.evaluate("tuvrelPage.exitCode"), 0, "\n".join(browser.console[-5:]))
            web_events = game_events(browser.console)
            self.assertEqual(road(web_events), road(native_events))
            self.assertIn(native.stdout.strip(), browser.console)

            # The statistics, read back after a reload from the browser's storage.
            browser.pump(1.0)  # the last save
            browser.open(self.server.url("?lang=en"))
            self.wait_playing(browser)
            kept = json.loads(browser.evaluate(
                "Module.FS.readFile('/data/store.json', {encoding: 'utf8'})"))
            written = json.loads((pathlib.Path(work) / "data" / "store.json").read_text())
            self.assertEqual(kept, written)
            self.assertEqual(kept.get("total_play_count"), 1)

    def test_plays_offline_after_the_first_visit(self):
        browser = self.start()
        browser.open(self.server.url("?lang=nl"))
        self.wait_playing(browser)
        browser.wait_for("navigator.serviceWorker.controller !== null || "
                         "navigator.serviceWorker.ready.then(() => true)", 30, "a service worker")
        browser.wait_for("caches.keys().then(k => Promise.all(k.map(n => caches.open(n)"
                         ".then(c => c.match('core.pack'))))).then(m => m.some(Boolean))", 60,
                         "the files are kept")
        browser.call("Network.enable")
        browser.call("Network.emulateNetworkConditions", offline=True, latency=0,
                     downloadThroughput=-1, uploadThroughput=-1)
        browser.open(self.server.url("?lang=nl"))
        self.wait_playing(browser)
        self.wait_scene(browser, "MENU")
        self.assertEqual(browser.evaluate("tuvrelPage.language"), "nl")
        self.assertFalse([line for line in browser.console if "could not be loaded" in line],
                         "the voices are kept too")

    def wait_notice(self, browser, text, timeout=60):
        """Waits for the game's on-screen notice `text` (its event)."""
        end = time.time() + timeout
        while time.time() < end:
            notices = [e.get("text") for e in game_events(browser.console)
                       if e.get("type") == "notice"]
            if text in notices:
                return
            browser.pump(0.25)
        self.fail(f"no notice {text} after {timeout} s (notices: {notices}); console ends with:\n"
                  + "\n".join(browser.console[-10:]))

    def test_statistics_the_browser_cannot_keep_are_told_on_screen(self):
        # A browser that refuses its storage (as a private window may).
        browser = self.start()
        browser.call("Page.addScriptToEvaluateOnNewDocument", source="""
            IDBFactory.prototype.open = function () {
              throw new DOMException('refused here', 'SecurityError');
            };""")
        browser.open(self.server.url("?lang=en&events=console"))
        self.wait_playing(browser)
        self.wait_notice(browser, "RECORDS_NOT_SAVED")
        browser.close()

        with tempfile.TemporaryDirectory() as profile:
            # Damaged statistics kept by the browser are set aside and told.
            browser = self.start(profile=profile)
            browser.open(self.server.url("?lang=en&events=console"))
            self.wait_playing(browser)
            browser.evaluate("""Module.FS.writeFile('/data/store.json',
                                                    '{"total_play_count": -3}')""")
            browser.pump(2.0)  # copied to the browser's storage
            browser.open(self.server.url("?lang=en&events=console"))
            self.wait_playing(browser)
            self.wait_notice(browser, "RECORDS_DAMAGED")
            # A copy that the browser refuses later (its storage full).
            browser.evaluate("""void (IDBObjectStore.prototype.put = function () {
                throw new DOMException('no room', 'QuotaExceededError'); })""")
            browser.evaluate("Module.FS.writeFile('/data/store.json', '{}')")
            self.wait_notice(browser, "RECORDS_NOT_SAVED")
            self.assertTrue([line for line in browser.console if "no room" in line],
                            "the browser's reason is reported")
            browser.close()
            self.browser = None

    def test_device_orientation_turns_the_view_and_a_jump_dives(self):
        browser = self.start()
        browser.open(self.server.url("?lang=en&start=GAME&vr=0&events=console"))
        self.wait_playing(browser)
        self.wait_scene(browser, "GAME")
        # The phone held in landscape (screen turned by 90°): gamma -90 looks
        # ahead; toward 0 it looks down, past -90 (toward -180) up.
        def hold(beta, gamma):
            # The head's filter settles over frames, not seconds: the pose is
            # held for thirty frames, however long the browser takes for them.
            browser.evaluate(f"""new Promise(function (done) {{
              let frames = 0;
              (function next() {{
                window.dispatchEvent(new DeviceOrientationEvent('deviceorientation',
                    {{alpha: 90, beta: {beta}, gamma: {gamma}, absolute: false}}));
                if (++frames > 30) done(); else requestAnimationFrame(next);
              }})();
            }})""")
        def mean_colour():
            width, height, rows = browser.screenshot()
            picked = [rows[y][x] for y in range(height) for x in range(width)]
            return [sum(c[i] for c in picked) / len(picked) for i in range(3)]
        browser.evaluate("void Object.defineProperty(window, 'orientation', {get: () => 90})")
        browser.pump(4.0)  # the sinking to the floating height
        hold(0, -150)
        up = mean_colour()
        hold(0, -30)
        down = mean_colour()
        self.assertGreater(sum(abs(a - b) for a, b in zip(up, down)), 30,
                           f"looking up {up} and down {down} look the same")

        # A jump: the phone falls (near 0 g) for some frames, then rests again.
        browser.evaluate("""new Promise(function (done) {
          let frame = 0;
          (function next() {
            const g = frame >= 20 && frame < 32 ? 0.3 : 9.81;
            window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
              accelerationIncludingGravity: {x: g, y: 0, z: 0},
              rotationRate: {alpha: 0, beta: 0, gamma: 0}, interval: 16}));
            if (++frame > 90) done(); else requestAnimationFrame(next);
          })();
        })""")
        browser.pump(1.0)
        states = [e.get("state") for e in game_events(browser.console) if e.get("type") == "submarine"]
        self.assertIn("DIVING", states, f"submarine states: {states}")


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--tuvrel", required=True)
    parser.add_argument("--chromium", default="chromium")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
