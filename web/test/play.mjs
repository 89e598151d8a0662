// Browser test of the web build: loads the page in headless chromium, plays Classic level 1 by touch drags,
// checks the win dialog, reloads and checks the progress survived. Screenshots go to docs/screenshots/web-*.png.
// Usage: node web/test/play.mjs [build-web folder] [screenshot folder]
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const root = path.resolve(process.argv[2] ?? 'build-web');
const shots = path.resolve(process.argv[3] ?? 'docs/screenshots');
const chromium = process.env.CHROMIUM ?? '/usr/lib/chromium/chromium';
const kSceneTimeoutMs = 20000;

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

// A static server for the build folder on a free port of 127.0.0.1.
function serve(folder) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function fail(message) {
  throw new Error(message);
}

const probe = (page, query) =>
  page.evaluate((q) => JSON.parse(Module.UTF8ToString(Module.ccall('tilepath_web_probe', 'number', ['string'], [q]))), query);

// Waits until the probe's answer passes `ok`; returns it.
async function waitProbe(page, query, ok, what) {
  const end = Date.now() + kSceneTimeoutMs;
  for (;;) {
    const answer = await probe(page, query).catch(() => null);
    if (ok(answer)) return answer;
    if (Date.now() > end) fail(`${what}: "${query}" answered ${JSON.stringify(answer)}`);
    await frames(page, 5);
  }
}

// Lets `count` browser frames pass (the game steps once per frame).
const frames = (page, count) =>
  page.evaluate((n) => new Promise((resolve) => {
    const next = () => (n-- <= 0 ? resolve() : requestAnimationFrame(next));
    next();
  }), count);

// A game screen point (the canvas's own pixels) as a page point.
async function pagePoint(page, p) {
  const box = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, sx: r.width / c.width, sy: r.height / c.height };
  });
  return { x: box.left + p.x * box.sx, y: box.top + p.y * box.sy };
}

async function touchTap(page, screenPoint) {
  const p = await pagePoint(page, screenPoint);
  await page.touchscreen.touchStart(p.x, p.y);
  await frames(page, 2);
  await page.touchscreen.touchEnd();
  await frames(page, 2);
}

async function touchDrag(page, from, to, steps = 10) {
  const a = await pagePoint(page, from);
  const b = await pagePoint(page, to);
  await page.touchscreen.touchStart(a.x, a.y);
  await frames(page, 1);
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(a.x + ((b.x - a.x) * i) / steps, a.y + ((b.y - a.y) * i) / steps);
    await frames(page, 1);
  }
  await page.touchscreen.touchEnd();
  await frames(page, 2);
}

// Waits for a scene, then for its fade-in (touches are ignored until it ends).
async function waitScene(page, index) {
  await waitProbe(page, 'scene', (s) => s === index, `scene ${index} did not show`);
  await frames(page, 45);
}

async function tapObject(page, objectPath) {
  const at = await waitProbe(page, 'at:' + objectPath, (a) => a !== null, 'not showing');
  await touchTap(page, at);
}

async function shot(page, name) {
  await page.screenshot({ path: path.join(shots, `web-${name}.png`) });
}

async function loadToHome(page, url) {
  const started = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.tilepathFirstFrameMs !== undefined, { timeout: kSceneTimeoutMs });
  const timing = await page.evaluate(() => {
    const loaded = (name) => Math.round(performance.getEntriesByType('resource')
      .find((e) => e.name.endsWith(name))?.responseEnd ?? -1);
    return { first: window.tilepathFirstFrameMs, wasm: loaded('tilepath.wasm'), data: loaded('tilepath.data') };
  });
  // A fresh profile is a first launch: the welcome gift holds the start-up until it is claimed.
  const gift = 'AdManager/Canvas/WelcomeGiftPage/PopUp/ClaimBtn';
  const held = await waitProbe(page, 'scene', (s) => s === 1 || s === 0, 'no start-up scene');
  if (held === 0) {
    const end = Date.now() + kSceneTimeoutMs;
    while ((await probe(page, 'scene').catch(() => null)) !== 1 && Date.now() < end) {
      if (await probe(page, 'at:' + gift).catch(() => null)) {
        await frames(page, 45);  // the card has landed
        await tapObject(page, gift);
        break;
      }
      await frames(page, 5);
    }
  }
  await waitScene(page, 1);
  return { firstFrameMs: Math.round(timing.first), wasmMs: timing.wasm, dataMs: timing.data,
           homeMs: Date.now() - started };
}

