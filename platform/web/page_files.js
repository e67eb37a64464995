// The files the page hands to the browser and takes from the player: pictures of the
// screen, the recording of the game just played, and a recording to watch (opened,
// dropped on the page, or named in its address) with the buttons of its speed. The
// game hands over the picture (`kestrav-picture`) and the recording
// (`kestrav-recording`), and asks at its start for a recording opened before the
// reload that starts it (`kestrav-watch`). The recordings are kept in the browser's
// storage (IndexedDB), which holds one of 16 MiB. What the page's import and export of games
// (page_games.js) and the player's table (page_table.js) share of it is in `kvPageFiles`.
var kvPageFiles = {};
(function() {
  'use strict';
  var element = function(id) { return document.getElementById(id); };
  function tellNote(text) {
    window.dispatchEvent(new CustomEvent('kestrav-note', {detail: text}));
  }
  // Recordings the page keeps in the browser's storage (IndexedDB), which holds them
  // whole: the last game's, and one opened to be watched after the reload that starts
  // it. `act(store, answer)` works on the store; resolves to what it answered.
  function kept(act) {
    return new Promise(function(resolve, reject) {
      var open = indexedDB.open('kestrav-page', 1);
      open.onupgradeneeded = function() { open.result.createObjectStore('files'); };
      open.onerror = function() { reject(open.error); };
      open.onsuccess = function() {
        var db = open.result;
        var result = null;
        var done = db.transaction('files', 'readwrite');
        act(done.objectStore('files'), function(r) { result = r; });
        done.oncomplete = function() {
          db.close();
          resolve(result);
        };
        done.onerror = done.onabort = function() {
          db.close();
          reject(done.error);
        };
      };
    });
  }
  function keep(key, value) {
    return kept(function(store) { store.put(value, key); });
  }
  function found(key, remove) {
    return kept(function(store, answer) {
      var asked = store.get(key);
      asked.onsuccess = function() { answer(asked.result === undefined ? null : asked.result); };
      if (remove) store.delete(key);
    });
  }

  // --- Files the page hands to the browser: pictures of the screen and recordings,
  // named for the moment they were kept.
  function stamped(ext) {
    var d = new Date();
    var two = function(n) { return String(n).padStart(2, '0'); };
    return 'kestravondel-' + d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate()) +
        '-' + two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds()) + '.' + ext;
  }
  function download(blob, what, ext) {
    var name = stamped(ext);
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
    tellNote(what + ' saved as ' + name);
  }
  addEventListener('kestrav-picture', function(event) { download(event.detail, 'Picture', 'png'); });

  // The recording of the game just played: offered at its end, and in the menu of the
  // next game (kept in the tab for as long as it is open).
  var recording = null;
  var recordingBytes = null;
  function offerRecording(bytes) {
    recordingBytes = bytes;
    recording = new Blob([bytes], {type: 'application/octet-stream'});
    element('save-recording').hidden = false;
    element('menu-recording').hidden = false;
  }
  function saveRecording() {
    if (recording) download(recording, 'Recording', 'rec');
  }
  element('save-recording').addEventListener('click', saveRecording);
  addEventListener('kestrav-save-recording', saveRecording);
  var LAST_RECORDING = 'last-recording';
  function keepRecording(bytes) {
    offerRecording(bytes);
    keep(LAST_RECORDING, bytes).catch(function() {});  // else offered until the page is left
  }
  addEventListener('kestrav-recording', function(event) { keepRecording(event.detail); });
  kvPageFiles.download = download;
  kvPageFiles.keepRecording = keepRecording;
  kvPageFiles.lastRecording = function() { return recordingBytes; };
  // (Looked for once the game shows its first picture, which comes sooner without it.)
  addEventListener('kestrav-shown', function() {
    found(LAST_RECORDING, false).then(function(bytes) {
      if (bytes && !recordingBytes) offerRecording(bytes);
    }).catch(function() {});
  }, {once: true});

  // --- Watching a recording: one opened (or dropped on the page) is kept for the reload
  // that starts it; the speed buttons set how fast it runs.
  var RECORDING_LIMIT = 16 << 20;
  kvPageFiles.recordingLimit = RECORDING_LIMIT;
  var WATCH = 'watch';
  function watch(file) {
    if (file.size > RECORDING_LIMIT) {
      tellNote('That file is longer than 16 MiB: too long to be a recording.');
      return;
    }
    file.arrayBuffer()
        .then(function(buffer) { return keep(WATCH, {name: file.name, bytes: new Uint8Array(buffer)}); })
        .then(function() {
          sessionStorage.setItem(WATCH_KEPT, 'yes');
          location.reload();
        })
        .catch(function(error) {
          tellNote('The recording could not be opened: ' + (error && error.message || 'the browser refused.'));
        });
  }
  // The game asks at its start for a recording opened before the reload: it gets a
  // promise of { name, bytes }, or of null when none was. (The tab notes that one was,
  // so that a game that watches none starts without asking the storage.)
  var WATCH_KEPT = 'kestrav-watch-kept';
  addEventListener('kestrav-watch', function(event) {
    try {
      if (sessionStorage.getItem(WATCH_KEPT) !== 'yes') return;
      sessionStorage.removeItem(WATCH_KEPT);
    } catch (e) {
      return;
    }
    event.detail.kept = found(WATCH, true).catch(function() { return null; });
  });
  var watchFile = element('watch-file');
  element('watch').addEventListener('click', function() { watchFile.click(); });
  watchFile.addEventListener('change', function() {
    if (watchFile.files.length) watch(watchFile.files[0]);
  });
  addEventListener('dragover', function(event) { event.preventDefault(); });
  addEventListener('drop', function(event) {
    event.preventDefault();
    var files = event.dataTransfer && event.dataTransfer.files;
    if (files && files.length) watch(files[0]);
  });
  // The player's table of games (page_table.js) keeps its recordings here too, and
  // watches one after the reload that starts it.
  kvPageFiles.keep = keep;
  kvPageFiles.found = found;
  kvPageFiles.forget = function(key) { return kept(function(store) { store.delete(key); }); };
  kvPageFiles.watchBytes = function(name, bytes) {
    return keep(WATCH, {name: name, bytes: bytes}).then(function() {
      sessionStorage.setItem(WATCH_KEPT, 'yes');
      location.reload();
    });
  };
  document.querySelectorAll('#speeds button').forEach(function(button) {
    button.addEventListener('click', function() {
      if (button.dataset.key) {
        window.dispatchEvent(new KeyboardEvent('keydown', {key: button.dataset.key, cancelable: true}));
        return;
      }
      document.querySelectorAll('#speeds [data-speed]').forEach(function(b) {
        b.setAttribute('aria-pressed', b === button ? 'true' : 'false');
      });
    });
  });
})();
