// Browser test of the web build: loads the page in headless chromium, plays Classic level 1 by touch and level 2 by
// mouse, checks sound starts only with the first touch, that progress survives reloads, quits from the exit page,
// opens the editor, compares daily puzzles with the desktop's and opens a level from ?level=CODE. Screenshots go to
// web-*.png in the screenshot folder (build-web/screenshots unless given; scripts/docs.sh gives docs/screenshots).
// Usage: node web/test/play.mjs [build-web folder] [screenshot folder]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { audioContext, back, closeAdIfShown, fail, frames, kSceneTimeoutMs, launch, loadToHome, mouseDrag,
         openLevelGrid, openTab, probe, run, serve, solveBoard, startClockAt, tapNamed, tapObject, touchDrag, until,
         waitProbe, waitScene } from './page.mjs';

const root = path.resolve(process.argv[2] ?? 'build-web');
const shots = path.resolve(process.argv[3] ?? 'build-web/screenshots');
const kEditorScene = 5;

async function shot(page, name) {
  await page.screenshot({ path: path.join(shots, `web-${name}.png`) });
}

// Loads the page until the game runs (its first frame), without going on to the home screen.
async function startGame(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await until(page, () => window.tilepathFirstFrameMs !== undefined, 'the first frame');
}

async function loadEditor(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await waitScene(page, kEditorScene);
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

// Hidden behind another tab, the game pauses: the mixer and the page's audio clock stop and the save is pushed;
// shown again, the sound goes on. The hidden page gets no frames, so nothing here waits for one there.
async function checkHiddenPagePauses(browser, page) {
  const pushedBefore = await run(page, () => Module.tilepathLastSync ?? 0);
  const other = await browser.newPage();
  const hidden = await run(page, () => document.visibilityState);
  const clock = await audioContext(page);
  await new Promise((resolve) => setTimeout(resolve, 300));
  const later = await audioContext(page);
  const mixer = await probe(page, 'audio');
  const pushed = await run(page, () => Module.tilepathLastSync ?? 0);
  if (hidden !== 'hidden' || !mixer.paused || later.state !== 'suspended' || later.time !== clock.time ||
      !(pushed > pushedBefore))
    fail(`a hidden page did not pause: ${JSON.stringify({ hidden, mixer, clock, later, pushed, pushedBefore })}`);
  await other.close();
  await page.bringToFront();
  const end = Date.now() + kSceneTimeoutMs;
  let back = null;
  while (Date.now() < end) {
    back = { mixer: await probe(page, 'audio'), clock: await audioContext(page) };
    if (!back.mixer.paused && back.clock.state === 'running' && back.clock.time > later.time) break;
    await frames(page, 5);
  }
  if (back.mixer.paused || back.clock.state !== 'running')
    fail(`shown again, the sound did not go on: ${JSON.stringify(back)}`);
}

// What the server sent for the page's own files: the game's files compressed (Brotli, which the browser asks
// for) and cached for good, as their names carry their content's hash; the page asked again every time.
function checkHeaders(served, url) {
  const ours = served.filter((r) => r.url.startsWith(url) && !r.url.includes('?'));
  const problems = [];
  for (const { url: address, headers } of ours) {
    const name = address.slice(url.length) || 'index.html';
    const hashed = /\.[0-9a-f]{12}\.[a-z]+$/.test(name);
    const cache = headers['cache-control'] ?? '';
    if (hashed ? !/immutable/.test(cache) : cache !== 'no-cache') problems.push(`${name}: ${cache}`);
    if (!name.endsWith('.png') && headers['content-encoding'] !== 'br') problems.push(`${name} not sent as Brotli`);
  }
  if (ours.length < 4 || problems.length) fail(`the server's headers: ${problems.join('; ') || 'too few files'}`);
}

// The site as a newer build would make it: the same build with a changed script, staged by the build's own
// step (web/site.mjs) into a folder of its own.
function stageNextVersion(root) {
  const next = fs.mkdtempSync(path.join(os.tmpdir(), 'tilepath-next-'));
  for (const name of ['tilepath.js', 'tilepath.wasm'])
    fs.copyFileSync(path.join(root, name), path.join(next, name));
  fs.appendFileSync(path.join(next, 'tilepath.js'), '\n// the next version\n');
  const script = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'site.mjs');
  execFileSync(process.execPath, [script, next, path.join(root, 'assets'), path.join(root, 'icons'),
                                  path.join(next, 'site')], { stdio: 'ignore' });
  return path.join(next, 'site');
}

