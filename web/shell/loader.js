  // The page's download (written into the page by web/site.mjs): the wasm and the start pack at once, counted
  // into the loading line, since the first frame waits for both; the other packs once the game runs, one after
  // another (web/src/packs.js writes each into the game's files). The packs hold the art made for the density
  // the screen needs: its pixels for each canvas unit (the canvas is 720 x 1280 units) rounded up, to at most 3.
  var tilepathLoad = (function (site) {
    var box = Module.canvas.getBoundingClientRect();
    var pixelsPerUnit = Math.min(box.width / 720, box.height / 1280) * (window.devicePixelRatio || 1);
    var density = Math.max(1, Math.min(3, Math.ceil(pixelsPerUnit - 0.05)));
    var list = site.packs[density];
    var counted = 0;
    var total = site.sizes['tilepath.wasm'] + site.sizes[list[0].file];
    function count(bytes) {
      counted += bytes;
      statusLine.textContent = 'Loading ' + Math.min(100, Math.floor((100 * counted) / total)) + '%';
    }
    // The file the runtime calls `name`; with `counted`, its body is counted as it arrives (decoded bytes, as the
    // site's sizes give them).
    function get(name, counted) {
      return fetch(site.files[name]).then(function (response) {
        if (!response.ok) throw new Error(name + ' answered ' + response.status);
        if (!counted || !response.body) return response;
        var reader = response.body.getReader();
        var body = new ReadableStream({
          pull: function (stream) {
            return reader.read().then(function (part) {
              if (part.done) return stream.close();
              count(part.value.length);
              stream.enqueue(part.value);
            });
          },
        });
        return new Response(body, { headers: { 'Content-Type': response.headers.get('Content-Type') || '' } });
      });
    }
    var bytes = function (response) { return response.arrayBuffer(); };
    var packs = [get(list[0].file, true).then(bytes)];
    return {
      density: density,
      packs: list,
      wasm: get('tilepath.wasm', true),
      // Pack `i` (in web/packs.json's order): the later ones are fetched once asked for, each after the one
      // before; a failed fetch is tried again on the next ask.
      pack: function (i) {
        if (!packs[i]) {
          var before = i > 0 ? this.pack(i - 1) : Promise.resolve();
          packs[i] = before.then(function () { return get(list[i].file, false); }).then(bytes);
          packs[i].catch(function () { packs[i] = null; });
        }
        return packs[i];
      },
    };
  })(tilepathSite);
