// The player's own table of games in the page, and the score board that serves it.
// Every game that ends after play is kept with its recording in the browser's storage
// (the list in localStorage, each recording beside the others in IndexedDB, page_files.js);
// the best are listed in a panel, each with a Watch button, in the order of the game's
// own table: victories first, then the higher score, then fewer frames, then the
// earlier game. When the page is served by a score board (kestrav-scores), the game
// just played can be sent to it from the end's dialog. The game hands over each game
// with its result (`kestrav-game`).
(function() {
  'use strict';
  var element = function(id) { return document.getElementById(id); };
  function tellNote(text) {
    window.dispatchEvent(new CustomEvent('kestrav-note', {detail: text}));
  }
  var GAMES = 'kestrav-games';
  var LENGTH = 10;

  function better(a, b) {
    var keys = function(g) { return [g.outcome === 'victory' ? 0 : 1, -g.score, g.frames, g.date]; };
    var x = keys(a), y = keys(b);
    for (var i = 0; i < x.length; ++i)
      if (x[i] !== y[i]) return x[i] < y[i] ? -1 : 1;
    return 0;
  }
  function kept() {
    try {
      var games = JSON.parse(localStorage.getItem(GAMES) || '[]');
      return Array.isArray(games) ? games.filter(function(g) {
        return g && typeof g.score === 'number' && typeof g.key === 'string';
      }) : [];
    } catch (e) {
      return [];
    }
  }
  // Keeps `games` (best first) to the table's length; the recordings of those it drops
  // are let go.
  function keep(games) {
    games.slice(LENGTH).forEach(function(g) { kvPageFiles.forget(g.key).catch(function() {}); });
    games = games.slice(0, LENGTH);
    try {
      localStorage.setItem(GAMES, JSON.stringify(games));
    } catch (e) {
      tellNote('Your table of games could not be kept: the browser refused its storage.');
    }
    return games;
  }

  function show(games) {
    var panel = element('best-games');
    var rows = element('best-games-rows');
    if (!panel || !rows) return;
    rows.textContent = '';
    games.forEach(function(g, i) {
      var row = document.createElement('tr');
      [i + 1, g.score, g.level, g.outcome, g.date, g.cheat ? 'yes' : 'no'].forEach(function(v) {
        var cell = document.createElement('td');
        cell.textContent = String(v);
        row.appendChild(cell);
      });
      var cell = document.createElement('td');
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'Watch';
      button.addEventListener('click', function() {
        kvPageFiles.found(g.key, false).then(function(bytes) {
          if (!bytes) throw new Error('the browser no longer holds it');
          return kvPageFiles.watchBytes('your game of ' + g.date, bytes);
        }).catch(function(error) {
          tellNote('The game could not be watched: ' + (error && error.message || 'the browser refused') + '.');
        });
      });
      cell.appendChild(button);
      row.appendChild(cell);
      rows.appendChild(row);
    });
    panel.hidden = games.length === 0;
  }

  function dateNow() {
    var d = new Date();
    var two = function(n) { return String(n).padStart(2, '0'); };
    return d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate()) + ' ' +
        two(d.getHours()) + ':' + two(d.getMinutes());
  }

  // --- The score board serving the page, if one does: its API answers beside the page.
  var board = fetch('api/scores?per_page=1', {credentials: 'same-origin'})
      .then(function(response) { return response.ok ? response.json() : null; })
      .then(function(answer) { return !!(answer && Array.isArray(answer.entries)); })
      .catch(function() { return false; });
  var last = null;  // the bytes of the game just played

  function send(event) {
    event.preventDefault();
    var name = element('score-name').value.trim();
    if (!last || !name) return;
    var button = element('send-score-button');
    button.disabled = true;
    fetch('api/scores?name=' + encodeURIComponent(name), {
      method: 'POST',
      body: last,
      headers: {'Content-Type': 'text/plain'},
      credentials: 'same-origin',
    }).then(function(response) {
      return response.json().then(function(answer) { return {status: response.status, answer: answer}; });
    }).then(function(r) {
      if (r.status === 201)
        tellNote('The board listed your game: entry ' + r.answer.entry.id + ', score ' + r.answer.entry.score + '.');
      else if (r.status === 200)
        tellNote('The board lists this game already.');
      else
        tellNote('The board refused the game: ' + (r.answer.error || 'status ' + r.status) + '.');
      element('send-score').hidden = r.status === 200 || r.status === 201;
    }).catch(function(error) {
      tellNote('The game could not be sent: ' + error.message + '.');
    }).finally(function() { button.disabled = false; });
  }
  // The form that sends the game just played, made in the end's dialog only where a
  // board serves the page.
  function offerSending() {
    var form = element('send-score');
    if (!form) {
      form = document.createElement('form');
      form.id = 'send-score';
      var name = document.createElement('input');
      name.id = 'score-name';
      name.type = 'text';
      name.maxLength = 32;
      name.required = true;
      name.placeholder = 'Your name';
      name.autocomplete = 'nickname';
      name.setAttribute('aria-label', 'Your name on the score board');
      var button = document.createElement('button');
      button.id = 'send-score-button';
      button.type = 'submit';
      button.textContent = 'Send to the score board';
      form.appendChild(name);
      form.appendChild(button);
      form.addEventListener('submit', send);
      element('ended').appendChild(form);
    }
    form.hidden = false;
  }

  addEventListener('kestrav-game', function(event) {
    var r = event.detail.result;
    if (!r || !(r.frames > 0)) return;
    last = event.detail.bytes;
    var key = 'table-' + Date.now() + '-' + Math.floor(Math.random() * 1e6);
    var game = {score: r.score, level: r.level, outcome: r.outcome, frames: r.frames, cheat: r.cheat,
                date: dateNow(), key: key};
    board.then(function(served) { if (served) offerSending(); });
    kvPageFiles.keep(key, event.detail.bytes).then(function() {
      var games = kept();
      games.push(game);
      show(keep(games.sort(better)));
    }).catch(function() {
      tellNote('This game could not be kept in your table: the browser refused its storage.');
    });
  });
  show(kept().sort(better));
})();
