// One tab plays at a time. The tab that runs the game holds a lock named after its save (this game at this
// path) from before it loads the save until its game has ended and the save is in the browser's storage. Another
// tab of it says the game is open elsewhere, with a button to play there instead: that tab then asks the holder
// to save and step aside, waits for the lock and only then loads the save, so it starts from the last win.
var kTilepathPlayHere = 'tilepath-play-here';  // session flag: this tab's next load takes the game over
var tilepathReleaseSave = null;

function tilepathClaimSave(dir, start) {
  if (!navigator.locks || typeof BroadcastChannel === 'undefined') return start();  // an older browser: as before
  var name = 'tilepath ' + dir;
  var channel = new BroadcastChannel(name);
  var takeOver = sessionStorage.getItem(kTilepathPlayHere) === '1';
  sessionStorage.removeItem(kTilepathPlayHere);
  var hold = function () {
    return new Promise(function (release) {
      tilepathReleaseSave = function () {
        tilepathReleaseSave = null;
        channel.close();
        release();
      };
      channel.onmessage = function (event) {
        if (event.data === 'step aside') Module.tilepathStepAside();
      };
      start();
    });
  };
  navigator.locks.request(name, { ifAvailable: true }, function (lock) {
    if (lock) return hold();
    if (takeOver) {
      channel.postMessage('step aside');
      navigator.locks.request(name, hold);
    } else {
      channel.close();
      Module.tilepathOpenElsewhere();
    }
    return null;
  });
}

// Lets the lock go once the save has reached the browser's storage.
function tilepathReleaseWhenSaved() {
  (function whenSaved() {
    if (!Module.tilepathSettled()) return setTimeout(whenSaved, 20);
    if (tilepathReleaseSave) tilepathReleaseSave();
  })();
}

// Another tab asks to play: the game here ends with everything saved, then this tab says where it went.
Module.tilepathStepAside = function () {
  if (!Module.tilepathRunning) {
    Module.tilepathStepAsideOnStart = true;  // still loading: it steps aside as soon as it runs
    return;
  }
  Module.ccall('tilepath_web_step_aside', null, [], []);
  tilepathReleaseWhenSaved();
  Module.tilepathOpenElsewhere();
};

// The page's "Play here": this tab loads again and takes the game over.
Module.tilepathPlayHere = function () {
  sessionStorage.setItem(kTilepathPlayHere, '1');
  location.reload();
};
