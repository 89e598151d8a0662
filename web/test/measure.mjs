// Start-up and frame-cost figures of the page (a benchmark, not a test): time to the first frame over fresh
// loads, and the game screen's cost per frame while the ball runs (the same level the desktop's
// screen_frame_bench times). Usage: node web/test/measure.mjs [build-web folder] [loads, default 7]
import os from 'node:os';
import path from 'node:path';
import { frames, launch, loadToHome, probe, run, serve, tapObject, touchDrag, until, waitProbe,
         waitScene } from './page.mjs';

const root = path.resolve(process.argv[2] ?? 'build-web');
const loads = Number(process.argv[3] ?? 7);
const kBallFrames = 90;

const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const load = () => os.loadavg()[0].toFixed(1);

// One fresh load: navigation start to the first frame, and where the time went.
async function firstFrame(url) {
  const chrome = await launch();
  try {
    const page = await chrome.browser.newPage();
    await page.goto(url, { waitUntil: 'load' });
    await until(page, () => window.tilepathFirstFrameMs !== undefined, 'the first frame');
    return await run(page, () => {
      const end = (name) => performance.getEntriesByType('resource')
        .find((e) => e.name.endsWith('/' + tilepathSite.files[name]))?.responseEnd;
      const mark = (name) => performance.getEntriesByName(name)[0]?.startTime;
      return { first: window.tilepathFirstFrameMs, started: window.tilepathStartMs, wasm: end('tilepath.wasm'),
               data: end('tilepath.data'), main: mark('tilepath-main'), settings: mark('tilepath-settings-loaded') };
    });
  } finally {
    await chrome.close();
  }
}

// The game screen of Classic world 4 level 60 after the winning slide, while the ball rolls.
async function ballRunFrames(url) {
  const chrome = await launch();
  try {
    const page = await chrome.browser.newPage();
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

async function main() {
  const site = await serve(path.join(root, 'site'));
  const url = `http://127.0.0.1:${site.server.address().port}/`;
  try {
    const runs = [];
    const loadBefore = load();
    for (let i = 0; i < loads; ++i) runs.push(await firstFrame(url));
    const loadAfter = load();
    const m = (key) => Math.round(median(runs.map((r) => r[key])));
    console.log(`web: first frame over ${loads} fresh loads (load average ${loadBefore} -> ${loadAfter}):` +
                ` median ${m('first')} ms (${Math.round(Math.min(...runs.map((r) => r.first)))}-` +
                `${Math.round(Math.max(...runs.map((r) => r.first)))}); wasm in at ${m('wasm')} ms, data in at` +
                ` ${m('data')} ms, main() at ${m('main')} ms, settings loaded at ${m('settings')} ms, game started` +
                ` (first scene drawn) at ${m('started')} ms`);
    const ball = await ballRunFrames(url);
    const ms = ball.ms;
    console.log(`web: game screen, ball running, 540x960: median ${median(ms).toFixed(2)} ms per frame over` +
                ` ${ms.length} frames (mean ${(ms.reduce((a, b) => a + b, 0) / ms.length).toFixed(2)} ms;` +
                ` level won in ${ball.moves} moves; load average ${load()})`);
    const late = ball.intervals.filter((t) => t > 20).length;
    console.log(`web: browser frame interval over those frames: median ${median(ball.intervals).toFixed(1)} ms,` +
                ` ${late} of ${ball.intervals.length} over 20 ms`);
  } finally {
    site.server.close();
  }
}

main().catch((e) => {
  console.error('web: measuring failed: ' + e.message);
  process.exit(1);
});
