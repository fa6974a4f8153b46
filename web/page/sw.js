// Keeps the game's files, so that it plays offline after the first visit.
// The list and the version are written in by the build (make_site.py).
const VERSION = "__VERSION__";
const FILES = __FILES__;
const CACHE = "tuvrel-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("tuvrel-") && n !== CACHE)
                                        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The kept file when there is one (the page's address options aside), else
// the network; what comes from the network is kept too (the voices of the
// player's language).
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(request, {ignoreSearch: true}) ||
                 (request.mode === "navigate" ? await cache.match("./") : undefined);
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok && response.type === "basic") cache.put(request, response.clone());
    return response;
  }));
});
