// Browser test of the web build: loads the page in headless chromium, plays Classic level 1 by touch and level 2 by
// mouse, checks sound starts only with the first touch, that progress survives reloads, quits from the exit page,
// opens the editor, compares daily puzzles with the desktop's and opens a level from ?level=CODE. Screenshots go to web-*.png in the screenshot folder (build-web/screenshots unless given;
// scripts/docs.sh gives docs/screenshots).
// Usage: node web/test/play.mjs [build-web folder] [screenshot folder]
import fs from 'node:fs';
import path from 'node:path';
import { audioContext, closeAdIfShown, fail, frames, kSceneTimeoutMs, launch, loadToHome, mouseDrag,
         openLevelGrid, probe, run, serve, solveBoard, tapNamed, tapObject, touchDrag, until, waitProbe,
         waitScene } from './page.mjs';

const root = path.resolve(process.argv[2] ?? 'build-web');
const shots = path.resolve(process.argv[3] ?? 'build-web/screenshots');
fs.mkdirSync(shots, { recursive: true });
const kEditorScene = 5;

async function shot(page, name) {
  await page.screenshot({ path: path.join(shots, `web-${name}.png`) });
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

async function main() {
  if (!fs.existsSync(path.join(root, 'tilepath.wasm'))) fail(`no web build in ${root} (run scripts/web.sh)`);
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve(root);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const chrome = await launch();
  try {
    const page = await chrome.browser.newPage();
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

    // The daily puzzle: this build makes the boards the desktop's table lists for those dates, and a link's
    // ?level=CODE opens the level straight onto the game screen.
    const table = JSON.parse(fs.readFileSync(new URL('../../tests/data/daily_boards.json', import.meta.url)));
    const dates = ['2027-01-05', '2027-01-08', '2027-01-10', '2028-02-29'];
    let code = null;
    for (const date of dates) {
      const want = table.boards.find((b) => b.date === date);
      const made = await probe(page, `daily:${date}`);
      if (!want || !made || made.fingerprint !== want.fingerprint || made.target !== want.target)
        fail(`the daily puzzle of ${date}: the page made ${JSON.stringify(made)}, the desktop ${JSON.stringify(want)}`);
      code = code ?? { code: made.code, target: made.target };
    }
    console.log(`web: the daily puzzles of ${dates.join(', ')} match the desktop's boards`);
    await page.goto(url + '?level=' + code.code, { waitUntil: 'load' });
    await waitScene(page, 4);
    const target = await waitProbe(page, 'target', (t) => t !== null, 'the shared level did not load');
    if (target !== code.target) fail(`?level= opened a board with target ${target}, not ${code.target}`);
    await frames(page, 30);
    await shot(page, 'shared-level');
    console.log('web: ?level=CODE opened the shared level on the game screen');

    const expected = errors.filter((e) => !e.includes('quota exceeded (test)'));
    if (expected.length) fail('the page reported errors:\n  ' + expected.join('\n  '));
  } finally {
    await chrome.close();
    server.close();
  }
}

main().then(() => console.log('web: browser test passed'), (e) => {
  console.error('web: browser test FAILED: ' + e.message);
  process.exit(1);
});
