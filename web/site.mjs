// Writes the site to host: the page, its manifest and service worker, and the build's files under names that
// carry a hash of their content, so a cached file is never paired with another version's (a new build is new
// names; the page and the worker, which name them, are the only files fetched fresh).
// Usage: node web/site.mjs BUILD_DIR ICONS_DIR OUT_DIR
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import url from 'node:url';

const [build, icons, out] = process.argv.slice(2).map((p) => path.resolve(p));
if (!out) {
  console.error('usage: node web/site.mjs BUILD_DIR ICONS_DIR OUT_DIR');
  process.exit(2);
}
const shell = path.join(path.dirname(url.fileURLToPath(import.meta.url)), 'shell');

const hashOf = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 12);

// The build's files: tilepath.js, tilepath.wasm, tilepath.data and the launcher icons.
const sources = ['tilepath.js', 'tilepath.wasm', 'tilepath.data'].map((name) => path.join(build, name));
for (const icon of ['icon_192.png', 'icon_512.png']) sources.push(path.join(icons, icon));

fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
const files = {};  // logical name -> hashed name
for (const source of sources) {
  const bytes = fs.readFileSync(source);
  const ext = path.extname(source);
  const name = `${path.basename(source, ext)}.${hashOf(bytes)}${ext}`;
  fs.writeFileSync(path.join(out, name), bytes);
  files[path.basename(source)] = name;
}

const fill = (template, values) =>
  Object.entries(values).reduce((text, [key, value]) => {
    if (!text.includes(key)) throw new Error(`the template lacks ${key}`);
    return text.split(key).join(value);
  }, template);
const read = (name) => fs.readFileSync(path.join(shell, name), 'utf8');

const manifest = fill(read('manifest.webmanifest'),
                      { '@icon192@': files['icon_192.png'], '@icon512@': files['icon_512.png'] });
// One version for the whole set: the worker's cache is named by it and holds exactly these files.
const cached = ['./', 'manifest.webmanifest', ...Object.values(files)];
const version = hashOf(JSON.stringify(files) + manifest + read('index.html') + read('sw.js'));
const site = { version, files };
fs.writeFileSync(path.join(out, 'manifest.webmanifest'), manifest);
fs.writeFileSync(path.join(out, 'index.html'), fill(read('index.html'), {
  '/*@site@*/null': JSON.stringify(site),
  '@script@': files['tilepath.js'],
  '@icon192@': files['icon_192.png'],
}));
fs.writeFileSync(path.join(out, 'sw.js'), fill(read('sw.js'), {
  '@version@': version,
  '/*@files@*/[]': JSON.stringify(cached),
}));
console.log(`site: ${out} (version ${version}, ${cached.length} files cached)`);
