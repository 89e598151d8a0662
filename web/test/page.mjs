// Drives the page of the web build in headless chromium the way a player does: serves the build, launches the
// browser, asks the page where things are (tilepath_web_probe) and touches or clicks them.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export { serve } from '../serve.mjs';

const chromium = process.env.CHROMIUM ?? '/usr/lib/chromium/chromium';
export const kSceneTimeoutMs = 20000;

export function fail(message) {
  throw new Error(message);
}

// Runs `fn(...args)` in the page and returns its (awaited) value. Not page.evaluate: puppeteer runs that as a user
// gesture, which would let sound start before any touch; this is script the player did not cause.
export const sessions = new WeakMap();
export async function run(page, fn, ...args) {
  if (!sessions.has(page)) sessions.set(page, await page.createCDPSession());
  const reply = await sessions.get(page).send('Runtime.evaluate', {
    expression: `(${fn})(...${JSON.stringify(args)})`, awaitPromise: true, returnByValue: true, userGesture: false });
  if (reply.exceptionDetails) throw new Error(reply.exceptionDetails.exception?.description ?? 'page script failed');
  return reply.result.value;
}

// Waits until `fn(...args)` in the page is true.
export async function until(page, fn, what, ...args) {
  const end = Date.now() + kSceneTimeoutMs;
  while (!(await run(page, fn, ...args).catch(() => false))) {
    if (Date.now() > end) fail(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

export const probe = (page, query) =>
  run(page, (q) => JSON.parse(Module.UTF8ToString(Module.ccall('tilepath_web_probe', 'number', ['string'], [q]))), query);

// Waits until the probe's answer passes `ok`; returns it.
export async function waitProbe(page, query, ok, what) {
  const end = Date.now() + kSceneTimeoutMs;
  for (;;) {
    const answer = await probe(page, query).catch(() => null);
    if (ok(answer)) return answer;
    if (Date.now() > end) {
      // What the page showed when it gave up, for whoever reads the failure.
      const picture = path.join(os.tmpdir(), 'tilepath-web-failure.png');
      await page.screenshot({ path: picture }).catch(() => {});
      fail(`${what}: "${query}" answered ${JSON.stringify(answer)} (the page then: ${picture})`);
    }
    await frames(page, 5);
  }
}

// Lets `count` browser frames pass (the game steps once per frame).
export const frames = (page, count) =>
  run(page, (n) => new Promise((resolve) => {
    const next = () => (n-- <= 0 ? resolve() : requestAnimationFrame(next));
    next();
  }), count);

// A game screen point (the canvas's own pixels) as a page point.
export async function pagePoint(page, p) {
  const box = await run(page, () => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, sx: r.width / c.width, sy: r.height / c.height };
  });
  return { x: box.left + p.x * box.sx, y: box.top + p.y * box.sy };
}

export async function touchTap(page, screenPoint) {
  const p = await pagePoint(page, screenPoint);
  await page.touchscreen.touchStart(p.x, p.y);
  await frames(page, 2);
  await page.touchscreen.touchEnd();
  await frames(page, 2);
}

export async function touchDrag(page, from, to, steps = 10) {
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

export async function mouseDrag(page, from, to, steps = 10) {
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
export const audioContext = (page) =>
  run(page, () => {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    return audio ? { state: audio.state, time: audio.currentTime } : null;
  });

// Waits for a scene, then for its fade-in (touches are ignored until it ends).
// A tap that changes the screen may bring a full-screen ad first, when one has loaded by then (ads load on the
// network's time, so not in every run): it holds the game until closed, as a player closes it.
export async function waitScene(page, index) {
  const end = Date.now() + kSceneTimeoutMs;
  for (;;) {
    const scene = await probe(page, 'scene').catch(() => null);
    if (scene === index || Date.now() > end) break;
    // Asked only of a running game: before its start the page cannot answer.
    if (typeof scene === 'number' && (await closeAdIfShown(page, 0))) {
      console.log(`web: a full-screen ad came before scene ${index}; closed it`);
      continue;
    }
    await frames(page, 5);
  }
  await waitProbe(page, 'scene', (s) => s === index, `scene ${index} did not show`);
  await frames(page, 45);
}

// Where an object is once it has come to rest: the same point in two answers a couple of frames apart. A
// screen that is still moving (a card flying in, the room made for a banner that just loaded) is waited out,
// as a player waits to see where to tap.
async function restingPoint(page, query) {
  const end = Date.now() + kSceneTimeoutMs;
  let at = await waitProbe(page, query, (a) => a !== null, 'not showing');
  for (;;) {
    await frames(page, 2);
    const again = await waitProbe(page, query, (a) => a !== null, 'not showing');
    if (again.x === at.x && again.y === at.y) return at;
    if (Date.now() > end) fail(`"${query}" did not come to rest`);
    at = again;
  }
}

export async function tapObject(page, objectPath) {
  await touchTap(page, await restingPoint(page, 'at:' + objectPath));
}

export async function tapNamed(page, name) {
  await touchTap(page, await restingPoint(page, 'named:' + name));
}

export async function loadToHome(page, url, { navigated = false } = {}) {
  const started = Date.now();
  if (!navigated) await page.goto(url, { waitUntil: 'load' });
  await until(page, () => window.tilepathFirstFrameMs !== undefined, 'the first frame');
  // The game in a page finds no network, so it would load no ads; the test plays them as an online phone would.
  await probe(page, 'network:on');
  const timing = await run(page, () => {
    const loaded = (name) => Math.round(performance.getEntriesByType('resource')
      .find((e) => e.name.endsWith('/' + tilepathSite.files[name]))?.responseEnd ?? -1);
    return { first: window.tilepathFirstFrameMs, wasm: loaded('tilepath.wasm'),
             data: loaded(tilepathLoad.packs[0].file) };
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
  const homeMs = Date.now() - started;
  await closeMenuAd(page);
  await waitForBanner(page);
  return { firstFrameMs: Math.round(timing.first), wasmMs: timing.wasm, dataMs: timing.data, homeMs,
           audioBeforeTouch };
}

// Online, the home screen's banner comes in on the ad network's time and the screen makes room for it, lifting
// every button: a tap aimed before that lands where the button was. The test waits for it as a player sees it
// (a few seconds at most; a screen without a banner is tapped after them).
async function waitForBanner(page) {
  const end = Date.now() + 5000;
  while (Date.now() < end && !(await probe(page, 'at:AdOverlay/Banner').catch(() => null))) await frames(page, 5);
  await frames(page, 2);
}

// Each session's first home screen shows the menu cross-promotion a second after it opens; a player closes it
// once its close button has come in (2.5 s later).
async function closeMenuAd(page) {
  const close = 'AdManager/Canvas/MenuAdPage/Content/CloseBtn';
  for (let i = 0; i < 40; ++i) {
    if (await probe(page, 'at:' + close).catch(() => null)) {
      await frames(page, 200);
      await tapObject(page, close);
      await frames(page, 30);
      return;
    }
    await frames(page, 5);
  }
}

// Solves the board on screen with `drag` (touch or mouse) and waits for the win dialog; returns the move count.
export async function solveBoard(page, drag) {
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
export async function closeAdIfShown(page, waitMs = 3000) {
  const end = Date.now() + waitMs;
  do {
    if (await probe(page, 'at:AdOverlay/FullScreen/Card')) {
      await tapObject(page, 'AdOverlay/FullScreen/Card/CloseButton');
      await waitProbe(page, 'at:AdOverlay/FullScreen/Card', (a) => a === null, 'the ad did not close');
      return true;
    }
    if (waitMs > 0) await frames(page, 5);
  } while (Date.now() < end);
  return false;
}

export async function openLevelGrid(page) {
  await tapObject(page, 'Canvas/Home/ClassicButton');
  await waitScene(page, 2);
  await tapObject(page, 'Canvas/Worlds/World_0');
  await waitScene(page, 3);
}

// A new tab that starts at `url`, with no page before it in its history (as one opened from a home screen).
// It opens blank and then replaces that entry with `url`, so that the test's clock is set before the game's first
// document and the history still holds one entry.
export async function openTab(browser, url) {
  const session = await browser.target().createCDPSession();
  const { targetId } = await session.send('Target.createTarget', { url: 'about:blank' });
  await session.detach();
  const target = await browser.waitForTarget((t) => t._targetId === targetId);
  const page = await target.page();
  await startClockAt(page);
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), run(page, (u) => location.replace(u), url)]);
  return page;
}

// The pictures show the date (home's daily puzzle pill): the test's pages run on a clock that started at a fixed
// moment, the one the desktop's screenshots use. One shift for the whole run, so a reload or a second tab finds
// time going on as it would, not starting over.
const kPictureClockMs = 1798041600 * 1000;  // Wednesday 2026-12-23 16:00 UTC
const pictureClockShiftMs = kPictureClockMs - Date.now();
export function startClockAt(page) {
  return page.evaluateOnNewDocument((shift) => {
    const RealDate = Date;
    class PictureDate extends RealDate {
      constructor(...args) {
        if (args.length === 0) super(RealDate.now() + shift);
        else super(...args);
      }
      static now() { return RealDate.now() + shift; }
    }
    globalThis.Date = PictureDate;
  }, pictureClockShiftMs);
}

// The browser's Back, as a phone's back gesture gives it.
export const back = (page) => run(page, () => { history.back(); });

// Debian's chromium, headless, in a fresh profile; the page's viewport is a phone's portrait screen with touch.
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tilepath-web-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--enable-unsafe-swiftshader', `--user-data-dir=${profile}`,
                '--autoplay-policy=document-user-activation-required'];  // as on a phone: sound after a gesture
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args,
                                           defaultViewport: { width: 540, height: 960, hasTouch: true } });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}