// What the page runs: its version, and whether every game file it fetched is one its version names.
const running = (page) => run(page, () => {
  const names = new Set(Object.values(tilepathSite.files));
  const fetched = performance.getEntriesByType('resource').map((e) => e.name.split('/').pop())
    .filter((n) => /^tilepath\.[0-9a-f]{12}\./.test(n));
  return { version: tilepathSite.version, fetched, mixed: fetched.filter((n) => !names.has(n)) };
});

// Waits until the service worker of `version` controls the page and its cache holds what it names, alone.
async function waitForOfflineCopy(page, version) {
  await until(page, (v) => (async () => {
    if (!navigator.serviceWorker.controller) return false;
    const names = (await caches.keys()).filter((n) => n.startsWith('tilepath ' + location.origin + '/ '));
    if (names.length !== 1 || !names[0].endsWith(' ' + v)) return false;
    const kept = new Set((await (await caches.open(names[0])).keys()).map((r) => r.url.split('/').pop()));
    // The page, its manifest and every file of the version but the packs of other densities.
    const others = Object.entries(tilepathSite.packs).filter(([d]) => Number(d) !== tilepathLoad.density)
      .flatMap(([, list]) => list.map((p) => tilepathSite.files[p.file]));
    const wanted = Object.values(tilepathSite.files).filter((f) => !others.includes(f));
    return kept.size === wanted.length + 2 && wanted.every((f) => kept.has(f));
  })(), `the offline copy of version ${version}`, version);
}

// Installable (the browser finds nothing missing in the manifest and worker), starts and plays with the network
// off after one visit, and a new version is what the next start runs, none of the old one's files with it.
async function checkInstallableAndOffline(browser, site, root, url, watch) {
  const page = watch(await browser.newPage());
  await loadToHome(page, url);
  const first = await running(page);
  await waitForOfflineCopy(page, first.version);
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  const manifest = JSON.parse((await cdp.send('Page.getAppManifest')).data);
  const sizes = manifest.icons.map((i) => i.sizes).sort().join(' ');
  if (installabilityErrors.length || manifest.display !== 'standalone' || manifest.orientation !== 'portrait' ||
      sizes !== '192x192 192x192 512x512 512x512' || !manifest.theme_color)
    fail(`not installable: ${JSON.stringify({ installabilityErrors, manifest })}`);
  console.log('web: installable (manifest and worker complete)');

  site.offline = true;
  await page.reload({ waitUntil: 'load' });
  await loadToHome(page, url, { navigated: true });
  await winNextLevel(page);
  console.log(`web: with the network off the game started from its offline copy and a level was won`);

  site.offline = false;
  site.root = stageNextVersion(root);
  await page.reload({ waitUntil: 'load' });
  await until(page, () => window.tilepathFirstFrameMs !== undefined, 'the first frame of the next version');
  const next = await running(page);
  if (next.version === first.version || next.mixed.length)
    fail(`the next start did not run the new version alone: ${JSON.stringify({ first: first.version, next })}`);
  await waitForOfflineCopy(page, next.version);
  site.offline = true;
  await page.reload({ waitUntil: 'load' });
  await until(page, () => window.tilepathFirstFrameMs !== undefined, 'an offline start of the next version');
  const offline = await running(page);
  site.offline = false;
  if (offline.version !== next.version || offline.mixed.length)
    fail(`offline after the update the page ran ${JSON.stringify(offline)}, not version ${next.version}`);
  console.log(`web: an update (${first.version} -> ${next.version}) was what the next start ran, online and offline`);
  await page.close();
}

// Wins the next level of Classic world 1 from the home screen by touch; returns the levels unlocked after it.
async function winNextLevel(page) {
  const before = await probe(page, 'unlocked:Classic');
  await openLevelGrid(page);
  await tapObject(page, `Canvas/Levels/Scroll/Viewport/Content/Level_${before}`);
  await waitScene(page, 4);
  await solveBoard(page, touchDrag);
  const after = await probe(page, 'unlocked:Classic');
  if (!(after > before)) fail(`winning level ${before + 1} did not unlock the next (${before} -> ${after})`);
  return after;
}

