// Writes the site to host: the page (with its loader), its manifest and service worker, the game's files and
// its assets in the packs web/packs.json lists, each under a name that carries a hash of its content, so a
// cached file is never paired with another version's (a new build is new names; the page and the worker, which
// name them, are the only files fetched fresh). Beside each file that compresses, its Brotli and gzip copies.
// Usage: node web/site.mjs BUILD_DIR ASSETS_DIR ICONS_DIR OUT_DIR
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import url from 'node:url';
import util from 'node:util';
import zlib from 'node:zlib';

const [build, assets, icons, out] = process.argv.slice(2).map((p) => path.resolve(p));
if (!out) {
  console.error('usage: node web/site.mjs BUILD_DIR ASSETS_DIR ICONS_DIR OUT_DIR');
  process.exit(2);
}
const here = path.dirname(url.fileURLToPath(import.meta.url));
const shell = path.join(here, 'shell');
const fail = (message) => {
  console.error(`site: ${message}`);
  process.exit(1);
};

const hashOf = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 12);

// Every asset file, by its path under the assets folder.
function listFiles(dir, prefix = '') {
  return fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : 1)).flatMap((e) =>
    e.isDirectory() ? listFiles(path.join(dir, e.name), prefix + e.name + '/') : [prefix + e.name]);
}

// The packs: each listed file (or folder) once; "*" takes what no earlier pack took. The lists name the 1x art.
function packLists() {
  const { packs } = JSON.parse(fs.readFileSync(path.join(here, 'packs.json'), 'utf8'));
  const all = listFiles(assets).filter((f) => !f.startsWith('sprites@'));
  const taken = new Set();
  return packs.map((pack) => {
    const files = [];
    for (const entry of pack.files) {
      const matched = entry === '*' ? all.filter((f) => !taken.has(f))
        : entry.endsWith('/') ? all.filter((f) => f.startsWith(entry)) : all.filter((f) => f === entry);
      if (!matched.length) fail(`web/packs.json: "${entry}" (pack ${pack.name}) matches no asset`);
      for (const f of matched) {
        if (taken.has(f)) fail(`web/packs.json: ${f} is in two packs`);
        taken.add(f);
        files.push(f);
      }
    }
    return { name: pack.name, scenes: pack.scenes, files };
  });
}

// One pack: a little-endian 32-bit length, the index as JSON ([[path, size], ...]), then the files' bytes.
function packBytes(files) {
  const bodies = files.map((f) => fs.readFileSync(path.join(assets, f)));
  const index = Buffer.from(JSON.stringify(files.map((f, i) => [f, bodies[i].length])));
  const head = Buffer.alloc(4);
  head.writeUInt32LE(index.length);
  return Buffer.concat([head, index, ...bodies]);
}

fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
const files = {};  // logical name -> hashed name
const sizes = {};  // logical name -> bytes (as the page receives them, decoded)
function put(logical, bytes) {
  const ext = path.extname(logical);
  const name = `${path.basename(logical, ext)}.${hashOf(bytes)}${ext}`;
  fs.writeFileSync(path.join(out, name), bytes);
  files[logical] = name;
  sizes[logical] = bytes.length;
}
// The same packs for art at `density`: each picture the denser art has (sprites@2x/ui/x.png for sprites/ui/x.png
// or .qoi) in place of its 1x one; the soft pictures it leaves out, fonts, sounds and levels as they are.
const kDensities = [1, 2, 3];
function atDensity(file, density) {
  if (density === 1 || !file.startsWith('sprites/')) return file;
  const stem = `sprites@${density}x/` + file.slice('sprites/'.length).replace(/\.(png|qoi)$/, '');
  return ['.png', '.qoi'].map((ext) => stem + ext).find((f) => fs.existsSync(path.join(assets, f))) ?? file;
}

for (const name of ['tilepath.js', 'tilepath.wasm']) put(name, fs.readFileSync(path.join(build, name)));
for (const icon of ['icon_192.png', 'icon_512.png']) put(icon, fs.readFileSync(path.join(icons, icon)));
const lists = packLists();
const packs = {};
for (const density of kDensities) {
  packs[density] = lists.map((pack) => {
    const file = density === 1 ? `${pack.name}.pack` : `${pack.name}@${density}x.pack`;
    put(file, packBytes(pack.files.map((f) => atDensity(f, density))));
    return { name: pack.name, file, scenes: pack.scenes };
  });
}

const fill = (template, values) =>
  Object.entries(values).reduce((text, [key, value]) => {
    if (!text.includes(key)) fail(`the template lacks ${key}`);
    return text.split(key).join(value);
  }, template);
const read = (name) => fs.readFileSync(path.join(shell, name), 'utf8');

const manifest = fill(read('manifest.webmanifest'),
                      { '@icon192@': files['icon_192.png'], '@icon512@': files['icon_512.png'] });
// One version for the whole set: the worker's cache is named by it and holds these files (the packs only of the
// density the page uses).
const packFiles = new Set(Object.values(packs).flat().map((p) => files[p.file]));
const cached = ['./', 'manifest.webmanifest', ...Object.values(files).filter((f) => !packFiles.has(f))];
const cachedPacks = Object.fromEntries(kDensities.map((d) => [d, packs[d].map((p) => files[p.file])]));
const version = hashOf(JSON.stringify(files) + manifest + read('index.html') + read('loader.js') + read('sw.js'));
const site = { version, files, sizes, packs };
fs.writeFileSync(path.join(out, 'manifest.webmanifest'), manifest);
fs.writeFileSync(path.join(out, 'index.html'), fill(read('index.html'), {
  '/*@site@*/null': JSON.stringify(site),
  '/*@loader@*/': read('loader.js'),
  '@script@': files['tilepath.js'],
  '@icon192@': files['icon_192.png'],
}));
fs.writeFileSync(path.join(out, 'sw.js'), fill(read('sw.js'), {
  '@version@': version,
  '/*@files@*/[]': JSON.stringify(cached),
  '/*@packs@*/{}': JSON.stringify(cachedPacks),
}));

// Precompressed copies beside each file a host may send compressed (pictures are compressed already): Brotli at
// its best and gzip at 9; a copy that would not be smaller is not written.
// The compressions run side by side on node's worker threads.
const brotli = util.promisify(zlib.brotliCompress);
const gzip = util.promisify(zlib.gzip);
const compressors = [
  ['.br', (b) => brotli(b, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
                                       [zlib.constants.BROTLI_PARAM_LGWIN]: zlib.constants.BROTLI_MAX_WINDOW_BITS,
                                       [zlib.constants.BROTLI_PARAM_SIZE_HINT]: b.length } })],
  ['.gz', (b) => gzip(b, { level: 9 })],
];
const report = await Promise.all(fs.readdirSync(out).sort().filter((n) => !n.endsWith('.png')).map(async (name) => {
  const bytes = fs.readFileSync(path.join(out, name));
  const line = [name, bytes.length];
  for (const [suffix, compress] of compressors) {
    const packed = await compress(bytes);
    if (packed.length < bytes.length) fs.writeFileSync(path.join(out, name + suffix), packed);
    line.push(Math.min(packed.length, bytes.length));
  }
  return line;
}));
const mb = (n) => (n / 1e6).toFixed(3);
console.log(`site: ${out}, version ${version}; MB as sent plain / Brotli / gzip:`);
for (const [name, plain, br, gz] of report) console.log(`  ${name.padEnd(34)} ${mb(plain)} ${mb(br)} ${mb(gz)}`);
