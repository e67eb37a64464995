// The player's games taken out of the page and brought back: every saved game and the
// last game's recording exported as one tar file, and such a file (or a single save or
// recording, as the window game writes them) imported. An imported save is checked as
// the game checks a save it loads, and nothing is imported unless every file of it
// can be. The page also asks the browser to keep its storage, which browsers otherwise
// may clear.
(function() {
  'use strict';
  var SAVES = '/C';  // the game's "C:\" drive (save_drive.h)
  var IMPORT_LIMIT = 32 << 20;
  var element = function(id) { return document.getElementById(id); };
  function tellNote(text) {
    window.dispatchEvent(new CustomEvent('kestrav-note', {detail: text}));
  }
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persisted().then(function(kept) {
      if (!kept) return navigator.storage.persist();
    }).catch(function() {});
  }

  // --- tar (ustar): 512-byte blocks, each file a header and its bytes.
  var utf8 = new TextEncoder();
  function octal(n, width) { return n.toString(8).padStart(width - 1, '0') + '\0'; }
  function tarFile(name, bytes) {
    var header = new Uint8Array(512);
    var put = function(at, text) { header.set(utf8.encode(text), at); };
    put(0, name);
    put(100, octal(0o644, 8));
    put(108, octal(0, 8));
    put(116, octal(0, 8));
    put(124, octal(bytes.length, 12));
    put(136, octal(Math.floor(Date.now() / 1000), 12));
    put(148, '        ');
    put(156, '0');
    put(257, 'ustar\u000000');
    var sum = header.reduce(function(a, b) { return a + b; }, 0);
    put(148, octal(sum, 7) + ' ');
    var padded = new Uint8Array(Math.ceil(bytes.length / 512) * 512);
    padded.set(bytes);
    return [header, padded];
  }
  function tar(files) {
    var parts = [];
    files.forEach(function(f) { parts = parts.concat(tarFile(f.name, f.bytes)); });
    parts.push(new Uint8Array(1024));
    return new Blob(parts, {type: 'application/x-tar'});
  }
  // The files of a tar, or null when the bytes are not one.
  function untar(bytes) {
    var files = [];
    var text = new TextDecoder();
    for (var at = 0; at + 512 <= bytes.length;) {
      var header = bytes.subarray(at, at + 512);
      if (header.every(function(b) { return b === 0; })) return files;
      var field = function(from, length) {
        var f = header.subarray(from, from + length);
        var end = f.indexOf(0);
        return text.decode(end < 0 ? f : f.subarray(0, end));
      };
      var sum = 0;
      header.forEach(function(b, i) { sum += i >= 148 && i < 156 ? 32 : b; });
      var size = parseInt(field(124, 12).trim(), 8);
      if (field(257, 5) !== 'ustar' || parseInt(field(148, 8).trim(), 8) !== sum || !(size >= 0) ||
          at + 512 + size > bytes.length)
        return null;
      var type = field(156, 1);
      if (type === '0' || type === '') files.push({name: field(0, 100), bytes: bytes.slice(at + 512, at + 512 + size)});
      at += 512 + Math.ceil(size / 512) * 512;
    }
    return null;
  }

  // --- Export.
  function savedGames() {
    try {
      return FS.readdir(SAVES).filter(function(n) { return /\.sav$/.test(n); }).sort();
    } catch (e) {
      return [];
    }
  }
  function exportGames() {
    var files = savedGames().map(function(n) {
      return {name: 'saves/' + n, bytes: FS.readFile(SAVES + '/' + n)};
    });
    var recording = kvPageFiles.lastRecording();
    if (recording) files.push({name: 'recordings/last-game.rec', bytes: recording});
    if (!files.length) return tellNote('There are no saved games or recordings to export yet.');
    kvPageFiles.download(tar(files), 'Saved games and recordings', 'tar');
  }

  // --- Import. A file's name as the page shows it: its characters, with any that do not
  // show (control characters) written as \u escapes.
  function shown(name) {
    return '"' + name.replace(/[\u0000-\u001f\u007f-\u009f"\\]/g, function(c) {
      return '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0');
    }) + '"';
  }
  function saveProblem(name, bytes) {
    var size = lengthBytesUTF8(name) + 1;
    var file = _malloc(size);
    stringToUTF8(name, file, size);
    var at = _malloc(Math.max(bytes.length, 1));
    HEAPU8.set(bytes, at);
    var problem = UTF8ToString(_kv_save_problem(file, at, bytes.length));
    _free(at);
    _free(file);
    return problem;
  }
  // What a file brings: { saves: [{name, bytes}], recording }, or a string saying why
  // nothing of it can be imported.
  function contents(file, bytes) {
    var out = {saves: [], recording: null};
    var take = function(name, data, within) {
      var where = within ? shown(name) + ' in ' + shown(file.name) : shown(name);
      if (/\.rec$/.test(name)) {
        out.recording = data;
        return '';
      }
      if (!/\.sav$/.test(name)) return where + ' is neither a saved game (.sav) nor a recording (.rec).';
      var plain = name.slice(name.lastIndexOf('/') + 1);
      var problem = saveProblem(plain, data);
      if (problem) return where + ': ' + problem;
      out.saves.push({name: plain, bytes: data});
      return '';
    };
    if (/\.tar$/i.test(file.name)) {
      var files = untar(bytes);
      if (!files) return shown(file.name) + ' is not a file of saved games the page exported.';
      for (var i = 0; i < files.length; ++i) {
        var why = take(files[i].name, files[i].bytes, true);
        if (why) return why;
      }
      return out;
    }
    return take(file.name, bytes, false) || out;
  }
  function importGames(file) {
    if (file.size > IMPORT_LIMIT)
      return tellNote('Nothing was imported: ' + shown(file.name) + ' is longer than 32 MiB.');
    file.arrayBuffer().then(function(buffer) {
      var found = contents(file, new Uint8Array(buffer));
      if (typeof found === 'string') return tellNote('Nothing was imported: ' + found);
      found.saves.forEach(function(s) { FS.writeFile(SAVES + '/' + s.name, s.bytes); });
      if (found.recording) kvPageFiles.keepRecording(found.recording);
      var said = [];
      if (found.saves.length)
        said.push(found.saves.length === 1 ? 'the saved game ' + shown(found.saves[0].name) :
                                             found.saves.length + ' saved games');
      if (found.recording) said.push('a recording');
      if (!said.length) return tellNote(shown(file.name) + ' holds no saved games or recordings.');
      FS.syncfs(false, function(error) {
        tellNote(error ? 'The browser refused to keep the imported games: ' + error.message :
                         'Imported ' + said.join(' and ') + '.');
      });
    }).catch(function(error) { tellNote('Nothing was imported: ' + error.message); });
  }

  var importFile = element('import-file');
  addEventListener('kestrav-export', exportGames);
  addEventListener('kestrav-import', function() { importFile.click(); });
  // The buttons give the keyboard back to the game once pressed.
  element('export').addEventListener('click', function(event) {
    event.currentTarget.blur();
    exportGames();
  });
  element('import').addEventListener('click', function(event) {
    event.currentTarget.blur();
    importFile.click();
  });
  importFile.addEventListener('change', function() {
    if (importFile.files.length) importGames(importFile.files[0]);
    importFile.value = '';
  });
})();
