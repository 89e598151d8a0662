// The packs' files into the game's file system (/assets), and which scenes have everything they need: the start
// pack before main() runs, the later ones as they arrive (the page's loader fetches them, web/shell/loader.js).
var tilepathPacksIn = 0;  // packs, in their order, whose files are in

// A pack: a little-endian 32-bit length, its index as JSON ([[path, size], ...]), then the files' bytes.
function tilepathWritePack(buffer) {
  var length = new DataView(buffer).getUint32(0, true);
  var index = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 4, length)));
  var at = 4 + length;
  index.forEach(function (entry) {
    var file = '/assets/' + entry[0];
    FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
    FS.writeFile(file, new Uint8Array(buffer, at, entry[1]));
    at += entry[1];
  });
  tilepathPacksIn++;
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency('tilepath-start-pack');
  tilepathLoad.pack(0).then(function (buffer) {
    tilepathWritePack(buffer);
    removeRunDependency('tilepath-start-pack');
  }, function (e) {
    Module.tilepathFailed('its files did not load (' + e.message + ')');
  });
});

// Once the game runs (or before, when its first scene needs them): the other packs, each in turn; one that fails
// is asked for again a little later (the network may come back), while the screens that need it wait.
var tilepathFetchingLater = false;
Module.tilepathFetchLater = function () {
  if (tilepathFetchingLater) return;
  tilepathFetchingLater = true;
  var next = function () {
    if (tilepathPacksIn >= tilepathLoad.packs.length) return tilepathKeepOffline();
    tilepathLoad.pack(tilepathPacksIn).then(function (buffer) {
      tilepathWritePack(buffer);
      next();
    }, function (e) {
      console.warn('tilepath: ' + tilepathLoad.packs[tilepathPacksIn].name + ' pack not loaded yet: ' + e.message);
      setTimeout(next, 3000);
    });
  };
  next();
};

// True when every pack up to the first that names `scene` is in; a scene that none names waits for all.
Module.tilepathSceneReady = function (scene) {
  var packs = tilepathLoad.packs;
  var needs = packs.findIndex(function (pack) { return pack.scenes.indexOf(scene) >= 0; });
  return tilepathPacksIn > (needs < 0 ? packs.length - 1 : needs);
};

// Calls `then` once `scene` is ready: at once for the usual first scene, after the later packs for another one
// (the editor's).
Module.tilepathWhenReady = function (scene, then) {
  if (Module.tilepathSceneReady(scene)) return then();
  Module.tilepathFetchLater();
  setTimeout(function () { Module.tilepathWhenReady(scene, then); }, 50);
};
