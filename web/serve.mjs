// A static server for the site (build-web/site), with the headers a host of the game should send: the types,
// the precompressed copies (NAME.br, NAME.gz) with their Content-Encoding, and caching by name: a file whose
// name carries its content's hash never changes (a year, immutable), the rest is asked again each time.
// Used by `scripts/web.sh --serve` and by the browser test, which also serves the game under sub-paths, swaps
// the site for a newer one and plays the network going away.
// Usage: node web/serve.mjs SITE_DIR [PORT]
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import url from 'node:url';

export const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};
const kHashed = /\.[0-9a-f]{12}\.[a-z]+$/;
const encodings = [['br', '.br'], ['gzip', '.gz']];

// `site.root` may be changed while it runs (a new version deployed); `site.offline` drops every request as a
// lost network does; a request whose path `site.hold` says yes to waits until `site.release()` (a slow file).
// `subPaths` ("/copy/") serve the same files as the root.
export function serve(root, { subPaths = [], port = 0, host = '127.0.0.1' } = {}) {
  const held = [];
  const site = { root: path.resolve(root), offline: false, hold: () => false, server: null };
  site.release = () => {
    site.hold = () => false;
    for (const answer of held.splice(0)) answer();
  };
  site.server = http.createServer((req, res) => {
    if (site.offline) {
      req.socket.destroy();
      return;
    }
    if (site.hold(req.url)) {
      held.push(() => answer(req, res));
      return;
    }
    answer(req, res);
  });
  const answer = (req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    const under = subPaths.find((p) => name.startsWith(p));
    if (under) name = name.slice(under.length - 1);
    const file = path.join(site.root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(site.root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
      'Cache-Control': kHashed.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
      'Vary': 'Accept-Encoding',
    };
    const accepted = String(req.headers['accept-encoding'] ?? '').split(',').map((e) => e.trim().split(';')[0]);
    let body = file;
    for (const [encoding, suffix] of encodings) {
      if (accepted.includes(encoding) && fs.existsSync(file + suffix)) {
        body = file + suffix;
        headers['Content-Encoding'] = encoding;
        break;
      }
    }
    headers['Content-Length'] = fs.statSync(body).size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') res.end();
    else fs.createReadStream(body).pipe(res);
  };
  return new Promise((resolve) => site.server.listen(port, host, () => resolve(site)));
}

if (process.argv[1] && path.resolve(process.argv[1]) === url.fileURLToPath(import.meta.url)) {
  const [root, port] = process.argv.slice(2);
  if (!root || !fs.existsSync(path.join(root, 'index.html'))) {
    console.error('usage: node web/serve.mjs SITE_DIR [PORT] (SITE_DIR holds index.html: run scripts/web.sh)');
    process.exit(2);
  }
  const site = await serve(root, { port: Number(port ?? 8080) });
  console.log(`web: serving ${site.root} on http://127.0.0.1:${site.server.address().port}/ (Ctrl-C stops)`);
}
