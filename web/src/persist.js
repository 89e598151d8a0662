// The page's settings folder on IDBFS: loaded before the game starts, pushed back after each change.

// The folder, and so the IndexedDB database (IDBFS names it after the mount point), belongs to this game at this
// page's path: another copy of the game under another path, or another page of the site, keeps its own.
function tilepathSaveFolder() {
  return '/tilepath' + location.pathname.replace(/\/[^/]*$/, '');
}

// Earlier builds kept the save in a database named "/data" for the whole origin. A player who has one and no
// save of the new kind yet takes its settings over; the old database is left as it was (another copy of the
// game may still read it). Opening it would create it when missing, so a missing one is opened and undone.
var kTilepathLegacyFolder = '/data';
function tilepathImportLegacySave(dir, done) {
  var settings = dir + '/settings.db';
  if (FS.analyzePath(settings).exists || typeof indexedDB === 'undefined') return done();
  var request;
  try {
    request = indexedDB.open(kTilepathLegacyFolder);
  } catch (e) {
    return done();
  }
  request.onupgradeneeded = function () { request.transaction.abort(); };  // there was none
  request.onerror = function (event) { event.preventDefault(); done(); };
  request.onsuccess = function () {
    request.result.close();
    FS.mkdir(kTilepathLegacyFolder);
    FS.mount(IDBFS, {}, kTilepathLegacyFolder);
    FS.syncfs(true, function (err) {
      var old = kTilepathLegacyFolder + '/settings.db';
      if (!err && FS.analyzePath(old).exists) {
        FS.writeFile(settings, FS.readFile(old));
        console.log('tilepath: took the settings over from the save of an earlier version');
      }
      FS.unmount(kTilepathLegacyFolder);
      done();
    });
  };
}

Module.tilepathMount = function () {
  performance.mark('tilepath-main');
  var dir = tilepathSaveFolder();
  // Loaded only by the tab that plays (web/src/one_tab.js): another one may still be writing it.
  tilepathClaimSave(dir, function () {
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
    Module.tilepathDataDir = dir;
    FS.syncfs(true, function (err) {
      if (err) console.warn('tilepath: could not load the saved settings: ' + err);
      tilepathImportLegacySave(dir, function () {
        performance.mark('tilepath-settings-loaded');
        var first = Module.ccall('tilepath_web_first_scene', 'number', [], []);
        Module.tilepathWhenReady(first, function () {
          var size = Module.tilepathCanvasSize();
          Module.ccall('tilepath_web_start', null, ['number', 'number', 'number', 'string'],
                       [size[0], size[1], tilepathLoad.density, dir]);
        });
      });
    });
  });
};

// The settings file's last change as seen by the in-memory file system, or '' when it is not there.
function tilepathStamp() {
  try {
    var st = FS.stat(Module.tilepathDataDir + '/settings.db');
    return st.size + ':' + st.mtime.getTime();
  } catch (e) {
    return '';
  }
}

var tilepathSynced = '';
var tilepathSyncing = false;
var tilepathAgain = false;

// Pushes the folder when the settings changed (or always, with `force`); one push at a time.
Module.tilepathSync = function (force) {
  var stamp = tilepathStamp();
  if (!force && stamp === tilepathSynced) return;
  if (tilepathSyncing) {
    tilepathAgain = true;
    return;
  }
  tilepathSyncing = true;
  tilepathSynced = stamp;
  FS.syncfs(false, function (err) {
    tilepathSyncing = false;
    if (err) {
      console.warn('tilepath: could not save the settings to the browser: ' + err);
      Module.ccall('tilepath_web_sync_failed', null, [], []);
    }
    Module.tilepathLastSync = Date.now();
    if (tilepathAgain) {
      tilepathAgain = false;
      Module.tilepathSync(false);
    }
  });
};

// True when every change to the settings file has reached IndexedDB.
Module.tilepathSettled = function () {
  return !tilepathSyncing && tilepathStamp() === tilepathSynced;
};
