// Keeps the app's files so the game plays offline after the first visit. The build writes its
// stamp below, so every build is a new worker with its own cache, and the old cache goes once
// the new one is complete.
const BUILD = '@QUORVIK_BUILD_STAMP@';
const CACHE = `quorvik-${BUILD}`;
const FILES = [
  './',
  'index.html',
  'style.css',
  'shell.js',
  'manifest.webmanifest',
  'quorvik.js',
  'quorvik.wasm',
  'quorvik.data',
  'icons/icon-192.png',
  'icons/icon-512.png',
];

self.addEventListener('install', (event) => {
  // Fetched past the browser's HTTP cache, so a new build never stores an old file.
  const requests = FILES.map((file) => new Request(file, {cache: 'reload'}));
  event.waitUntil(
      caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names
                                                       .filter((name) => name.startsWith('quorvik-') &&
                                                                         name !== CACHE)
                                                       .map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

// The app's own files come from the cache first; anything else of this site is fetched and
// kept as well, and other sites are left to the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const hit = await cache.match(request, {ignoreSearch: true});
    if (hit) return hit;
    const response = await fetch(request);
    if (response.ok && response.type === 'basic') cache.put(request, response.clone());
    return response;
  }));
});
