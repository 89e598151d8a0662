// Start-up and frame-cost figures of the page (a benchmark, not a test). Each load is a fresh browser and profile:
// a first visit (the welcome gift is claimed as soon as it can be touched), then the same player coming back
// with the browser's caches and offline copy emptied, which starts without the gift. Both are timed from
// navigation start to the first frame (the loading screen) and to a touchable home, with the bytes that came
// over the wire before the first frame. Unthrottled, the game screen's cost per frame while the ball runs (the
// level the desktop's screen_frame_bench times) follows.
// Usage: node web/test/measure.mjs [build-web folder] [loads, default 7] [--throttle] [--phone]
//   --throttle: a phone's link, 20 Mbit/s down (10 up) and 40 ms of latency, as DevTools emulates it.
//   --phone: the loads on a phone's screen, 390 x 844 points at a pixel ratio of 3 (the page fetches 2x art).
import os from 'node:os';
import path from 'node:path';
import { frames, launch, loadToHome, probe, run, serve, tapObject, touchDrag, until, waitProbe,
         waitScene } from './page.mjs';

const args = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const throttle = process.argv.includes('--throttle');
const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const phone = process.argv.includes('--phone');
const root = path.resolve(args[0] ?? 'build-web');
const loads = Number(args[1] ?? 7);
const kBallFrames = 90;
const kLink = { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 10e6 / 8 };

const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const load = () => os.loadavg()[0].toFixed(1);

// The page's own clock when its home screen first takes touches, checked every frame.
const touchableHome = (page) => run(page, () => new Promise((resolve) => {
  const tick = () => {
    let scene = null;
    try {
      scene = JSON.parse(Module.UTF8ToString(Module.ccall('tilepath_web_probe', 'number', ['string'], ['touchable'])));
    } catch (e) { /* not running yet */ }
    if (scene === 1) resolve(performance.now());
    else requestAnimationFrame(tick);
  };
  tick();
}));

// The first frame, where the time to it went, and the bytes received by then (headers included).
const firstFrameFigures = (page) => run(page, () => {
  const first = window.tilepathFirstFrameMs;
  const end = (name) => performance.getEntriesByType('resource')
    .find((e) => e.name.endsWith('/' + tilepathSite.files[name]))?.responseEnd;
  const mark = (name) => performance.getEntriesByName(name)[0]?.startTime;
  const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
  const bytes = entries.filter((e) => e.responseEnd <= first).reduce((sum, e) => sum + e.transferSize, 0);
  return { first, bytes, wasm: end('tilepath.wasm'), start: end(tilepathLoad.packs[0].file),
           main: mark('tilepath-main'),
           settings: mark('tilepath-settings-loaded'), started: window.tilepathStartMs };
});

async function openPage(browser) {
  const page = await browser.newPage();
  if (phone) await page.setViewport(kPhone);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  if (throttle) await cdp.send('Network.emulateNetworkConditions', kLink);
  return { page, cdp };
}

async function oneLoad(url) {
  const chrome = await launch();
  try {
    const { page, cdp } = await openPage(chrome.browser);
    await page.goto(url, { waitUntil: 'load' });
    await until(page, () => window.tilepathFirstFrameMs !== undefined, 'the first frame');
    const visit = await firstFrameFigures(page);
    await tapObject(page, 'AdManager/Canvas/WelcomeGiftPage/PopUp/ClaimBtn');
    visit.claimed = await run(page, () => performance.now());
    visit.home = await touchableHome(page);
    // The visit ends with everything in (the offline copy made) and stored; then the caches go: the player comes
    // back to a browser that kept only the save.
    await until(page, () => Module.tilepathSettled() && navigator.serviceWorker.controller !== null,
                'the whole download and the save to be stored');
    await cdp.send('Storage.clearDataForOrigin', { origin: new URL(url).origin,
                                                   storageTypes: 'service_workers,cache_storage' });
    await cdp.send('Network.clearBrowserCache');
    await page.goto('about:blank');
    await page.goto(url, { waitUntil: 'load' });
    await until(page, () => window.tilepathFirstFrameMs !== undefined, 'the first frame');
    const back = await firstFrameFigures(page);
    back.home = await touchableHome(page);
    return { visit, back };
  } finally {
    await chrome.close();
  }
}