async function main() {
  if (!fs.existsSync(path.join(root, 'tilepath.wasm'))) fail(`no web build in ${root} (run scripts/web.sh)`);
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve(root);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tilepath-web-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--enable-unsafe-swiftshader', `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args,
                                           defaultViewport: { width: 540, height: 960, hasTouch: true } });
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('response', (r) => { if (r.status() >= 400) errors.push(`${r.status()} for ${r.url()}`); });

    const first = await loadToHome(page, url);
    console.log(`web: first frame ${first.firstFrameMs} ms after navigation (wasm loaded at ${first.wasmMs} ms,` +
                ` data at ${first.dataMs} ms); home screen ready to touch after ${first.homeMs} ms`);
    await shot(page, 'home');

    const before = await probe(page, 'unlocked:Classic');
    await tapObject(page, 'Canvas/Home/ClassicButton');
    await waitScene(page, 2);
    await tapObject(page, 'Canvas/Worlds/World_0');
    await waitScene(page, 3);
    await tapObject(page, 'Canvas/Levels/Scroll/Viewport/Content/Level_0');
    await waitScene(page, 4);
    const plan = await waitProbe(page, 'plan', (p) => Array.isArray(p) && p.length > 0, 'no board to solve');
    await shot(page, 'game');
    for (const move of plan) {
      await touchDrag(page, move.from, move.to);
      await frames(page, 20);  // the slide ends before the next drag
    }
    await waitProbe(page, 'named:NextButton', (a) => a !== null, 'the win dialog did not open');
    await frames(page, 90);  // the stars fill one by one
    await shot(page, 'win');
    const after = await probe(page, 'unlocked:Classic');
    if (!(after > before)) fail(`winning level 1 did not unlock level 2 (unlocked ${before} -> ${after})`);
    console.log(`web: Classic level 1 won by ${plan.length} touch drag(s); unlocked ${before} -> ${after}`);

    // The settings reach IndexedDB after the write; a reload must find them.
    await page.waitForFunction(() => Module.tilepathSettled(), { timeout: kSceneTimeoutMs });
    await loadToHome(page, url);
    const reloaded = await probe(page, 'unlocked:Classic');
    if (reloaded !== after) fail(`after a reload the progress reads ${reloaded}, not ${after}`);
    await tapObject(page, 'Canvas/Home/ClassicButton');
    await waitScene(page, 2);
    await tapObject(page, 'Canvas/Worlds/World_0');
    await waitScene(page, 3);
    await shot(page, 'levels-after-reload');
    console.log('web: progress survived the reload');

    // Escape is the back key: the level grid goes back to the world list.
    await page.keyboard.press('Escape');
    await waitProbe(page, 'scene', (s) => s === 2, 'Escape did not go back');
    console.log('web: Escape went back from the level grid');

    // A push to the browser's storage that fails is told as a failed save is on the desktop.
    await page.evaluate(() => {
      Module.FS.syncfs = (populate, done) => done(new Error('quota exceeded (test)'));
      Module.tilepathSync(true);
    });
    const told = await waitProbe(page, 'toast', (t) => typeof t === 'string', 'a failed push was not told');
    console.log(`web: a failed push to IndexedDB told the player "${told}"`);
    const expected = errors.filter((e) => !e.includes('quota exceeded (test)'));
    if (expected.length) fail('the page reported errors:\n  ' + expected.join('\n  '));
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().then(() => console.log('web: browser test passed'), (e) => {
  console.error('web: browser test FAILED: ' + e.message);
  process.exit(1);
});
