// The page around the game: checks for WebGL2, loads the game's files with a
// progress bar, starts the game, and on the first tap turns on what browsers
// keep for a tap (sound, full screen, landscape, motion sensors).
"use strict";

(function () {
  const query = new URLSearchParams(location.search);
  const TEXTS = {
    en: {loading: "Loading…", nowebgl: "This browser cannot show the game: it has no WebGL2. Please open the page in a current web browser.", failed: "The game could not be loaded: ", vr_on: "Goggle view: on", vr_off: "Goggle view: off"},
    ja: {loading: "読み込み中…", nowebgl: "このブラウザーではゲームを表示できません（WebGL2 がありません）。新しいブラウザーで開いてください。", failed: "ゲームを読み込めませんでした: ", vr_on: "ゴーグル表示: オン", vr_off: "ゴーグル表示: オフ"},
    nl: {loading: "Laden…", nowebgl: "Deze browser kan het spel niet tonen: er is geen WebGL2. Open de pagina in een recente webbrowser.", failed: "Het spel kon niet worden geladen: ", vr_on: "Brilweergave: aan", vr_off: "Brilweergave: uit"},
    "zh-CN": {loading: "正在加载…", nowebgl: "此浏览器无法显示游戏：不支持 WebGL2。请用较新的浏览器打开。", failed: "无法加载游戏：", vr_on: "眼镜视图：开", vr_off: "眼镜视图：关"},
    "zh-TW": {loading: "載入中…", nowebgl: "此瀏覽器無法顯示遊戲：不支援 WebGL2。請用較新的瀏覽器開啟。", failed: "無法載入遊戲：", vr_on: "眼鏡檢視：開", vr_off: "眼鏡檢視：關"},
    ko: {loading: "불러오는 중…", nowebgl: "이 브라우저에서는 게임을 표시할 수 없습니다(WebGL2 없음). 최신 웹 브라우저에서 열어 주세요.", failed: "게임을 불러오지 못했습니다: ", vr_on: "고글 화면: 켬", vr_off: "고글 화면: 끔"},
  };
  // The page's own few words; the game chooses its language itself.
  function pageLanguage() {
    const wanted = query.get("lang") || (navigator.languages && navigator.languages[0]) ||
                   navigator.language || "en";
    const code = wanted.replace("_", "-").toLowerCase();
    if (code.startsWith("zh")) {
      return /hant|tw|hk|mo/.test(code) ? "zh-TW" : "zh-CN";
    }
    const base = code.split("-")[0];
    return TEXTS[base] ? base : "en";
  }
  const text = TEXTS[pageLanguage()];
  document.documentElement.lang = pageLanguage();

  const loading = document.getElementById("loading");
  const fill = document.getElementById("fill");
  const message = document.getElementById("message");
  const viewerButton = document.getElementById("viewer");
  const canvas = document.getElementById("canvas");
  message.textContent = text.loading;

  function fail(why) {
    loading.classList.add("failed");
    loading.style.display = "flex";
    message.textContent = why;
  }

  const probe = document.createElement("canvas");
  if (!probe.getContext("webgl2")) {
    fail(text.nowebgl);
    return;
  }

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }

  // The loading bar: bytes arrived of the bytes to come.
  const progress = {total: 1, done: 0, parts: new Map()};
  function showProgress() {
    let done = 0;
    progress.parts.forEach((n) => { done += n; });
    fill.style.width = Math.min(100, (100 * done) / progress.total).toFixed(1) + "%";
  }
  // The voices of the player's language are kept for playing offline as
  // they arrive (the service worker keeps all the rest from the start).
  async function fetchKept(name) {
    const keep = name.startsWith("voices-") && globalThis.caches && site.version;
    if (!keep) return fetch(name);
    const cache = await caches.open("tuvrel-" + site.version);
    const kept = await cache.match(name);
    if (kept) return kept;
    const response = await fetch(name);
    if (response.ok) await cache.put(name, response.clone()).catch(() => {});
    return response;
  }
  async function fetchBytes(name) {
    const response = await fetchKept(name);
    if (!response.ok) throw new Error(name + ": " + response.status + " " + response.statusText);
    if (!response.body || !response.body.getReader) {
      const whole = new Uint8Array(await response.arrayBuffer());
      progress.parts.set(name, whole.length);
      showProgress();
      return whole;
    }
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
      progress.parts.set(name, length);
      showProgress();
    }
    const whole = new Uint8Array(length);
    let at = 0;
    for (const c of chunks) { whole.set(c, at); at += c.length; }
    return whole;
  }

  // A pack: "TVPK", the index's length, the index [[path, size]...], the bytes.
  function unpack(name, bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const magic = String.fromCharCode(bytes[0], bytes[1], bytes[2], bytes[3]);
    if (bytes.length < 8 || magic !== "TVPK") throw new Error(name + " is not a pack of the game");
    const headLength = view.getUint32(4, true);
    if (8 + headLength > bytes.length) throw new Error(name + " is cut short");
    const index = JSON.parse(new TextDecoder().decode(bytes.subarray(8, 8 + headLength)));
    let at = 8 + headLength;
    for (const [path, size] of index) {
      if (typeof path !== "string" || !path.startsWith("/") || path.includes("..") ||
          !(size >= 0) || at + size > bytes.length) {
        throw new Error(name + " has a bad entry: " + path);
      }
      const folder = path.substring(0, path.lastIndexOf("/"));
      if (folder) Module.FS.mkdirTree(folder);
      Module.FS.writeFile(path, bytes.subarray(at, at + size), {canOwn: false});
      at += size;
    }
  }

  let site = {files: {}, voices: []};
  const page = {
    loadPack(name) {
      return fetchBytes(name).then((bytes) => unpack(name, bytes));
    },
    // "playing", "finished" (with the exit code) or "error:<message>".
    setState(state, code) {
      page.state = state;
      page.exitCode = code;
      if (state === "playing") loading.style.display = "none";
      if (state.startsWith("error:")) fail(text.failed + state.substring(6));
      window.dispatchEvent(new CustomEvent("tuvrel-state", {detail: {state, code}}));
    },
    // The scene's name, so that the goggle switch shows on the menu only.
    setScene(name) {
      page.scene = name;
      if (!(name in page.sceneTimes)) page.sceneTimes[name] = performance.now();
      viewerButton.classList.toggle("shown", name === "MENU");
    },
    viewer: query.get("vr") === "1" || (query.get("vr") !== "0" &&
                                        matchMedia("(pointer: coarse)").matches),
    state: "loading",
    // When each scene was first shown (milliseconds from the page's opening).
    sceneTimes: {},
  };
  globalThis.tuvrelPage = page;

  // The game's texts in the browser's own fonts: white letters with their
  // coverage in alpha, lines broken at "\n" and within `wrap` pixels between
  // words (anywhere between Chinese, Japanese and Korean letters, keeping
  // closing marks with the letter before), aligned left (0), centred (1) or
  // right (2), with `pad` pixels of margin left and right.
  const FAMILIES = {
    "ja": '"Hiragino Sans", "Noto Sans CJK JP", "Noto Sans JP", "Yu Gothic", sans-serif',
    "ko": '"Apple SD Gothic Neo", "Noto Sans CJK KR", "Noto Sans KR", "Malgun Gothic", sans-serif',
    "zh-CN": '"PingFang SC", "Noto Sans CJK SC", "Noto Sans SC", "Microsoft YaHei", sans-serif',
    "zh-TW": '"PingFang TC", "Noto Sans CJK TC", "Noto Sans TC", "Microsoft JhengHei", sans-serif',
  };
  const WIDE = "\u1100-\u11ff\u2e80-\u9fff\uac00-\ud7af\uf900-\ufaff\uff00-\uffef";
  const CLOSING = "\u3001\u3002\uff0c\uff0e\uff01\uff1f\u30fc\u300d\u300f\uff09";
  const PIECES = new RegExp("\\s+|[" + WIDE + "][" + CLOSING + "]*|[^\\s" + WIDE + "]+", "g");
  const textCanvas = document.createElement("canvas");
  page.drawText = function (text, pixels, bold, spacing, wrap, align, pad) {
    if (!text) return null;
    const g = textCanvas.getContext("2d", {willReadFrequently: true});
    const font = (bold ? "bold " : "") + pixels + "px " +
                 (FAMILIES[page.language] || "sans-serif");
    g.font = font;
    const width = (s) => g.measureText(s).width + spacing * Array.from(s).length;
    const lines = [];
    for (const paragraph of text.split("\n")) {
      if (wrap <= 0) { lines.push(paragraph); continue; }
      let line = "";
      for (const piece of paragraph.match(PIECES) || [""]) {
        const next = line + piece;
        if (line.trim() && !/^\s+$/.test(piece) && width(next.trimEnd()) > wrap) {
          lines.push(line.trimEnd());
          line = piece;
        } else {
          line = next;
        }
      }
      lines.push(line.trimEnd());
    }
    const metrics = g.measureText("Hg\u65e5");
    const ascent = Math.ceil(metrics.fontBoundingBoxAscent || pixels * 0.95);
    const lineHeight = ascent + Math.ceil(metrics.fontBoundingBoxDescent || pixels * 0.3);
    const widths = lines.map(width);
    const w = Math.max(1, Math.ceil(Math.max(...widths)) + 2 * pad);
    const h = Math.max(1, lineHeight * lines.length);
    textCanvas.width = w;
    textCanvas.height = h;
    g.font = font;
    g.fillStyle = "#ffffff";
    g.textBaseline = "alphabetic";
    lines.forEach((line, i) => {
      let x = align === 0 ? pad : align === 2 ? w - pad - widths[i] : (w - widths[i]) / 2;
      const y = i * lineHeight + ascent;
      if (spacing === 0) { g.fillText(line, x, y); return; }
      for (const letter of Array.from(line)) {
        g.fillText(letter, x, y);
        x += g.measureText(letter).width + spacing;
      }
    });
    return {width: w, height: h, data: g.getImageData(0, 0, w, h).data};
  };

  function showViewerButton() {
    viewerButton.textContent = page.viewer ? text.vr_on : text.vr_off;
  }
  showViewerButton();
  viewerButton.addEventListener("click", (event) => {
    event.stopPropagation();
    page.viewer = !page.viewer;
    showViewerButton();
    if (Module._tuvrel_set_viewer_mode) Module._tuvrel_set_viewer_mode(page.viewer ? 1 : 0);
  });

  // What browsers allow only on a tap: sound, full screen, landscape, and
  // (on some phones) the motion sensors.
  let tapped = false;
  function firstTap() {
    if (tapped) return;
    tapped = true;
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    const audio = globalThis.tuvrelAudio || (globalThis.tuvrelAudio = {
      ctx: null, buffers: new Map(), nodes: new Map(), generation: new Map()});
    if (!audio.ctx && Context) audio.ctx = new Context();
    if (audio.ctx && audio.ctx.state !== "running") audio.ctx.resume().catch(() => {});
    for (const Sensor of [globalThis.DeviceOrientationEvent, globalThis.DeviceMotionEvent]) {
      if (Sensor && typeof Sensor.requestPermission === "function") {
        Sensor.requestPermission().catch(() => {});
      }
    }
    if (matchMedia("(pointer: coarse)").matches) {
      const root = document.documentElement;
      const full = root.requestFullscreen || root.webkitRequestFullscreen;
      const locked = () => {
        if (screen.orientation && screen.orientation.lock) {
          screen.orientation.lock("landscape").catch(() => {});
        }
      };
      if (full) {
        Promise.resolve(full.call(root, {navigationUI: "hide"})).then(locked, locked);
      } else {
        locked();
      }
    }
  }
  for (const type of ["touchend", "mouseup", "keydown"]) {
    window.addEventListener(type, firstTap, {capture: true, passive: true});
  }
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  // The game's module: the packs go into its file system before main().
  const Module = {
    canvas,
    noInitialRun: false,
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    preRun: [() => {
      Module.addRunDependency("core.pack");
      page.loadPack("core.pack").then(() => Module.removeRunDependency("core.pack"),
                                      (error) => fail(text.failed + error.message));
    }],
    onAbort: (what) => fail(text.failed + what),
  };
  globalThis.Module = Module;

  fetch("site.json").then((r) => (r.ok ? r.json() : {files: {}}))
      .catch(() => ({files: {}}))
      .then((listed) => {
        site = listed;
        const sizes = site.files || {};
        // The wasm, the core and one language's voices.
        const voices = (site.voices || []).map((v) => sizes[v] || 0);
        const oneVoice = voices.length ? Math.max(...voices) : 0;
        progress.total = (sizes["tuvrel.wasm"] || 1) + (sizes["core.pack"] || 1) + oneVoice;
        return fetchBytes("tuvrel.wasm");
      })
      .then((wasm) => {
        Module.wasmBinary = wasm.buffer;
        const script = document.createElement("script");
        script.src = "tuvrel.js";
        script.onerror = () => fail(text.failed + "tuvrel.js");
        document.body.appendChild(script);
      })
      .catch((error) => fail(text.failed + error.message));
})();
