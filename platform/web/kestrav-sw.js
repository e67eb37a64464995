// The page's service worker: it keeps the page's files, so that after one visit the
// game starts and plays with no network. Each build names its own store (the build
// script fills in the files' digest), and the stores of older builds are let go.
'use strict';
var STORE = 'kestravondel-@DIGEST@';
var FILES = [
  'kestrav.html', 'kestrav.js', 'kestrav.wasm', 'kestrav.webmanifest', 'kestrav-192.png',
  'kestrav-512.png',
];

self.addEventListener('install', function(event) {
  // As the server has them now: the browser's own copies, which the page has just
  // fetched, once the server says they are still current (so a first visit does not
  // fetch them twice), else the server's.
  var fresh = FILES.map(function(f) { return new Request(f, {cache: 'no-cache'}); });
  event.waitUntil(caches.open(STORE)
                      .then(function(store) { return store.addAll(fresh); })
                      .then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys()
                      .then(function(names) {
                        return Promise.all(names.filter(function(n) {
                          return n.indexOf('kestravondel-') === 0 && n !== STORE;
                        }).map(function(n) { return caches.delete(n); }));
                      })
                      .then(function() { return self.clients.claim(); }));
});

// The kept files first; anything else (and a file the store lost) from the network.
self.addEventListener('fetch', function(event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(STORE).then(function(store) {
    return store.match(event.request, {ignoreSearch: true}).then(function(kept) {
      return kept || fetch(event.request);
    });
  }));
});