// A tab that finds the game playing in another says so and does not start; its "Play here" makes the other save
// and step aside, and it plays on from there. Tabs taking turns keep every win: each starts from the last one's.
async function checkOneTabAtATime(browser, first, url, watch) {
  const progress = await probe(first, 'unlocked:Classic');
  const second = watch(await browser.newPage());
  await second.goto(url, { waitUntil: 'load' });
  const elsewhere = async (page, who) => {
    await page.waitForSelector('#play-here', { timeout: kSceneTimeoutMs });
    const said = await run(page, () => document.getElementById('status').firstChild.textContent);
    if (said !== 'Tilepath is open in another tab') fail(`${who} says "${said}"`);
  };
  await elsewhere(second, 'a second tab');
  if (await run(second, () => window.tilepathFirstFrameMs !== undefined)) fail('a second tab started the game');
  await shot(second, 'other-tab');
  await Promise.all([second.waitForNavigation({ waitUntil: 'load' }), second.click('#play-here')]);
  await loadToHome(second, url, { navigated: true });
  await elsewhere(first, 'the first tab, after the second took over,');
  if ((await probe(second, 'unlocked:Classic')) !== progress)
    fail('the second tab did not start from the first\'s save');
  const secondWin = await winNextLevel(second);

  await first.bringToFront();
  await Promise.all([first.waitForNavigation({ waitUntil: 'load' }), first.click('#play-here')]);
  await loadToHome(first, url, { navigated: true });
  await elsewhere(second, 'the second tab, after the first took over again,');
  const resumed = await probe(first, 'unlocked:Classic');
  if (resumed !== secondWin) fail(`the first tab came back to ${resumed} levels, not the second tab's ${secondWin}`);
  const firstWin = await winNextLevel(first);
  await second.close();
  await first.close();
  console.log('web: one tab plays at a time; tabs taking turns kept every win' +
              ` (${progress} -> ${secondWin} -> ${firstWin})`);
  return firstWin;
}

// How much a picture loses when shrunk to a third and blown up again (PSNR in dB, by the browser's own
// scaling): little when it holds no more detail than a third of its pixels can, as a page drawn at 1x and
// stretched by the browser to a pixel ratio of 3. `upscale` first stretches the picture so.
async function downscaleCheck(browser, png, upscale) {
  const page = await browser.newPage();
  try {
    return await run(page, async (data, k) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + data;
      await img.decode();
      const w = img.width * k, h = img.height * k;
      const canvas = (cw, ch, from) => {
        const c = new OffscreenCanvas(cw, ch);
        const g = c.getContext('2d');
        g.imageSmoothingQuality = 'high';
        g.drawImage(from, 0, 0, cw, ch);
        return c;
      };
      const full = canvas(w, h, img);
      const back = canvas(w, h, canvas(Math.round(w / 3), Math.round(h / 3), full));
      const a = full.getContext('2d').getImageData(0, 0, w, h).data;
      const b = back.getContext('2d').getImageData(0, 0, w, h).data;
      let squares = 0;
      for (let i = 0; i < a.length; ++i) if (i % 4 !== 3) squares += (a[i] - b[i]) ** 2;
      return 10 * Math.log10((255 * 255) / (squares / ((a.length / 4) * 3)));
    }, png, upscale);
  } finally {
    await page.close();
  }
}

// A phone's screen, 390 x 844 points at a pixel ratio of 3: the canvas has a pixel for every one of the screen's,
// the art comes from the set made for it, the picture holds the detail (against the same screen at a ratio of 1
// stretched three times, what the page used to show) and touches land where the finger is: a level is won. A
// browser of its own: a first visit on that screen.
async function checkSharpOnAPhone(url, watch) {
  const chrome = await launch();
  try {
    await sharpOnAPhone(chrome.browser, url, watch);
  } finally {
    await chrome.close();
  }
}

