#!/usr/bin/python3
"""The web build's frame time beside the desktop's, scene by scene.

  bench/web-frames.py [--site DIR] [--build DIR] [--frames N] [--threads N]
                      [--render-scale S] [--renderer llvmpipe|swiftshader]
                      [--runs N] [--chromium PATH] [SCENE...]

Each scene is played at 1280x720 with one fixed 1/60 s step a frame drawn
as fast as it can be (--fast on the desktop, fast=1 in the page), N frames
(300 unless told); the first 60 (the scene's start, the first uploads)
are left out of the figures:
- the desktop: the Release build (--build, build-rel unless told) under a
  virtual X server with Mesa's software renderer (llvmpipe), as
  bench/frames.sh plays it;
- the web: the built site (--site, build-web/site unless told) in headless
  chromium, served from this machine, drawing with llvmpipe through ANGLE
  (the same rasterizer as the desktop, so what differs is the browser's
  own cost) or with chromium's own SwiftShader (--renderer swiftshader,
  what the browser tests use). Each frame waits until the browser has
  drawn it, as the desktop's swap does.
LP_NUM_THREADS is --threads (2 unless told) and the render scale of the
three-dimensional views --render-scale (0.5 to 1; 1 unless told) for both.

Printed for each: the median and 95th-percentile frame time, the CPU time
a frame (the mean over the measured frames: the desktop's process; all of
chromium's processes, and of them the page's, where the game runs, and
the GPU process's, where its WebGL calls are drawn) and the draw calls of
the median frame; then the web's median and CPU time over the desktop's
(on a busy machine the CPU time is the steadier comparison). With --runs
N each scene is played N times, alternating desktop and web, and of each
the run with the median frame time is shown.

SCENE is one of game-flat game-vr room-vr menu room-flat (the first four
unless told). Needs chromium and python3-websocket (scripts/deps.sh)."""
import argparse
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import cdp  # noqa: E402

SIZE = (1280, 720)
# The frames left out of the figures: the start of the scene.
WARM_FRAMES = 60
# The desktop's options and the page's address for each scene.
SCENES = {
    "game-flat": (["--start", "GAME", "--set", "selected_level=600"],
                  "start=GAME&set=selected_level%3D600&vr=0"),
    "game-vr": (["--start", "GAME", "--set", "selected_level=600", "--vr"],
                "start=GAME&set=selected_level%3D600&vr=1"),
    "room-flat": (["--start", "ROOM", "--set", "selected_level=600"],
                  "start=ROOM&set=selected_level%3D600&vr=0"),
    "room-vr": (["--start", "ROOM", "--set", "selected_level=600", "--vr"],
                "start=ROOM&set=selected_level%3D600&vr=1"),
    "menu": (["--start", "MENU"], "start=MENU&vr=0"),
}
DEFAULT_SCENES = ["game-flat", "game-vr", "room-vr", "menu"]


