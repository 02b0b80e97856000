// Keeps the game's files so it starts offline: each request is answered from the network when
// it can (and the copy kept), else from the kept copy.
const CACHE = 'rotorfall';

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll([
        './', 'index.html', 'page.js', 'rotorfall.js', 'rotorfall.wasm', 'rotorfall.data',
        'manifest.webmanifest', 'rotorfall-256.png', 'rotorfall-512.png',
    ])));
    self.skipWaiting();
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET' || new URL(event.request.url).origin !== location.origin)
        return;
    event.respondWith(fetch(event.request)
        .then((response) => {
            if (response.ok) {
                const copy = response.clone();
                caches.open(CACHE).then((cache) => cache.put(event.request, copy));
            }
            return response;
        })
        .catch(() => caches.match(event.request, {ignoreSearch: true})));
});
