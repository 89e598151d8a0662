// The page's settings folder on IDBFS: loaded before the game starts, pushed back after each change.
Module.tilepathMount = function (dir) {
  performance.mark('tilepath-main');
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  Module.tilepathDataDir = dir;
  FS.syncfs(true, function (err) {
    if (err) console.warn('tilepath: could not load the saved settings: ' + err);
    performance.mark('tilepath-settings-loaded');
    var size = Module.tilepathCanvasSize ? Module.tilepathCanvasSize() : [0, 0];
    Module.ccall('tilepath_web_start', null, ['number', 'number'], size);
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
