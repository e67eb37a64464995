// The screen kept awake while a game is played: the page holds a screen wake lock while
// the game runs, lets it go while the game is paused (the pause key, the page left or
// hidden) and once the game has ended, and takes it again when play goes on. A browser
// without wake locks, or one that refuses it, lets the screen dim as it would.
(function() {
  'use strict';
  if (!navigator.wakeLock) return;
  var lock = null;
  var asking = false;
  var paused = false;
  var ended = false;
  function wanted() { return !paused && !ended && document.visibilityState === 'visible'; }
  function follow() {
    if (!wanted()) {
      if (lock) lock.release().catch(function() {});
      lock = null;
      return;
    }
    if (lock || asking) return;
    asking = true;
    navigator.wakeLock.request('screen').then(function(taken) {
      asking = false;
      lock = taken;
      taken.addEventListener('release', function() {
        if (lock === taken) lock = null;
      });
      if (!wanted()) follow();
    }, function() { asking = false; });
  }
  addEventListener('kestrav-wait', follow);
  addEventListener('kestrav-paused', function(event) {
    paused = event.detail;
    follow();
  });
  addEventListener('kestrav-ended', function() {
    ended = true;
    follow();
  });
  document.addEventListener('visibilitychange', follow);
})();
