// The browser's Back as a phone's back key. One history entry is kept above the page's own to catch Back, which
// the game then answers as its back key; while the exit pop-up shows the entry is not put back, so Back leaves
// the page as it leaves a phone's app (and a Back that arrives while the entry is still there leaves too).
var tilepathBackArmed = false;

function tilepathArmBack() {
  if (tilepathBackArmed) return;
  history.pushState({ tilepath: 'back' }, '');
  tilepathBackArmed = true;
}

// A reload keeps the page's entries (and their one document): reloaded on the kept entry, the page has it already.
if (history.state && history.state.tilepath === 'back') {
  tilepathBackArmed = true;
} else {
  history.replaceState({ tilepath: 'page' }, '');
  tilepathArmBack();
}

// After every frame: the entry goes back once the game has answered the last Back and is not asking to leave.
Module.tilepathBackFrame = function (exitShows, keyPending) {
  if (!exitShows && !keyPending) tilepathArmBack();
};

window.addEventListener('popstate', function (event) {
  if (event.state && event.state.tilepath === 'back') {
    tilepathBackArmed = true;  // Forward onto the entry again
    return;
  }
  tilepathBackArmed = false;
  if (Module.tilepathRunning) Module.ccall('tilepath_web_back', null, [], []);
});

// The game has stopped after its exit pop-up said yes: once the save is in the browser's storage, the page goes
// back past its own entries. With no page before it the browser stays, and the page's farewell shows.
Module.tilepathLeave = function () {
  var steps = tilepathBackArmed ? 2 : 1;
  tilepathBackArmed = false;
  (function whenSaved() {
    if (!Module.tilepathSettled()) return setTimeout(whenSaved, 20);
    history.go(-steps);
  })();
};