async function sharpOnAPhone(browser, url, watch) {
  const phone = { width: 390, height: 844, hasTouch: true, isMobile: true };
  const home = async (deviceScaleFactor) => {
    const page = watch(await browser.newPage());
    await page.setViewport({ ...phone, deviceScaleFactor });
    await loadToHome(page, url);
    await frames(page, 30);
    return page;
  };
  const flat = await home(1);
  const flatShot = await flat.screenshot({ encoding: 'base64' });
  await flat.close();
  const page = await home(3);
  const canvas = await run(page, () => {
    const c = document.getElementById('canvas');
    const box = c.getBoundingClientRect();
    return { width: c.width, height: c.height, css: [box.width, box.height], density: tilepathLoad.density };
  });
  const art = await probe(page, 'density');
  if (Math.abs(canvas.width - canvas.css[0] * 3) > 1 || Math.abs(canvas.height - canvas.css[1] * 3) > 1 ||
      canvas.density !== 2 || art !== 2)
    fail(`at a pixel ratio of 3 the canvas is ${JSON.stringify(canvas)} with art at ${art}x`);
  await shot(page, 'home-3x');
  const sharp = await downscaleCheck(browser, await page.screenshot({ encoding: 'base64' }), 1);
  const stretched = await downscaleCheck(browser, flatShot, 3);
  if (!(sharp < stretched - 6))
    fail(`at a pixel ratio of 3 the picture holds no more detail (${sharp.toFixed(1)} dB) than a page at 1x` +
         ` stretched to it (${stretched.toFixed(1)} dB)`);
  const won = await winNextLevel(page);
  console.log(`web: at 390x844 and a pixel ratio of 3 the canvas is ${canvas.width}x${canvas.height} with the 2x` +
              ` art; a third and back: ${sharp.toFixed(1)} dB, against ${stretched.toFixed(1)} dB for a 1x page` +
              ` stretched; a level won by touch (${won} unlocked)`);
  await page.close();
}

