// tavelo's service worker: every file of the page is kept at the first visit,
// then served from that copy, so that the page works without the network.
// make web puts the page's version in CACHE: a new version is fetched whole.
const CACHE = "tavelo-@VERSION@";
const FICHIERS = [
  "./", "index.html", "app.js", "manifest.webmanifest", "icone.svg",
  "tavelo-mt.js", "tavelo-mt.wasm", "tavelo-mt.worker.js",
  "tavelo-ancien-mt.js", "tavelo-ancien-mt.wasm", "tavelo-ancien-mt.worker.js",
  "tavelo-st.js", "tavelo-st.wasm", "tavelo-ancien-st.js", "tavelo-ancien-st.wasm",
];

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FICHIERS)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (e) => {
  e.waitUntil(caches.keys()
    .then((noms) => Promise.all(noms.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The kept copy first (the page's address whatever its query), then the network.
self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET") return;
  e.respondWith(caches.open(CACHE).then((c) =>
    c.match(e.request, {ignoreSearch: true}).then((r) => r || fetch(e.request))));
});
