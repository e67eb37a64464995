// The page around the picture: its layout, the "Full screen" button, the notes, the
// end of a game, and the controls besides the keyboard: buttons on a touch screen and a
// gamepad. The controls press the game's keys as the keyboard does (a held one repeats
// as a held key does), so the game never knows where a key came from. The game tells
// the page what its key read waits for (the `kestrav-wait` event: play, answer,
// any-key, line); the weapon buttons ask the game for a step (`kestrav-weapon`), and a
// gamepad's Back held asks it to end (`kestrav-quit`).
(function() {
  'use strict';
  var REPEAT_DELAY_MS = 400;
  var REPEAT_EVERY_MS = 40;
  var STICK_LEAN = 0.5;
  var QUIT_HOLD_MS = 1000;  // Back held this long quits: longer than a thumb brushing it
  var NOTE_MS = 2500;
  var body = document.body;
  var element = function(id) { return document.getElementById(id); };

  // Until the game first says what it waits for it hears no key: the last one pressed
  // (on the controls before the game's code came, too) waits for its first wait for a
  // key.
  var listening = false;
  var early = kvEarlyKey;  // (the page's first script keeps it, shell.html)
  kvControls = true;
  function press(key, repeat) {
    if (!listening) {
      early = key;
      return;
    }
    var event = {key: key, repeat: !!repeat, cancelable: true};
    window.dispatchEvent(new KeyboardEvent('keydown', event));
  }
  function stepWeapon(step) {
    window.dispatchEvent(new CustomEvent('kestrav-weapon', {detail: step}));
  }

  // A key held by a control: pressed at once (by `act`, press unless given), then
  // repeated while held. A second start while held changes nothing: one repeat at a time.
  function HeldKey(key, act) {
    act = act || press;
    var timer = 0;
    var repeat = function() {
      act(key, true);
      timer = setTimeout(repeat, REPEAT_EVERY_MS);
    };
    this.key = key;
    this.start = function() {
      if (timer) return;
      act(key, false);
      timer = setTimeout(repeat, REPEAT_DELAY_MS);
    };
    this.stop = function() {
      clearTimeout(timer);
      timer = 0;
    };
  }

  // --- Layout: the bar's height, the keys beside the picture when there is room.
  var bar = element('bar');
  var keys = element('keys');
  function layout() {
    body.style.setProperty('--bar', bar.offsetHeight + 'px');
    var picture = element('picture').getBoundingClientRect();
    var spare = (document.documentElement.clientWidth - picture.width) / 2;
    body.classList.toggle('keys-beside', spare >= keys.offsetWidth + 16);
  }
  addEventListener('resize', layout);
  if (typeof ResizeObserver === 'function') new ResizeObserver(layout).observe(bar);

  // Full screen takes the picture with the controls around it.
  element('fullscreen').addEventListener('click', function(event) {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (element('play').requestFullscreen)
      element('play').requestFullscreen().catch(function() {});
    event.currentTarget.blur();
  });

  // --- Notes that show for a moment.
  var flash = element('flash');
  var flashTimer = 0;
  function tellNote(text) {
    window.dispatchEvent(new CustomEvent('kestrav-note', {detail: text}));
  }
  addEventListener('kestrav-note', function(event) {
    flash.textContent = event.detail;
    flash.hidden = false;
    clearTimeout(flashTimer);
    flashTimer = setTimeout(function() { flash.hidden = true; }, NOTE_MS);
  });

  element('again').addEventListener('click', function() { location.reload(); });

  // --- What the game waits for: the controls it does not ask for are dimmed and off.
  var typing = element('typing');
  var wait = 'play';

  // The page's own controls answer Enter and Space from the keyboard; the game does not
  // see those presses (this listener comes before the game's).
  addEventListener('keydown', function(event) {
    var target = event.target;
    var control = target instanceof Element && target !== typing && target.closest('button, a, input');
    if (control && (event.key === 'Enter' || event.key === ' ')) event.stopImmediatePropagation();
  }, true);

  addEventListener('kestrav-wait', function(event) {
    if (event.detail !== wait) choosing = false;  // a new line starts with no letter chosen
    wait = event.detail;
    body.dataset.wait = wait;
    document.querySelectorAll('#actions [data-wait]').forEach(function(b) {
      var unasked = b.dataset.wait.split(' ').indexOf(wait) < 0;
      b.classList.toggle('unasked', unasked);
      b.disabled = unasked;
      if (unasked) released(b);
    });
    if (wait !== 'line') {
      typing.tabIndex = -1;
      if (document.activeElement === typing) typing.blur();
    }
    // (Handed over once the game waits for a key, and has let go of any typed before.)
    listening = true;
    if (early && wait !== 'play') {
      setTimeout(press, 0, early);
      early = null;
    }
  });

  // --- Touch: shown on a touch screen, or once the screen has been touched.
  function useTouch() {
    if (body.classList.contains('touch')) return;
    body.classList.add('touch');
    var hint = element('sound-hint');
    if (hint.textContent === 'Press a key to start the sound.')
      hint.textContent = 'Tap a control to start the sound.';
    layout();
  }
  var coarse = window.matchMedia && matchMedia('(pointer: coarse)').matches;
  if (coarse || navigator.maxTouchPoints > 0) useTouch();
  addEventListener('pointerdown', function(event) {
    if (event.pointerType === 'touch') useTouch();
  }, true);
  layout();

  // --- The menu holds the game while it is open (the game asks whether it is).
  var menu = element('menu');
  var menuButton = element('menu-button');
  function showMenu(shown) {
    menu.hidden = !shown;
    menuButton.setAttribute('aria-expanded', shown ? 'true' : 'false');
  }
  // A tap anywhere else closes the menu.
  addEventListener('pointerdown', function(event) {
    var outside = !menu.contains(event.target) && event.target !== menuButton;
    if (!menu.hidden && outside) showMenu(false);
  }, true);
  menu.addEventListener('keydown', function(event) {
    if (event.key !== 'Escape') return;
    showMenu(false);
    menuButton.focus();
  });

  // Whether the game pauses when the page loses the focus or is hidden: remembered in
  // the page (the game reads it too), on unless the player turned it off.
  var PAUSE_UNFOCUSED = 'kestrav-pause-unfocused';
  var unfocused = element('pause-unfocused');
  try {
    unfocused.checked = localStorage.getItem(PAUSE_UNFOCUSED) !== 'no';
  } catch (e) {
  }
  unfocused.addEventListener('change', function() {
    try {
      localStorage.setItem(PAUSE_UNFOCUSED, unfocused.checked ? 'yes' : 'no');
    } catch (e) {
    }
  });

  // The player's settings that the game reads as it starts (kv_page_stored): fewer
  // flashes, the game's speed and the key lines, each kept as it changes.
  document.querySelectorAll('#menu [data-setting]').forEach(function(input) {
    var name = 'kestrav-' + input.dataset.setting;
    var checkbox = input.type === 'checkbox';
    try {
      var kept = localStorage.getItem(name);
      if (kept !== null) {
        if (checkbox) input.checked = kept === 'yes';
        else input.value = kept;
      }
    } catch (e) {
    }
    input.addEventListener('change', function() {
      try {
        localStorage.setItem(name, checkbox ? (input.checked ? 'yes' : 'no') : input.value);
      } catch (e) {
      }
    });
  });

  // The touch controls' size, how much of them is seen and the side the steering is on,
  // kept for each way up the device is held (`kestrav-pad-NAME-portrait` or -landscape).
  var upright = window.matchMedia('(orientation: portrait)');
  var padInputs = document.querySelectorAll('#menu [data-pad]');
  function wayUp() { return upright.matches ? 'portrait' : 'landscape'; }
  function padName(input) { return 'kestrav-pad-' + input.dataset.pad + '-' + wayUp(); }
  function applyPad() {
    body.style.setProperty('--pad-size', element('pad-size').value);
    body.style.setProperty('--pad-seen', element('pad-seen').value);
    body.classList.toggle('pad-swapped', element('pad-side').value === 'right');
    layout();
  }
  function readPad() {
    padInputs.forEach(function(input) {
      var kept = null;
      try {
        kept = localStorage.getItem(padName(input));
      } catch (e) {
      }
      input.value = kept !== null ? kept : input.querySelector('[selected]').value;
    });
    applyPad();
  }
  padInputs.forEach(function(input) {
    input.addEventListener('change', function() {
      try {
        localStorage.setItem(padName(input), input.value);
      } catch (e) {
      }
      applyPad();
    });
  });
  if (upright.addEventListener) upright.addEventListener('change', readPad);
  readPad();

  // The pause button shows whether the game stands still.
  var pauseButton = element('pause-button');
  addEventListener('kestrav-paused', function(event) {
    pauseButton.setAttribute('aria-pressed', event.detail ? 'true' : 'false');
    pauseButton.setAttribute('aria-label', event.detail ? 'Go on playing' : 'Pause');
  });

  // The device's keyboard opens on the field the taps give focus to. The game gets what
  // the field holds once it is settled: a word being composed or suggested waits until
  // it is committed, and a change the device makes to what is there (a correction, a
  // suggestion taken) takes back the characters it replaces with Backspace.
  var given = '';  // what the game has been given of the field's text
  function openTyping() {
    typing.value = '';
    given = '';
    typing.tabIndex = 0;
    typing.focus();
  }
  function giveTyped() {
    var now = typing.value;
    var same = 0;
    while (same < now.length && same < given.length && now[same] === given[same]) ++same;
    for (var i = Array.from(given.slice(same)).length; i > 0; --i) press('Backspace');
    Array.from(now.slice(same)).forEach(function(c) { press(c); });
    given = now;
  }
  typing.addEventListener('input', function(event) {
    if (!event.isComposing) giveTyped();
  });
  typing.addEventListener('compositionend', giveTyped);
  typing.addEventListener('keydown', function(event) {
    if (event.key === 'Enter') setTimeout(function() { typing.blur(); }, 0);
  });

  // --- The controls. A button is held while any finger is on it (each captured by the
  // button it landed on) and let go when the last one lifts.
  function held(button) {
    if (!button.heldKey) button.heldKey = new HeldKey(button.dataset.key);
    return button.heldKey;
  }
  function pressed(button) {
    if (button.disabled) return;
    if (button === menuButton) {
      showMenu(menu.hidden);
      return;
    }
    if (button.dataset.weapon) {
      stepWeapon(Number(button.dataset.weapon));
      return;
    }
    if (button.dataset.event) {  // the page's own: the recording, export, import
      showMenu(false);
      window.dispatchEvent(new CustomEvent(button.dataset.event));
      return;
    }
    if (!button.dataset.key) return;
    if (button.parentNode === menu || button === pauseButton) {
      showMenu(false);
      press(button.dataset.key);
      if ('typing' in button.dataset) openTyping();
      return;
    }
    held(button).start();
    button.classList.add('held');
  }
  function released(button) {
    if (button.fingers) button.fingers.clear();
    if (!button.heldKey) return;
    button.heldKey.stop();
    button.classList.remove('held');
  }
  document.querySelectorAll('.pad button').forEach(function(button) {
    button.fingers = new Set();
    button.addEventListener('pointerdown', function(event) {
      event.preventDefault();  // no focus, no text selection, no scrolling
      if (button.setPointerCapture) button.setPointerCapture(event.pointerId);
      var first = button.fingers.size === 0;
      button.fingers.add(event.pointerId);
      if (first) pressed(button);
    });
    ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function(type) {
      button.addEventListener(type, function(event) {
        if (!button.fingers.delete(event.pointerId) || button.fingers.size > 0) return;
        released(button);
      });
    });
    button.addEventListener('contextmenu', function(event) { event.preventDefault(); });
    // No click after a touch: it would land on what the press opened there (the menu).
    button.addEventListener('touchend', function(event) { event.preventDefault(); });
    // A button pressed from the keyboard or by a screen reader: one press.
    button.addEventListener('click', function(event) {
      if (event.detail !== 0) return;
      pressed(button);
      released(button);
    });
  });
  // Typing a name: tapping the picture opens the device's keyboard again.
  element('stage').addEventListener('click', function() {
    if (body.classList.contains('touch') && wait === 'line') openTyping();
  });

  // --- Gamepads (the standard mapping), as in the window: the D-pad and the left stick
  // are the arrows; A fires; at the question A and B answer y and n, at a key wait any
  // face button goes on, at a typed name they give nothing; the shoulders step the
  // weapon; Start pauses; Back held for a second quits.
  var padKeys = {};
  // Typing a name with the gamepad, as the window's controller does: up and down choose
  // the letter at the end of the line (typed at once, so the line shows it), A or right
  // takes it, B or left erases the last letter, X ends the name.
  var LETTERS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -';
  var letter = 0;
  var choosing = false;
  function padAct(key, repeat) {
    if (key === 'next letter' || key === 'last letter') {
      if (choosing) {
        letter = (letter + (key === 'next letter' ? 1 : LETTERS.length - 1)) % LETTERS.length;
        press('Backspace');
      }
      choosing = true;
      press(LETTERS[letter]);
    } else if (key === 'take letter') {
      choosing = false;
    } else {
      if (wait === 'line') choosing = false;
      press(key, repeat);
    }
  }
  function padKey(name, key, down) {
    var was = padKeys[name];
    if (down && was && was.key !== key) {
      was.stop();
      was = null;
    }
    if (down && !was) {
      padKeys[name] = new HeldKey(key, padAct);
      padKeys[name].start();
    } else if (!down && was) {
      was.stop();
      delete padKeys[name];
    }
  }
  var padButtons = {};
  var backSince = null;
  function padPress(name, down, act) {
    if (down && !padButtons[name]) act();
    padButtons[name] = down;
  }
  function pollPads() {
    var pads = navigator.getGamepads ? Array.from(navigator.getGamepads()) : [];
    var down = function(test) {
      return pads.some(function(p) { return p && p.connected && test(p); });
    };
    var button = function(i) {
      return function(p) { return p.buttons[i] && p.buttons[i].pressed; };
    };
    var axis = function(i, sign) {
      return function(p) { return (p.axes[i] || 0) * sign >= STICK_LEAN; };
    };
    var either = function(a, b) {
      return function(p) { return a(p) || b(p); };
    };
    var typing = wait === 'line';
    padKey('up', typing ? 'next letter' : 'ArrowUp', down(either(button(12), axis(1, -1))));
    padKey('down', typing ? 'last letter' : 'ArrowDown', down(either(button(13), axis(1, 1))));
    padKey('left', typing ? 'Backspace' : 'ArrowLeft', down(either(button(14), axis(0, -1))));
    padKey('right', typing ? 'take letter' : 'ArrowRight', down(either(button(15), axis(0, 1))));
    padKey('fire', ' ', wait !== 'answer' && !typing && down(button(0)));
    padPress('a', down(button(0)), function() {
      if (wait === 'answer') press('y');
      else if (typing) padAct('take letter');
    });
    var goOn = function(answer, typed) {
      return function() {
        if (wait === 'answer' && answer) press(answer);
        else if (wait === 'any-key') press(' ');
        else if (typing && typed) padAct(typed);
      };
    };
    padPress('b', down(button(1)), goOn('n', 'Backspace'));
    padPress('x', down(button(2)), goOn(null, 'Enter'));
    padPress('y', down(button(3)), goOn(null));
    padPress('weapon down', down(button(4)), function() { stepWeapon(-1); });
    padPress('weapon up', down(button(5)), function() { stepWeapon(1); });
    padPress('start', down(button(9)), function() { press('F10'); });
    var back = down(button(8));
    if (!back) backSince = null;
    else if (backSince === null) backSince = performance.now();
    else if (performance.now() - backSince >= QUIT_HOLD_MS) {
      window.dispatchEvent(new CustomEvent('kestrav-quit'));
      backSince = Infinity;  // once
    }
    requestAnimationFrame(pollPads);
  }
  addEventListener('gamepadconnected', function(event) { tellNote('Gamepad: ' + event.gamepad.id); });
  requestAnimationFrame(pollPads);
})();
