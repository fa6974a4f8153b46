"""A headless browser driven through its DevTools protocol, and a small
static web server: what the browser tests need, from Debian's packages
alone (chromium, python3-websocket)."""
import base64
import http.server
import json
import os
import queue
import re
import shutil
import socketserver
import struct
import subprocess
import tempfile
import threading
import time
import urllib.request
import zlib

import websocket


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".js": "text/javascript",
                             ".webmanifest": "application/manifest+json"})

    def log_message(self, *args):
        pass


class Server:
    """Serves `folder` on 127.0.0.1 on a free port until stopped."""

    def __init__(self, folder):
        handler = lambda *a, **k: QuietHandler(*a, directory=folder, **k)
        socketserver.TCPServer.allow_reuse_address = True
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path=""):
        return f"http://127.0.0.1:{self.port}/{path}"

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


# The software renderers that headless chromium can draw WebGL with: its own
# (SwiftShader), or Mesa's llvmpipe through ANGLE on EGL, the renderer of the
# desktop build's tests (LP_NUM_THREADS reaches it as it reaches the desktop).
RENDERERS = {
    "swiftshader": ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
    "llvmpipe": ["--use-gl=angle", "--use-angle=gl-egl", "--ignore-gpu-blocklist"],
}


class Browser:
    """One headless chromium with one page; console lines are collected."""

    def __init__(self, chromium, size=(1280, 720), language="en-US", profile=None,
                 renderer="swiftshader"):
        self.size = size
        self.profile = profile or tempfile.mkdtemp(prefix="tuvrel-browser-")
        self.own_profile = profile is None
        args = [chromium, "--headless=new", *RENDERERS[renderer],
                "--remote-debugging-port=0", f"--user-data-dir={self.profile}",
                f"--window-size={size[0]},{size[1]}", f"--lang={language}", f"--accept-lang={language}",
                "--no-first-run", "--no-default-browser-check", "--disable-extensions",
                "--autoplay-policy=no-user-gesture-required",
                "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                "--disable-backgrounding-occluded-windows",
                # Frames as fast as they draw (for the games played at a fixed step).
                "--disable-frame-rate-limit", "--disable-gpu-vsync", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        env=dict(os.environ, LANGUAGE=language.replace("-", "_")))
        port = None
        deadline = time.time() + 30
        while time.time() < deadline:
            line = self.process.stderr.readline().decode(errors="replace")
            if not line and self.process.poll() is not None:
                break
            match = re.search(r"DevTools listening on ws://[^:]+:(\d+)/", line)
            if match:
                port = int(match.group(1))
                break
        if port is None:
            self.close()
            raise RuntimeError("chromium did not start its DevTools")
        threading.Thread(target=self._drain, daemon=True).start()
        pages = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(p for p in pages if p.get("type") == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=300,
                                              suppress_origin=True)
        self.next_id = 0
        self.events = queue.Queue()
        self.console = []
        self.errors = []
        self.call("Runtime.enable")
        self.call("Page.enable")
        # The page's exact size, whatever the window around it takes.
        self.call("Emulation.setDeviceMetricsOverride", width=size[0], height=size[1],
                  deviceScaleFactor=1, mobile=False)

    def _drain(self):
        for _ in iter(lambda: self.process.stderr.readline(), b""):
            pass

    def _handle(self, message):
        method = message.get("method")
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", "")))
                            for a in message["params"]["args"])
            self.console.append(text)
        elif method == "Runtime.exceptionThrown":
            self.errors.append(json.dumps(message["params"]["exceptionDetails"])[:500])
        elif method:
            self.events.put(message)

    def call(self, method, **params):
        self.next_id += 1
        ask = self.next_id
        self.ws.send(json.dumps({"id": ask, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == ask:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self._handle(message)

    def pump(self, seconds):
        """Takes the browser's messages for a while."""
        end = time.time() + seconds
        while time.time() < end:
            self.ws.settimeout(max(0.01, end - time.time()))
            try:
                self._handle(json.loads(self.ws.recv()))
            except websocket.WebSocketTimeoutException:
                pass
        self.ws.settimeout(300)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def open(self, url):
        self.console.clear()
        self.call("Page.navigate", url=url)

    def wait_for(self, expression, timeout, what):
        """Waits until `expression` is true in the page; the console is
        collected meanwhile."""
        end = time.time() + timeout
        while time.time() < end:
            try:
                if self.evaluate(expression):
                    return
            except RuntimeError:
                pass
            self.pump(0.25)
        raise AssertionError(f"{what}: not so after {timeout} s; console ends with:\n" +
                             "\n".join(self.console[-15:]) + "\nerrors: " + "\n".join(self.errors))

    def screenshot(self, scale=0.25):
        """(width, height, rows) of the page, scaled down."""
        width, height = self.size
        data = self.call("Page.captureScreenshot", format="png",
                         clip={"x": 0, "y": 0, "width": width, "height": height,
                               "scale": scale})["data"]
        return decode_png(base64.b64decode(data))

    def close(self):
        try:
            if getattr(self, "ws", None):
                try:
                    self.call("Browser.close")
                except Exception:
                    pass
                self.ws.close()
        finally:
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            self.process.stderr.close()
            if self.own_profile:
                shutil.rmtree(self.profile, ignore_errors=True)


def decode_png(data):
    """(width, height, rows of (r, g, b) tuples) of an 8-bit RGB or RGBA PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, idat, width, height, channels = 8, b"", 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("only 8-bit RGB or RGBA PNGs")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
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
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows
