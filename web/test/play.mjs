// Browser test of the web build: loads the page in headless chromium, plays Classic level 1 by touch and level 2 by
// mouse, checks sound starts only with the first touch, that progress survives reloads, quits from the exit page
// and opens the editor. Screenshots go to docs/screenshots/web-*.png.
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
const kEditorScene = 5;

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

// Runs `fn(...args)` in the page and returns its (awaited) value. Not page.evaluate: puppeteer runs that as a user
// gesture, which would let sound start before any touch; this is script the player did not cause.
const sessions = new WeakMap();
async function run(page, fn, ...args) {
  if (!sessions.has(page)) sessions.set(page, await page.createCDPSession());
  const reply = await sessions.get(page).send('Runtime.evaluate', {
    expression: `(${fn})(...${JSON.stringify(args)})`, awaitPromise: true, returnByValue: true, userGesture: false });
  if (reply.exceptionDetails) throw new Error(reply.exceptionDetails.exception?.description ?? 'page script failed');
  return reply.result.value;
}

// Waits until `fn()` in the page is true.
async function until(page, fn, what) {
  const end = Date.now() + kSceneTimeoutMs;
  while (!(await run(page, fn).catch(() => false))) {
    if (Date.now() > end) fail(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

const probe = (page, query) =>
  run(page, (q) => JSON.parse(Module.UTF8ToString(Module.ccall('tilepath_web_probe', 'number', ['string'], [q]))), query);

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
  run(page, (n) => new Promise((resolve) => {
    const next = () => (n-- <= 0 ? resolve() : requestAnimationFrame(next));
    next();
  }), count);

// A game screen point (the canvas's own pixels) as a page point.
async function pagePoint(page, p) {
  const box = await run(page, () => {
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

async function mouseDrag(page, from, to, steps = 10) {
  const a = await pagePoint(page, from);
  const b = await pagePoint(page, to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await frames(page, 1);
  for (let i = 1; i <= steps; ++i) {
    await page.mouse.move(a.x + ((b.x - a.x) * i) / steps, a.y + ((b.y - a.y) * i) / steps);
    await frames(page, 1);
  }
  await page.mouse.up();
  await frames(page, 2);
}

// The browser's side of the sound: SDL's audio context, and how far its clock has run.
const audioContext = (page) =>
  run(page, () => {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    return audio ? { state: audio.state, time: audio.currentTime } : null;
  });

// Waits for a scene, then for its fade-in (touches are ignored until it ends).
async function waitScene(page, index) {
  await waitProbe(page, 'scene', (s) => s === index, `scene ${index} did not show`);
  await frames(page, 45);
}

async function tapObject(page, objectPath) {
  const at = await waitProbe(page, 'at:' + objectPath, (a) => a !== null, 'not showing');
  await touchTap(page, at);
}

async function tapNamed(page, name) {
  const at = await waitProbe(page, 'named:' + name, (a) => a !== null, 'not showing');
  await touchTap(page, at);
}

async function loadEditor(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await waitScene(page, kEditorScene);
}

async function shot(page, name) {
  await page.screenshot({ path: path.join(shots, `web-${name}.png`) });
}

async function loadToHome(page, url, { navigated = false } = {}) {
  const started = Date.now();
  if (!navigated) await page.goto(url, { waitUntil: 'load' });
  await until(page, () => window.tilepathFirstFrameMs !== undefined, 'the first frame');
  const timing = await run(page, () => {
    const loaded = (name) => Math.round(performance.getEntriesByType('resource')
      .find((e) => e.name.endsWith(name))?.responseEnd ?? -1);
    return { first: window.tilepathFirstFrameMs, wasm: loaded('tilepath.wasm'), data: loaded('tilepath.data') };
  });
  // A fresh profile is a first launch: the welcome gift holds the start-up until it is claimed.
  const gift = 'AdManager/Canvas/WelcomeGiftPage/PopUp/ClaimBtn';
  let audioBeforeTouch = null;
  const held = await waitProbe(page, 'scene', (s) => s === 1 || s === 0, 'no start-up scene');
  if (held === 0) {
    const end = Date.now() + kSceneTimeoutMs;
    while ((await probe(page, 'scene').catch(() => null)) !== 1 && Date.now() < end) {
      if (await probe(page, 'at:' + gift).catch(() => null)) {
        await frames(page, 45);  // the card has landed
        audioBeforeTouch = await audioContext(page);
        await tapObject(page, gift);
        break;
      }
      await frames(page, 5);
    }
  }
  await waitScene(page, 1);
  audioBeforeTouch ??= await audioContext(page);
  return { firstFrameMs: Math.round(timing.first), wasmMs: timing.wasm, dataMs: timing.data,
           homeMs: Date.now() - started, audioBeforeTouch };
}

// The browser held the sound back until the first touch; after it the context runs and the mixer plays.
async function checkSoundStartsWithTheFirstTouch(page, before) {
  if (!before || before.state === 'running' || before.time > 0)
    fail(`sound ran before any touch: ${JSON.stringify(before)}`);
  const end = Date.now() + kSceneTimeoutMs;
  let after = null;
  while (Date.now() < end) {
    after = await audioContext(page);
    if (after && after.state === 'running' && after.time > 0) break;
    await frames(page, 5);
  }
  if (!after || after.state !== 'running' || !(after.time > 0))
    fail(`the first touch did not start the sound: ${JSON.stringify(after)}`);
  const mixer = await probe(page, 'audio');
  if (!mixer || !mixer.open || !(mixer.playing > 0)) fail(`the mixer plays nothing: ${JSON.stringify(mixer)}`);
  return { before, after, mixer };
}

// Solves the board on screen with `drag` (touch or mouse) and waits for the win dialog; returns the move count.
async function solveBoard(page, drag) {
  const plan = await waitProbe(page, 'plan', (p) => Array.isArray(p) && p.length > 0, 'no board to solve');
  for (const move of plan) {
    await drag(page, move.from, move.to);
    await frames(page, 20);  // the slide ends before the next drag
  }
  await waitProbe(page, 'named:NextButton', (a) => a !== null, 'the win dialog did not open');
  return plan.length;
}

// A full-screen ad may follow a win, a moment after the dialog: closed the way a player does, by its close
// button once that shows.
async function closeAdIfShown(page) {
  const end = Date.now() + 3000;
  while (Date.now() < end) {
    if (await probe(page, 'at:AdOverlay/FullScreen/Card')) {
      await tapObject(page, 'AdOverlay/FullScreen/Card/CloseButton');
      await waitProbe(page, 'at:AdOverlay/FullScreen/Card', (a) => a === null, 'the ad did not close');
      return true;
    }
    await frames(page, 5);
  }
  return false;
}

async function openLevelGrid(page) {
  await tapObject(page, 'Canvas/Home/ClassicButton');
  await waitScene(page, 2);
  await tapObject(page, 'Canvas/Worlds/World_0');
  await waitScene(page, 3);
}

async function main() {
  if (!fs.existsSync(path.join(root, 'tilepath.wasm'))) fail(`no web build in ${root} (run scripts/web.sh)`);
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve(root);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tilepath-web-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--enable-unsafe-swiftshader', `--user-data-dir=${profile}`,
                '--autoplay-policy=document-user-activation-required'];  // as on a phone: sound after a gesture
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
    const sound = await checkSoundStartsWithTheFirstTouch(page, first.audioBeforeTouch);
    console.log(`web: sound held back before the first touch (${sound.before.state}), running after it` +
                ` (${sound.mixer.playing} channel(s) playing)`);
    await shot(page, 'home');

    // Level 1 by touch.
    const before = await probe(page, 'unlocked:Classic');
    await openLevelGrid(page);
    await tapObject(page, 'Canvas/Levels/Scroll/Viewport/Content/Level_0');
    await waitScene(page, 4);
    await shot(page, 'game');
    const touchMoves = await solveBoard(page, touchDrag);
    await frames(page, 90);  // the stars fill one by one
    await shot(page, 'win');
    const after = await probe(page, 'unlocked:Classic');
    if (!(after > before)) fail(`winning level 1 did not unlock level 2 (unlocked ${before} -> ${after})`);
    console.log(`web: Classic level 1 won by ${touchMoves} touch drag(s); unlocked ${before} -> ${after}`);

    // The settings reach IndexedDB after the write; a reload must find them.
    await until(page, () => Module.tilepathSettled(), 'the settings to reach IndexedDB');
    await loadToHome(page, url);
    const reloaded = await probe(page, 'unlocked:Classic');
    if (reloaded !== after) fail(`after a reload the progress reads ${reloaded}, not ${after}`);
    await openLevelGrid(page);
    await shot(page, 'levels-after-reload');
    console.log('web: progress survived the reload');

    // Escape is the back key: the level grid goes back to the world list.
    await page.keyboard.press('Escape');
    await waitProbe(page, 'scene', (s) => s === 2, 'Escape did not go back');
    console.log('web: Escape went back from the level grid');
    await frames(page, 45);  // the world list's fade-in

    // Level 2 by mouse, then home from the win dialog.
    await tapObject(page, 'Canvas/Worlds/World_0');
    await waitScene(page, 3);
    await tapObject(page, 'Canvas/Levels/Scroll/Viewport/Content/Level_1');
    await waitScene(page, 4);
    const mouseMoves = await solveBoard(page, mouseDrag);
    const afterMouse = await probe(page, 'unlocked:Classic');
    if (!(afterMouse > after)) fail(`winning level 2 by mouse did not unlock level 3 (${after} -> ${afterMouse})`);
    console.log(`web: Classic level 2 won by ${mouseMoves} mouse drag(s); unlocked ${after} -> ${afterMouse}`);
    // A full-screen ad may follow a win: closed the way a player does, once its close button shows.
    await closeAdIfShown(page);
    await frames(page, 60);
    await tapNamed(page, 'HomeButton');
    await waitScene(page, 1);

    // The back key at home asks before leaving; quitting stops the game with everything saved, and the page
    // offers to play again.
    await page.keyboard.press('Escape');
    await waitProbe(page, 'named:YesBtn', (a) => a !== null, 'the back key at home did not ask before leaving');
    await frames(page, 40);  // the card has flown in
    await shot(page, 'exit');
    await tapNamed(page, 'YesBtn');
    await page.waitForSelector('#play-again', { timeout: kSceneTimeoutMs });
    await shot(page, 'quit');
    await until(page, () => Module.tilepathSettled(), 'the settings to reach IndexedDB');
    if ((await probe(page, 'scene')) !== null) fail('the game still runs after quitting');
    console.log('web: quit from the exit page stopped the game and offered to play again');
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#play-again')]);
    await loadToHome(page, url, { navigated: true });
    const kept = await probe(page, 'unlocked:Classic');
    if (kept !== afterMouse) fail(`after quitting and playing again the progress reads ${kept}, not ${afterMouse}`);
    console.log('web: playing again after quitting found the progress');

    // A push to the browser's storage that fails is told as a failed save is on the desktop.
    await run(page, () => {
      Module.tilepathRealSyncfs = Module.FS.syncfs;
      Module.FS.syncfs = (populate, done) => done(new Error('quota exceeded (test)'));
      Module.tilepathSync(true);
    });
    const told = await waitProbe(page, 'toast', (t) => typeof t === 'string', 'a failed push was not told');
    await run(page, () => { Module.FS.syncfs = Module.tilepathRealSyncfs; });
    console.log(`web: a failed push to IndexedDB told the player "${told}"`);

    // "?editor" opens the level editor; its number fields take typed digits and load a shipped level.
    await loadEditor(page, url + '?editor');
    for (const [field, digits] of [['WorldInput', '1'], ['LevelInput', '1']]) {
      await tapNamed(page, field);
      await page.keyboard.type(digits);
      await frames(page, 2);
    }
    await tapNamed(page, 'LoadButton');
    await waitProbe(page, 'named:Back_0_0', (a) => a !== null, 'the editor did not load Classic world 1 level 1');
    await frames(page, 10);
    await shot(page, 'editor');
    console.log('web: the editor opened from ?editor and loaded a level from typed numbers');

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
