// Keeps the page, the engine and the default voice for use offline (another
// voice once it has been chosen): every file is served from the cache once
// it has been fetched, and fetched again in the background so a new version
// arrives on the next visit.
const cache_name = 'orvena-page-v5';
const files = [
  './',
  'index.html',
  'style.css',
  'app.js',
  'orvena/orvena.js',
  'orvena/common.js',
  'orvena/encode.js',
  'orvena/engine.js',
  'orvena/worker-engine.js',
  'orvena/wav.js',
  'orvena/voices.js',
  'orvena/worker.js',
  'orvena/engine/orvena-engine.js',
  'orvena/engine/orvena-engine.wasm',
  'orvena/voices/default/daneshort.bin',
  'orvena/voices/default/adrlong.bin',
  'orvena/voices/default/intershort.bin',
  'orvena/voices/default/dlugkaj.bin',
  'orvena/voices/default/lenkaj.bin',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cache_name).then((cache) => cache.addAll(files)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys().then((names) => Promise.all(names.filter((n) => n !== cache_name).map((n) => caches.delete(n)))),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== location.origin) return;
  event.respondWith(
    caches.open(cache_name).then(async (cache) => {
      const cached = await cache.match(event.request);
      const fresh = fetch(event.request)
        .then((response) => {
          if (response.ok) cache.put(event.request, response.clone());
          return response;
        })
        .catch(() => cached);
      return cached ?? fresh;
    }),
  );
});
