// The service worker: keeps every file of the site in a cache of its own, so that after
// one visit the game loads and plays with no network, and answers from that cache
// first. The build writes the cache's name, which carries a digest of every file's
// content, and the list of files into this file; any change to the site therefore
// changes this file, the browser installs the new worker beside the old one, and the
// new one, once it has cached the whole new site, takes over and deletes the old cache.
//
// Copyright © 2026 Els desenvolupadors de Quilovanta. GPL-3.0-or-later.

const kCacheName = "@QUILOVANTA_CACHE_NAME@";
const kSiteFiles = "@QUILOVANTA_SITE_FILES@".split(" ");
// Every cache of this game, old or new, is named with this prefix; other caches of the
// same host are left alone.
const kCachePrefix = "quilovanta-";

self.addEventListener("install", (event) => {
    // From the network, never from the browser's HTTP cache, which may hold a file of
    // the previous version.
    const requests = kSiteFiles.map((file) => new Request(file, { cache: "reload" }));
    event.waitUntil(
        caches.open(kCacheName)
            .then((cache) => cache.addAll(requests))
            .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names
                .filter((name) => name.startsWith(kCachePrefix) && name !== kCacheName)
                .map((name) => caches.delete(name))))
            .then(() => self.clients.claim()));
});

// The site's folder itself stands for its index.html.
function cacheKey(request) {
    const url = new URL(request.url);
    url.search = "";
    url.hash = "";
    if (url.pathname.endsWith("/"))
        url.pathname += "index.html";
    return url.href;
}

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(
        caches.open(kCacheName)
            .then((cache) => cache.match(cacheKey(request)))
            .then((cached) => cached || fetch(request)));
});
