// The page's side of the browser backend: the canvas, the sound through Web Audio,
// the saved games in the browser's storage, the page's messages and the test hook.
// Every function here is called from the game's C++ code (platform/web/page.h); the
// page's controls (page_controls.js) hear from them and speak to them through events.

mergeInto(LibraryManager.library, {
  $kvPage: {
    element: function(id) { return document.getElementById(id); },
    show: function(id, text) {
      var e = kvPage.element(id);
      if (!e) return;
      if (text !== undefined) e.textContent = text;
      e.hidden = false;
    },
    hide: function(id) {
      var e = kvPage.element(id);
      if (e) e.hidden = true;
    },
    audio: null,
    watched: null,  // the name of the recording being watched
    held: false,
    image: null,
    shown: false,
    controls: null,
    tell: function(type, detail) { window.dispatchEvent(new CustomEvent(type, {detail: detail})); },
    test: function() {
      return typeof globalThis.kestravTest === 'object' && globalThis.kestravTest !== null ?
          globalThis.kestravTest :
          null;
    },
  },

  kv_page_message__deps: ['$kvPage'],
  kv_page_message: function(text) { kvPage.show('message', UTF8ToString(text)); },

  kv_page_ended__deps: ['$kvPage'],
  kv_page_ended: function(reason) {
    var words = [
      'The game has ended.',
      'You have left the game.',
      'Your ship is lost: the game is over.',
      'You have won the game!',
    ];
    kvPage.hide('sound-hint');
    kvPage.hide('paused');
    kvPage.show('ended-text', words[reason] || words[0]);
    kvPage.show('ended');
    var again = kvPage.element('again');
    if (again) again.focus();
    kvPage.tell('kestrav-ended');
    var test = kvPage.test();
    if (test) test.ended = true;
  },

  kv_page_note__deps: ['$kvPage'],
  kv_page_note: function(text) { kvPage.tell('kestrav-note', UTF8ToString(text)); },

  kv_page_paused__deps: ['$kvPage'],
  kv_page_paused: function(pieces, count) {
    var banner = kvPage.element('paused');
    if (!banner) return;
    banner.hidden = count === 0;
    kvPage.tell('kestrav-paused', count > 0);
    var context = banner.getContext('2d');
    context.clearRect(0, 0, banner.width, banner.height);
    var at = pieces >> 2;
    for (var i = 0; i < count; ++i, at += 7) {
      var p = HEAP32.subarray(at, at + 7);
      context.fillStyle = 'rgb(' + p[4] + ',' + p[5] + ',' + p[6] + ')';
      context.fillRect(p[0], p[1], p[2], p[3]);
    }
  },

  kv_page_key_wait__deps: ['$kvPage'],
  kv_page_key_wait: function(wait) {
    kvPage.tell('kestrav-wait', ['play', 'answer', 'any-key', 'line'][wait] || 'play');
  },

  // The canvas holds the game's screen in its own pixels: saved as they are (the page's
  // controls hand the picture to the browser).
  kv_page_screenshot__deps: ['$kvPage'],
  kv_page_screenshot: function() {
    var canvas = kvPage.element('screen');
    if (!canvas || !canvas.toBlob) return;
    canvas.toBlob(function(blob) {
      if (blob) kvPage.tell('kestrav-picture', blob);
      else kvPage.tell('kestrav-note', 'The picture could not be made.');
    }, 'image/png');
  },

  // The game just played was recorded at `path`: handed to the page's controls, which
  // offer to save it, and with its result to the player's table (page_table.js).
  kv_page_recording__deps: ['$kvPage', '$FS'],
  kv_page_recording: function(path, result) {
    var bytes = FS.readFile(UTF8ToString(path));
    kvPage.tell('kestrav-recording', bytes);
    kvPage.tell('kestrav-game', {bytes: bytes, result: JSON.parse(UTF8ToString(result))});
  },

  // The recording the player asked to watch, written to `path`: one opened from a file
  // (the page's controls kept it for the reload that starts it) or named in the address
  // (?watch=NAME: a file beside the page, its name only), fetched with its progress on
  // the page and refused as soon as it proves longer than a recording can be. 1 when
  // there is one; 0 when none was asked for or it could not be had, the page saying why.
  kv_page_watched__deps: ['$kvPage', '$FS'],
  kv_page_watched: function(path) {
    var file = UTF8ToString(path);
    var limit = kvPageFiles.recordingLimit;
    var refused = function(why) { throw new Error(why); };
    var fetched = function(name) {
      if (!/^[A-Za-z0-9][A-Za-z0-9._-]{0,99}$/.test(name) || name.indexOf('..') >= 0)
        refused('A recording to watch is named by its file beside the page (letters, digits, ' +
                '"-", "_" and "."): "' + name + '" is not one.');
      var tooLong = 'The recording "' + name + '" is longer than 16 MiB: too long to be a recording.';
      var unfetched = function(why) { return 'The recording "' + name + '" could not be fetched: ' + why + '.'; };
      return fetch(name, {credentials: 'same-origin'}).then(function(response) {
        if (!response.ok) refused(unfetched('the server answered ' + response.status));
        var size = Number(response.headers.get('content-length'));
        if (size > limit) refused(tooLong);
        var reader = response.body.getReader();
        var pieces = [];
        var got = 0;
        var next = function() {
          return reader.read().then(function(piece) {
            if (piece.done) {
              var bytes = new Uint8Array(got);
              pieces.reduce(function(at, p) { bytes.set(p, at); return at + p.length; }, 0);
              return {name: name, bytes: bytes};
            }
            got += piece.value.length;
            if (got > limit) {
              reader.cancel().catch(function() {});
              refused(tooLong);
            }
            pieces.push(piece.value);
            var mb = function(n) { return (n / 1048576).toFixed(1); };
            kvPage.tell('kestrav-note', 'Fetching the recording "' + name + '": ' + mb(got) + ' MB' +
                        (size > 0 ? ' of ' + mb(size) : '') + '…');
            return next();
          });
        };
        return next();
      }, function(error) { refused(unfetched(error.message)); });
    };
    // (All of it inside the sleep, which the call that ends the sleep does not run again.)
    return Asyncify.handleSleep(function(wakeUp) {
      var opened = {kept: null};  // the page's controls fill it in (page_files.js)
      kvPage.tell('kestrav-watch', opened);
      var named = new URLSearchParams(location.search).get('watch');
      if (!opened.kept && named === null) return wakeUp(0);
      Promise.resolve(opened.kept)
          .then(function(kept) { return kept || (named === null ? null : fetched(named)); })
          .then(function(recording) {
            if (!recording) return wakeUp(0);
            FS.writeFile(file, recording.bytes);
            kvPage.watched = recording.name;
            wakeUp(1);
          }, function(error) {
            kvPage.show('message', error.message);
            wakeUp(0);
          });
    });
  },

  // The name of the player's file that kv_page_watched wrote, as a new C string (the
  // caller frees it).
  kv_page_watched_name__deps: ['$kvPage'],
  kv_page_watched_name: function() {
    var name = kvPage.watched || '';
    var size = lengthBytesUTF8(name) + 1;
    var out = _malloc(size);
    stringToUTF8(name, out, size);
    return out;
  },

  // The recording is being watched: the page shows the buttons of its speed.
  kv_page_watching: function() { document.body.classList.add('watching'); },

  // The speed the player chose for watching a recording.
  kv_page_speed: function() {
    var chosen = document.querySelector('#speeds [aria-pressed="true"]');
    return chosen ? Number(chosen.dataset.speed) : 1;
  },

  // The controls' presses for the game, oldest first (page.h's kv_page_control).
  kv_page_control__deps: ['$kvPage'],
  kv_page_control: function() {
    if (!kvPage.controls) {
      kvPage.controls = [];
      window.addEventListener('kestrav-weapon', function(event) {
        if (event.detail === -1) kvPage.controls.push(1);
        if (event.detail === 1) kvPage.controls.push(2);
      });
      window.addEventListener('kestrav-quit', function() { kvPage.controls.push(3); });
    }
    return kvPage.controls.length ? kvPage.controls.shift() : 0;
  },

  // 1 while the page holds the game: its menu is open.
  kv_page_held__deps: ['$kvPage'],
  kv_page_held: function() {
    var menu = kvPage.element('menu');
    return menu && !menu.hidden ? 1 : 0;
  },

  // 0 when the player turned off pausing as the page loses the focus, else 1.
  kv_page_pause_unfocused: function() {
    try {
      return localStorage.getItem('kestrav-pause-unfocused') === 'no' ? 0 : 1;
    } catch (e) {
      return 1;
    }
  },

  // One of the player's settings kept in the page's storage (`kestrav-` and its
  // name), as a new C string (the caller frees it); 0 when there is none.
  kv_page_stored: function(name) {
    var text = null;
    try {
      text = localStorage.getItem('kestrav-' + UTF8ToString(name));
    } catch (e) {
    }
    if (!text) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
  },

  // Says a text the game shows to whoever listens to the page (a screen reader).
  kv_page_say__deps: ['$kvPage'],
  kv_page_say: function(text) {
    var said = kvPage.element('said');
    if (!said) return;
    var line = document.createElement('p');
    line.textContent = UTF8ToString(text);
    said.appendChild(line);
    while (said.childNodes.length > 8) said.removeChild(said.firstChild);
  },

  kv_time_of_day: function() {
    var d = new Date();
    return ((d.getHours() * 60 + d.getMinutes()) * 60 + d.getSeconds()) +
        d.getMilliseconds() / 1000;
  },

  kv_toggle_fullscreen__deps: ['$kvPage'],
  kv_toggle_fullscreen: function() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
      return;
    }
    var play = kvPage.element('play');
    if (play && play.requestFullscreen) play.requestFullscreen().catch(function() {});
  },

  // The picture: width x height RGBA pixels at `pixels`.
  kv_canvas_show__deps: ['$kvPage'],
  kv_canvas_show: function(pixels, width, height) {
    var canvas = kvPage.element('screen');
    if (!canvas) return;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      kvPage.image = null;
    }
    var context = canvas.getContext('2d');
    if (!kvPage.image) kvPage.image = context.createImageData(width, height);
    kvPage.image.data.set(HEAPU8.subarray(pixels, pixels + width * height * 4));
    context.putImageData(kvPage.image, 0, 0);
    if (!kvPage.shown) {
      kvPage.shown = true;
      performance.mark('kestrav-first-picture');  // for scripts/bench-web-first-picture.sh
      kvPage.tell('kestrav-shown');
    }
  },

  // Sound. The context is made at once but starts only on a key press (browsers allow
  // sound after the player has done something); until then the hint shows.
  kv_audio_open__deps: ['$kvPage'],
  kv_audio_open: function() {
    var Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) {
      kvPage.show('sound-hint', 'This browser has no Web Audio: the game plays without sound.');
      return 0;
    }
    try {
      kvPage.audio = new Context();
    } catch (e) {
      kvPage.show('sound-hint', 'The sound could not be started: the game plays without it.');
      return 0;
    }
    var audio = kvPage.audio;
    audio.onstatechange = function() {
      if (audio.state === 'running') kvPage.hide('sound-hint');
    };
    if (audio.state !== 'running') kvPage.show('sound-hint');
    // A tap lets the sound start too (a touch's press does not, its release does).
    window.addEventListener('pointerup', function() {
      if (!kvPage.held && audio.state === 'suspended') audio.resume().catch(function() {});
    }, true);
    return audio.sampleRate;
  },

  kv_audio_hold__deps: ['$kvPage'],
  kv_audio_hold: function(held) {
    var audio = kvPage.audio;
    kvPage.held = !!held;
    if (!audio) return;
    if (held && audio.state === 'running') audio.suspend().catch(function() {});
    if (!held && audio.state === 'suspended') audio.resume().catch(function() {});
  },

  kv_audio_start__deps: ['$kvPage'],
  kv_audio_start: function() {
    var audio = kvPage.audio;
    if (audio && audio.state === 'suspended') audio.resume().catch(function() {});
  },

  kv_audio_running__deps: ['$kvPage'],
  kv_audio_running: function() {
    return kvPage.audio && kvPage.audio.state === 'running' ? 1 : 0;
  },

  kv_audio_time__deps: ['$kvPage'],
  kv_audio_time: function() { return kvPage.audio ? kvPage.audio.currentTime : 0; },

  // `count` mono samples at `samples`, to sound from `when` on the context's clock.
  kv_audio_play__deps: ['$kvPage'],
  kv_audio_play: function(samples, count, when) {
    var audio = kvPage.audio;
    var data = HEAPF32.subarray(samples >> 2, (samples >> 2) + count);
    var buffer = audio.createBuffer(1, count, audio.sampleRate);
    buffer.copyToChannel(data, 0);
    var source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    source.start(when);
    var test = kvPage.test();
    if (test && Array.isArray(test.sound)) {
      test.soundRate = audio.sampleRate;
      test.sound.push(Array.from(data));
    }
  },

  // The saved games: the folder `path` kept in IndexedDB. Waits (through Asyncify)
  // until what the storage holds has been read; 1 when it was, 0 when the browser
  // gives the page no storage (the folder then lasts only as long as the page). A
  // save file's fsync hands the folder back to the storage (emscripten's own
  // IndexedDB file system does that under Asyncify), so a save reported as done is
  // in the storage, and one the storage refused fails like a full disk.
  kv_drive_open__deps: ['$FS', '$IDBFS'],
  kv_drive_open: function(path) {
    var dir = UTF8ToString(path);
    return Asyncify.handleSleep(function(wakeUp) {
      FS.mkdir(dir);
      var storage = null;
      try {
        storage = globalThis.indexedDB;
      } catch (e) {
      }
      if (!storage) {
        wakeUp(0);
        return;
      }
      FS.mount(IDBFS, {}, dir);
      FS.syncfs(true, function(error) { wakeUp(error ? 0 : 1); });
    });
  },

  // The test hook: an object `kestravTest` the test puts on the page before its
  // scripts run. Absent on an ordinary visit.
  kv_test_active__deps: ['$kvPage'],
  kv_test_active: function() { return kvPage.test() ? 1 : 0; },

  // A text field of the hook, as a new C string (the caller frees it); 0 when the
  // field is missing or not a string.
  kv_test_text__deps: ['$kvPage'],
  kv_test_text: function(name) {
    var test = kvPage.test();
    var value = test ? test[UTF8ToString(name)] : undefined;
    if (typeof value !== 'string') return 0;
    var size = lengthBytesUTF8(value) + 1;
    var out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
  },

  // A number field of the hook; NaN when it is missing or not a number.
  kv_test_number__deps: ['$kvPage'],
  kv_test_number: function(name) {
    var test = kvPage.test();
    var value = test ? test[UTF8ToString(name)] : undefined;
    return typeof value === 'number' ? value : NaN;
  },

  // A frame began: the real time it began at, in milliseconds of the page.
  kv_test_frame__deps: ['$kvPage'],
  kv_test_frame: function() {
    var test = kvPage.test();
    if (!test) return;
    if (!Array.isArray(test.frames)) test.frames = [];
    test.frames.push(performance.now());
  },

  kv_test_state__deps: ['$kvPage'],
  kv_test_state: function(json) {
    var test = kvPage.test();
    if (test) test.state = UTF8ToString(json);
  },
});