def summary(frames):
    """frames: (ms, draws) a frame -> median, p95 and the median frame's draws."""
    by_time = sorted(frames, key=lambda f: f[0])
    n = len(by_time)
    median = by_time[(n + 1) // 2 - 1]
    p95 = by_time[max(1, int(n * 0.95 + 0.5)) - 1]
    return {"median": median[0], "p95": p95[0], "draws": median[1]}


def median_run(runs):
    """The run whose median frame time is the median of the runs'."""
    return sorted(runs, key=lambda r: r["median"])[(len(runs) - 1) // 2]


def desktop_run(build, args, frames, scale):
    tuvrel = os.path.join(build, "app", "tuvrel")
    if not os.access(tuvrel, os.X_OK):
        sys.exit(f"bench/web-frames.py: no {tuvrel}; build it first "
                 f"(cmake --build {build} --target tuvrel tuvrel_pictures tuvrel_glyphs)")
    with tempfile.TemporaryDirectory() as work:
        stats = os.path.join(work, "stats.txt")
        command = ["xvfb-run", "-a", "-s", f"-screen 0 {SIZE[0]}x{SIZE[1]}x24", tuvrel, *args,
                   "--lang", "en", "--fast", "--frames", str(frames), "--seed", "1",
                   "--render-scale", scale,
                   "--size", f"{SIZE[0]}x{SIZE[1]}", "--data-dir", os.path.join(work, "data"),
                   "--frame-stats", stats]
        env = dict(os.environ, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy")
        done = subprocess.run(command, env=env, capture_output=True, text=True)
        if done.returncode != 0:
            sys.exit(f"bench/web-frames.py: the desktop failed ({' '.join(args)}):\n"
                     + done.stderr[-2000:])
        with open(stats) as f:
            rows = [line.split() for line in f.readlines()[1:] if line.strip()]
    measured = rows[WARM_FRAMES:]
    result = summary([(float(r[1]), int(r[3])) for r in measured])
    result["cpu"] = sum(float(r[2]) for r in measured) / len(measured)
    return result


# The game hands each frame's end and draw calls to this list (engine/web).
# A pixel read back before each is noted waits until the browser's renderer
# has drawn the frame, as the desktop's swap does; without it the page runs
# frames ahead and then stalls, and single frames' times say little.
FRAME_STATS = """
globalThis.tuvrelFrameStats = [];
(function () {
  const getContext = HTMLCanvasElement.prototype.getContext;
  let gl = null;
  HTMLCanvasElement.prototype.getContext = function (type, attributes) {
    const context = getContext.call(this, type, attributes);
    if (type === "webgl2" && this.id === "canvas") gl = context;
    return context;
  };
  const pixel = new Uint8Array(4);
  const push = Array.prototype.push;
  tuvrelFrameStats.push = function (entry) {
    if (gl) {
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      entry[0] = performance.now();
    }
    return push.call(this, entry);
  };
})();
"""


def process_tree_cpu_ms(root):
    """The CPU time (user and system) of `root` and all of its descendants,
    by kind: "page" (chromium's renderer processes, where the game runs),
    "gpu" (its GPU process, where the WebGL calls are drawn) and "other"."""
    children, stats, kinds = {}, {}, {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat") as f:
                text = f.read()
            with open(f"/proc/{name}/cmdline", "rb") as f:
                command = f.read().decode(errors="replace")
        except OSError:
            continue
        fields = text[text.rindex(")") + 2:].split()
        pid, parent = int(name), int(fields[1])
        children.setdefault(parent, []).append(pid)
        stats[pid] = int(fields[11]) + int(fields[12])  # utime, stime in ticks
        kinds[pid] = ("page" if "--type=renderer" in command else
                      "gpu" if "--type=gpu-process" in command else "other")
    total, todo = {"page": 0.0, "gpu": 0.0, "other": 0.0}, [root]
    while todo:
        pid = todo.pop()
        total[kinds.get(pid, "other")] += stats.get(pid, 0) * 1000.0 / os.sysconf("SC_CLK_TCK")
        todo.extend(children.get(pid, []))
    return total


def web_run(server, chromium, renderer, address, frames, scale):
    browser = cdp.Browser(chromium, SIZE, renderer=renderer)
    try:
        browser.call("Page.addScriptToEvaluateOnNewDocument", source=FRAME_STATS)
        browser.open(server.url(f"?lang=en&seed=1&fast=1&scale={scale}&{address}"))
        browser.wait_for(f"globalThis.tuvrelFrameStats.length > {WARM_FRAMES}", 300,
                         "the first frames")
        cpu_start = process_tree_cpu_ms(browser.process.pid)
        counted_from = browser.evaluate("tuvrelFrameStats.length")
        end = time.time() + 1800
        while True:
            count = browser.evaluate("tuvrelFrameStats.length")
            if count > frames or time.time() > end:
                break
            browser.pump(min(1.0, 0.02 * (frames + 1 - count)))
        cpu_end = process_tree_cpu_ms(browser.process.pid)
        cpu = {kind: cpu_end[kind] - cpu_start[kind] for kind in cpu_end}
        # [when it ended (ms), draw calls] a frame; a frame lasts from the end
        # of the one before.
        stats = browser.evaluate("tuvrelFrameStats")
        if browser.errors:
            sys.exit("bench/web-frames.py: the page failed:\n" + "\n".join(browser.errors))
    finally:
        browser.close()
    if len(stats) <= frames:
        sys.exit(f"bench/web-frames.py: only {len(stats)} frames drawn ({address})")
    result = summary([(stats[i][0] - stats[i - 1][0], int(stats[i][1]))
                      for i in range(WARM_FRAMES, frames)])
    measured = max(1, count - counted_from)
    result["cpu"] = sum(cpu.values()) / measured
    result["cpu_page"] = cpu["page"] / measured
    result["cpu_gpu"] = cpu["gpu"] / measured
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--site", default="build-web/site")
    parser.add_argument("--build", default="build-rel")
    parser.add_argument("--frames", type=int, default=300)
    parser.add_argument("--threads", type=int, default=2)
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--render-scale", default="1")
    parser.add_argument("--chromium", default="chromium")
    parser.add_argument("--renderer", choices=sorted(cdp.RENDERERS), default="llvmpipe")
    parser.add_argument("scenes", nargs="*")
    args = parser.parse_args()
    os.chdir(ROOT)
    # The desktop's software renderer and the browser's on llvmpipe alike.
    os.environ["LP_NUM_THREADS"] = str(args.threads)
    scenes = args.scenes or DEFAULT_SCENES
    for scene in scenes:
        if scene not in SCENES:
            sys.exit(f"bench/web-frames.py: unknown scene \"{scene}\" (known: {', '.join(SCENES)})")
    if not os.path.isfile(os.path.join(args.site, "tuvrel.wasm")):
        sys.exit(f"bench/web-frames.py: no {args.site}/tuvrel.wasm; build it first (scripts/web --build)")
    try:
        scale_ok = 0.5 <= float(args.render_scale) <= 1.0
    except ValueError:
        scale_ok = False
    if not scale_ok:
        sys.exit(f"bench/web-frames.py: --render-scale needs a number from 0.5 to 1, "
                 f"not \"{args.render_scale}\"")
    if args.frames < 2 * WARM_FRAMES:
        sys.exit(f"bench/web-frames.py: --frames needs at least {2 * WARM_FRAMES}")

    print(f"{SIZE[0]}x{SIZE[1]}, {args.frames} frames, LP_NUM_THREADS={args.threads}, "
          f"render scale {args.render_scale}, "
          f"{args.runs} run(s) a scene, load average {os.getloadavg()[0]:.0f} on {os.cpu_count()} "
          "cores at the start")
    print(f"{'scene':<10} | {'desktop: median':>15} {'p95':>9} {'cpu':>9} {'draws':>6} | "
          f"{'web: median':>11} {'p95':>9} {'cpu':>9} {'(page':>8} {'gpu)':>8} {'draws':>6} | "
          f"{'web/desktop: median':>19} {'cpu':>5}")
    server = cdp.Server(args.site)
    try:
        for scene in scenes:
            desktop_args, address = SCENES[scene]
            desktops, webs = [], []
            for _ in range(args.runs):
                desktops.append(desktop_run(args.build, desktop_args, args.frames, args.render_scale))
                webs.append(web_run(server, args.chromium, args.renderer, address, args.frames,
                                    args.render_scale))
            desktop, web = median_run(desktops), median_run(webs)
            print(f"{scene:<10} | {desktop['median']:13.2f}ms {desktop['p95']:7.2f}ms "
                  f"{desktop['cpu']:7.2f}ms {desktop['draws']:6d} | {web['median']:9.2f}ms "
                  f"{web['p95']:7.2f}ms {web['cpu']:7.2f}ms {web['cpu_page']:6.2f}ms "
                  f"{web['cpu_gpu']:6.2f}ms {web['draws']:6d} | "
                  f"{web['median'] / desktop['median']:18.2f}x "
                  f"{web['cpu'] / desktop['cpu']:4.2f}x", flush=True)
    finally:
        server.stop()


if __name__ == "__main__":
    main()
