// The files the page hands to the browser and takes from the player: pictures of the
// screen, the recording of the game just played, and a recording to watch (opened,
// dropped on the page, or named in its address) with the buttons of its speed. The
// game hands over the picture (`kestrav-picture`) and the recording
// (`kestrav-recording`), and asks at its start for a recording opened before the
// reload that starts it (`kestrav-watch`). What the page's import and export of games
// (page_games.js) share of it is in `kvPageFiles`.
var kvPageFiles = {};
(function() {
  'use strict';
  var element = function(id) { return document.getElementById(id); };
  function tellNote(text) {
    window.dispatchEvent(new CustomEvent('kestrav-note', {detail: text}));
  }
  // Bytes as text that the tab's storage keeps (base64), and back.
  function bytesText(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }
  function textBytes(text) {
    var chars = atob(text);
    var bytes = new Uint8Array(chars.length);
    for (var i = 0; i < chars.length; ++i) bytes[i] = chars.charCodeAt(i);
    return bytes;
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
  var LAST_RECORDING = 'kestrav-last-recording';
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
  function keepRecording(bytes) {
    offerRecording(bytes);
    try {
      sessionStorage.setItem(LAST_RECORDING, bytesText(bytes));
    } catch (e) {
      // too long to keep: offered until the page is left
    }
  }
  addEventListener('kestrav-recording', function(event) { keepRecording(event.detail); });
  kvPageFiles.download = download;
  kvPageFiles.keepRecording = keepRecording;
  kvPageFiles.lastRecording = function() { return recordingBytes; };
  try {
    var last = sessionStorage.getItem(LAST_RECORDING);
    if (last) offerRecording(textBytes(last));
  } catch (e) {
  }

  // --- Watching a recording: one opened (or dropped on the page) is kept for the reload
  // that starts it; the speed buttons set how fast it runs.
  var RECORDING_LIMIT = 16 << 20;
  function watch(file) {
    if (file.size > RECORDING_LIMIT) {
      tellNote('That file is longer than 16 MiB: too long to be a recording.');
      return;
    }
    file.arrayBuffer().then(function(buffer) {
      sessionStorage.setItem(WATCH, bytesText(new Uint8Array(buffer)));
      location.reload();
    }).catch(function(error) { tellNote('The recording could not be opened: ' + error.message); });
  }
  // The game asks at its start for a recording opened before the reload.
  var WATCH = 'kestrav-watch';
  addEventListener('kestrav-watch', function(event) {
    try {
      var kept = sessionStorage.getItem(WATCH);
      sessionStorage.removeItem(WATCH);
      if (kept) event.detail.bytes = textBytes(kept);
    } catch (e) {
    }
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