// The game screen of Classic world 4 level 60 after the winning slide, while the ball rolls, in `viewport`.
async function ballRunFrames(url, viewport) {
  const chrome = await launch();
  try {
    const page = await chrome.browser.newPage();
    if (viewport) await page.setViewport(viewport);
    await loadToHome(page, url);
    await probe(page, 'bench:ball');
    await tapObject(page, 'Canvas/Home/PlayButton');
    await waitScene(page, 4);
    const plan = await waitProbe(page, 'plan', (p) => Array.isArray(p) && p.length > 0, 'no board to solve');
    for (const move of plan) {
      await touchDrag(page, move.from, move.to, 4);
      await frames(page, 6);
    }
    await probe(page, 'frames');  // drops what came before the ball's run
    // The browser's frame intervals over the same frames: whether the drawing, done after the game's part,
    // keeps up with the display.
    const intervals = await run(page, (n) => new Promise((resolve) => {
      const times = [];
      const next = (t) => {
        times.push(t);
        if (times.length > n) resolve(times.slice(1).map((x, i) => x - times[i]));
        else requestAnimationFrame(next);
      };
      requestAnimationFrame(next);
    }), kBallFrames);
    return { moves: plan.length, ms: await probe(page, 'frames'), intervals };
  } finally {
    await chrome.close();
  }
}

function report(what, runs) {
  const m = (key) => Math.round(median(runs.map(key)));
  const range = (key) => `${Math.round(Math.min(...runs.map(key)))}-${Math.round(Math.max(...runs.map(key)))}`;
  const mb = (runs.map((r) => r.bytes).sort((a, b) => a - b)[Math.floor(runs.length / 2)] / 1e6).toFixed(2);
  const home = runs[0].claimed !== undefined
    ? `home touchable ${m((r) => r.home - r.claimed)} ms after the gift's claim (${range((r) => r.home - r.claimed)})`
    : `home touchable at ${m((r) => r.home)} ms (${range((r) => r.home)})`;
  console.log(`web: ${what}: first frame ${m((r) => r.first)} ms (${range((r) => r.first)}), ${mb} MB received` +
              ` by then; ${home}; wasm in at ${m((r) => r.wasm)} ms, start pack at ${m((r) => r.start)} ms,` +
              ` main() at ${m((r) => r.main)} ms, save loaded at ${m((r) => r.settings)} ms`);
}

async function main() {
  const site = await serve(path.join(root, 'site'));
  const url = `http://127.0.0.1:${site.server.address().port}/`;
  try {
    const runs = [];
    const loadBefore = load();
    for (let i = 0; i < loads; ++i) runs.push(await oneLoad(url));
    const link = (throttle ? '20 Mbit/s, 40 ms' : 'unthrottled localhost') + (phone ? ', 390x844 at 3x' : '');
    console.log(`web: medians over ${loads} fresh profiles, ${link}, load average ${loadBefore} -> ${load()}`);
    report('first visit', runs.map((r) => r.visit));
    report('coming back to empty caches', runs.map((r) => r.back));
    if (throttle) return;
    const screens = [['540x960', null], ['390x844 at a pixel ratio of 3 (1170x2079 pixels, 2x art)', kPhone]];
    for (const [what, viewport] of screens) {
      const ball = await ballRunFrames(url, viewport);
      const ms = ball.ms;
      const late = ball.intervals.filter((t) => t > 20).length;
      console.log(`web: game screen, ball running, ${what}: median ${median(ms).toFixed(2)} ms per frame over` +
                  ` ${ms.length} frames (mean ${(ms.reduce((a, b) => a + b, 0) / ms.length).toFixed(2)} ms;` +
                  ` level won in ${ball.moves} moves; load average ${load()}); browser frame interval median` +
                  ` ${median(ball.intervals).toFixed(1)} ms, ${late} of ${ball.intervals.length} over 20 ms`);
    }
  } finally {
    site.server.close();
  }
}

main().catch((e) => {
  console.error('web: measuring failed: ' + e.message);
  process.exit(1);
});
