// The page's service worker: keeps one version of the game (the page and the files it names, each with its
// content's hash in its name) so that it starts and plays without a network. The page itself is asked of the
// network first, so an online start always runs the newest version; offline, the cached page of this worker's
// version starts with its own files. A new version's worker takes over at once and drops the older cache.
const kVersion = '@version@';
const kFiles = /*@files@*/[];  // relative to this worker: its scope
// The packs by the density of their art; the page names its density in the worker's address (sw.js?density=2),
// and the packs of that one are kept from the start. Another density's packs are kept when fetched.
const kPacks = /*@packs@*/{};
const kDensity = new URL(self.location.href).searchParams.get('density') ?? '1';
// CacheStorage is the origin's: a copy of the game at another path keeps caches of its own.
const kPrefix = `tilepath ${self.registration.scope} `;
const kCache = kPrefix + kVersion;
const kPage = new URL('./', self.registration.scope).href;
const kKept = new Set([...kFiles, ...Object.values(kPacks).flat()]
  .map((f) => new URL(f, self.registration.scope).href));

self.addEventListener('install', (event) => {
  const files = [...kFiles, ...(kPacks[kDensity] ?? [])];
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(kPrefix) && name !== kCache) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  const address = request.url.split(/[?#]/)[0];
  if (request.mode === 'navigate') {
    if (address !== kPage && address !== kPage + 'index.html') return;  // another page of the site
    // Never stored at run time: the cached page stays the one that names this version's files.
    event.respondWith(fetch(request).catch(async () => (await caches.match(kPage, { cacheName: kCache })) ??
                                                         Response.error()));
    return;
  }
  if (!kKept.has(address)) return;
  // A file of this version not kept yet (another density's pack) is kept once fetched: its name is its content.
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    const hit = await cache.match(address);
    if (hit) return hit;
    const response = await fetch(request);
    if (response.ok) event.waitUntil(cache.put(address, response.clone()));
    return response;
  })());
});