async function main() {
  const siteDir = path.join(root, 'site');
  if (!fs.existsSync(path.join(siteDir, 'index.html'))) fail(`no web build in ${root} (run scripts/web.sh)`);
  fs.mkdirSync(shots, { recursive: true });
  const site = await serve(siteDir, { subPaths: ['/copy/', '/old/'] });
  const url = `http://127.0.0.1:${site.server.address().port}/`;
  const chrome = await launch();
  try {
    const errors = [];
    const watch = (page) => {
      page.on('pageerror', (e) => errors.push(String(e)));
      page.on('console', (m) => {
        // An asset the game missed is a warning in its log; a pack list that fell behind shows as one.
        if (m.type() === 'error' || /Missing (sprite|font)|Cannot read sprite|cannot (open|load) sound/.test(m.text()))
          errors.push(m.text());
      });
      page.on('response', (r) => { if (r.status() >= 400) errors.push(`${r.status()} for ${r.url()}`); });
      startClockAt(page);  // sent before any navigation of this page: commands keep their order
      return page;
    };
    const page = watch(await chrome.browser.newPage());
    const served = [];
    page.on('response', (r) => served.push({ url: r.url(), headers: r.headers() }));
    // What the loading line says while the game downloads.
    await page.evaluateOnNewDocument(() => {
      window.tilepathStatusSeen = [];
      document.addEventListener('DOMContentLoaded', () => {
        const line = document.getElementById('status');
        const note = () => window.tilepathStatusSeen.push(line.textContent);
        note();
        new MutationObserver(note).observe(line, { childList: true, characterData: true, subtree: true });
      });
    });

    site.hold = (path) => path.includes('/rest.');  // the last pack comes late, as on a slow link
    const first = await loadToHome(page, url);
    checkHeaders(served, url);
    console.log(`web: first frame ${first.firstFrameMs} ms after navigation (wasm loaded at ${first.wasmMs} ms,` +
                ` start pack at ${first.dataMs} ms); home screen ready to touch after ${first.homeMs} ms`);
    const said = await run(page, () => window.tilepathStatusSeen);
    if (!said.some((t) => /^Loading [1-9][0-9]*%$/.test(t)) || said.some((t) => !/^Loading [0-9]+%$/.test(t)))
      fail(`the loading line did not count up in percent: ${JSON.stringify(said)}`);
    const sound = await checkSoundStartsWithTheFirstTouch(page, first.audioBeforeTouch);
    console.log(`web: sound held back before the first touch (${sound.before.state}), running after it` +
                ` (${sound.mixer.playing} channel(s) playing)`);
    await shot(page, 'home');
    await checkHiddenPagePauses(chrome.browser, page);
    console.log('web: a hidden page paused the sound and pushed the save; shown again, the sound went on');

    // The later screens wait for the rest of the download: while it is held back, Classic leaves home only once
    // it has come.
    await tapObject(page, 'Canvas/Home/ClassicButton');
    await frames(page, 60);
    const waited = await probe(page, 'scene');
    site.release();
    await waitScene(page, 2);
    if (waited !== 1) fail(`the world list opened (scene ${waited}) before its files had come`);
    console.log('web: the world list waited for the rest of the download, then opened');
    await run(page, () => history.back());
    await waitScene(page, 1);

    // Level 1 by touch.
    const before = await probe(page, 'unlocked:Classic');
    await openLevelGrid(page);
    await tapObject(page, 'Canvas/Levels/Scroll/Viewport/Content/Level_0');
    await waitScene(page, 4);
    await shot(page, 'game');
    const touchMoves = await solveBoard(page, touchDrag);
    await closeAdIfShown(page);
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

    // Escape is the back key: the level grid goes back to the world list; so does the browser's Back, to home.
    await page.keyboard.press('Escape');
    await waitProbe(page, 'scene', (s) => s === 2, 'Escape did not go back');
    await frames(page, 45);  // the world list's fade-in
    await back(page);
    await waitScene(page, 1);
    console.log('web: Escape went back from the level grid, the browser\'s Back from the world list');

    // Level 2 by mouse, then home from the win dialog.
    await openLevelGrid(page);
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

    const wins = await checkOneTabAtATime(chrome.browser, page, url, watch);

    // The browser's Back at home asks before leaving, as a phone's does (and asks again after Stay); Back again
    // leaves the page (for the one before it, here the new tab's blank page), saved. Reloaded first: a reload
    // keeps the page's entries and adds none for Back to land on.
    const leaving = watch(await chrome.browser.newPage());
    await startGame(leaving, url);
    const entries = await run(leaving, () => history.length);
    await leaving.reload({ waitUntil: 'load' });
    await loadToHome(leaving, url, { navigated: true });
    const afterReload = await run(leaving, () => history.length);
    if (afterReload !== entries) fail(`a reload took the history from ${entries} entries to ${afterReload}`);
    if ((await probe(leaving, 'unlocked:Classic')) !== wins) fail('a new tab did not find every tab\'s wins');
    await back(leaving);
    await waitProbe(leaving, 'named:NoBtn', (a) => a !== null, 'Back at home did not ask before leaving');
    await tapNamed(leaving, 'NoBtn');
    await waitProbe(leaving, 'named:NoBtn', (a) => a === null, 'Stay did not close the exit pop-up');
    await frames(leaving, 5);
    await back(leaving);
    await waitProbe(leaving, 'named:YesBtn', (a) => a !== null, 'Back after Stay did not ask before leaving');
    await frames(leaving, 40);  // the card has flown in
    await shot(leaving, 'exit');
    await Promise.all([leaving.waitForNavigation({ waitUntil: 'load' }), back(leaving)]);
    if (leaving.url() !== 'about:blank') fail(`Back on the exit pop-up did not leave the page (at ${leaving.url()})`);
    await loadToHome(leaving, url);
    const keptAfterBack = await probe(leaving, 'unlocked:Classic');
    if (keptAfterBack !== wins) fail(`after leaving by Back the progress reads ${keptAfterBack}, not ${wins}`);
    console.log('web: Back at home opened the exit pop-up, Back again left the page with the progress saved');
    await leaving.close();

    // In a tab the game opened in, with no page before it: Escape asks, its yes stops the game with everything
    // saved, and the page offers to play again.
    const tab = watch(await openTab(chrome.browser, url));
    await loadToHome(tab, url, { navigated: true });
    await tab.keyboard.press('Escape');
    await waitProbe(tab, 'named:YesBtn', (a) => a !== null, 'the back key at home did not ask before leaving');
    await tapNamed(tab, 'YesBtn');
    await tab.waitForSelector('#play-again', { timeout: kSceneTimeoutMs });
    await shot(tab, 'quit');
    await until(tab, () => Module.tilepathSettled(), 'the settings to reach IndexedDB');
    if ((await probe(tab, 'scene')) !== null) fail('the game still runs after quitting');
    console.log('web: quit from the exit page stopped the game and offered to play again');
    await Promise.all([tab.waitForNavigation({ waitUntil: 'load' }), tab.click('#play-again')]);
    await loadToHome(tab, url, { navigated: true });
    const kept = await probe(tab, 'unlocked:Classic');
    if (kept !== wins) fail(`after quitting and playing again the progress reads ${kept}, not ${wins}`);
    console.log('web: playing again after quitting found the progress');

    // A push to the browser's storage that fails is told as a failed save is on the desktop.
    await run(tab, () => {
      Module.tilepathRealSyncfs = Module.FS.syncfs;
      Module.FS.syncfs = (populate, done) => done(new Error('quota exceeded (test)'));
      Module.tilepathSync(true);
    });
    const told = await waitProbe(tab, 'toast', (t) => typeof t === 'string', 'a failed push was not told');
    await run(tab, () => { Module.FS.syncfs = Module.tilepathRealSyncfs; });
    console.log(`web: a failed push to IndexedDB told the player "${told}"`);

    // The save belongs to this game at this path: a copy under another path starts afresh, and one that finds
    // only an earlier version's save (the origin-wide "/data") takes it over.
    const names = await run(tab, async () => (await indexedDB.databases()).map((d) => d.name));
    if (!names.includes('/tilepath') || names.includes('/data'))
      fail(`the save is not in its own database: ${JSON.stringify(names)}`);
    await startGame(tab, url + 'copy/');
    const copy = await probe(tab, 'unlocked:Classic');
    await startGame(tab, url);
    await run(tab, () => new Promise((resolve, reject) => {
      const FS = Module.FS;
      FS.mkdir('/data');
      FS.mount(FS.filesystems.IDBFS, {}, '/data');
      FS.writeFile('/data/settings.db', FS.readFile(Module.tilepathDataDir + '/settings.db'));
      FS.syncfs(false, (err) => (err ? reject(err) : resolve()));
    }));
    await startGame(tab, url + 'old/');
    const old = await probe(tab, 'unlocked:Classic');
    if (copy !== 0 || old !== wins) fail(`a fresh copy reads ${copy} (not 0), an old save ${old} (not ${wins})`);
    console.log('web: the save is kept per path; an earlier version\'s save is taken over');

    // "?editor" opens the level editor; its number fields take typed digits and load a shipped level.
    await loadEditor(tab, url + '?editor');
    for (const [field, digits] of [['WorldInput', '1'], ['LevelInput', '1']]) {
      await tapNamed(tab, field);
      await tab.keyboard.type(digits);
      await frames(tab, 2);
    }
    await tapNamed(tab, 'LoadButton');
    await waitProbe(tab, 'named:Back_0_0', (a) => a !== null, 'the editor did not load Classic world 1 level 1');
    await frames(tab, 10);
    await shot(tab, 'editor');
    console.log('web: the editor opened from ?editor and loaded a level from typed numbers');

    // The daily puzzle: this build makes the boards the desktop's table lists for those dates, and a link's
    // ?level=CODE opens the level straight onto the game screen.
    const table = JSON.parse(fs.readFileSync(new URL('../../tests/data/daily_boards.json', import.meta.url)));
    const dates = ['2027-01-05', '2027-01-08', '2027-01-10', '2028-02-29'];
    let code = null;
    for (const date of dates) {
      const want = table.boards.find((b) => b.date === date);
      const made = await probe(tab, `daily:${date}`);
      if (!want || !made || made.fingerprint !== want.fingerprint || made.target !== want.target)
        fail(`the daily puzzle of ${date}: the page made ${JSON.stringify(made)}, the desktop ${JSON.stringify(want)}`);
      code = code ?? { code: made.code, target: made.target };
    }
    console.log(`web: the daily puzzles of ${dates.join(', ')} match the desktop's boards`);
    await tab.goto(url + '?level=' + code.code, { waitUntil: 'load' });
    await waitScene(tab, 4);
    const target = await waitProbe(tab, 'target', (t) => t !== null, 'the shared level did not load');
    if (target !== code.target) fail(`?level= opened a board with target ${target}, not ${code.target}`);
    await frames(tab, 30);
    await shot(tab, 'shared-level');
    console.log('web: ?level=CODE opened the shared level on the game screen');

    await tab.close();  // one tab at a time: the next one plays
    await checkInstallableAndOffline(chrome.browser, site, root, url, watch);
    await checkSharpOnAPhone(url, watch);

    const expected = errors.filter((e) => !e.includes('quota exceeded (test)'));
    if (expected.length) fail('the page reported errors:\n  ' + expected.join('\n  '));
  } finally {
    await chrome.close();
    site.server.close();
  }
}

main().then(() => console.log('web: browser test passed'), (e) => {
  console.error('web: browser test FAILED: ' + e.message);
  process.exit(1);
});
