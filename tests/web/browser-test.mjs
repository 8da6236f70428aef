// Plays the web build in headless Chromium with a phone's screen and touch, from a server of
// its own on 127.0.0.1: node browser-test.mjs SITE_DIR SHOTS_DIR
// Each step takes a screenshot; a step that does not hold fails with its reason, and the run
// ends with "N passed, N failed" (exit 1 when any failed). The stand-in app (tests/web/standin)
// proves the page on its own; the steps that need the real app's scenes say so and are
// skipped with it. The app's stored values are read by the app itself: the node build next to
// the site (SITE_DIR/../node/quorvik.js, or $QUORVIK_NODE_APP) checks a copy of what the browser
// keeps with a scenario.
import {execFile} from 'node:child_process';
import {existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {promisify} from 'node:util';
import puppeteer from 'puppeteer-core';
import {serveSite} from './site-server.mjs';

const [siteDir, shotsDir] = process.argv.slice(2);
if (!siteDir || !shotsDir) {
  console.error('usage: node browser-test.mjs SITE_DIR SHOTS_DIR');
  process.exit(2);
}
mkdirSync(shotsDir, {recursive: true});

const CHROMIUM = process.env.QUORVIK_CHROMIUM || '/usr/bin/chromium';
const NODE_APP = process.env.QUORVIK_NODE_APP || join(siteDir, '..', 'node', 'quorvik.js');
const PHONE = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};
const STARTED = /Stand-in started|Scene "[^"]+" \(\d+\) loaded/;
const profile = mkdtempSync(join(tmpdir(), 'quorvik-browser-'));
const server = await serveSite(siteDir);
const base = `http://127.0.0.1:${server.port}/`;

const results = {passed: 0, failed: 0, skipped: 0};
const consoleErrors = [];
let browser;
let standIn = false;
let shot = 0;

// --- The browser and its pages ------------------------------------------------------------

async function launch() {
  const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--disable-quic', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({executablePath: CHROMIUM, headless: true, args,
                                    defaultViewport: PHONE});
}

// A page whose log lines are kept, to wait on them.
async function openPage() {
  const page = await browser.newPage();
  await page.setViewport(PHONE);
  page.lines = [];
  page.on('console', (message) => {
    const text = message.text();
    page.lines.push(text);
    if (message.type() === 'error') consoleErrors.push(text);
  });
  page.on('pageerror', (error) => consoleErrors.push(String(error)));
  return page;
}

async function waitForLine(page, pattern, seconds, from = 0) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const line = page.lines.slice(from).find((l) => pattern.test(l));
    if (line) return line;
    if (Date.now() > until) {
      throw new Error(`no log line like ${pattern} within ${seconds} s; last lines:\n  ` +
                      page.lines.slice(-8).join('\n  '));
    }
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function load(page, query = '?ads=none&log=debug') {
  const from = page.lines.length;
  await page.goto(base + query, {waitUntil: 'load'});
  const line = await waitForLine(page, STARTED, 60, from);
  standIn = line.startsWith('Stand-in');
  return line;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A point of the game's screen, in the pixels of its 1080 by 1920 layout from the centre, y up.
// The screen is the largest such area in the middle of the canvas (bars fill the rest).
async function gamePoint(page, x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  const scale = Math.min(box.width / 1080, box.height / 1920);
  return {x: box.x + box.width / 2 + x * scale, y: box.y + box.height / 2 - y * scale};
}

async function tapGame(page, x, y) {
  const at = await gamePoint(page, x, y);
  await page.touchscreen.tap(at.x, at.y);
}

// A point on the game's canvas, as shares of its width and height from the top left.
async function canvasPoint(page, x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  return {x: box.x + box.width * x, y: box.y + box.height * y};
}

async function tap(page, x, y) {
  const at = await canvasPoint(page, x, y);
  await page.touchscreen.tap(at.x, at.y);
}

// How many colours the canvas shows (a black or one-colour frame means nothing was drawn).
async function canvasColours(page) {
  const clip = await (await page.$('#canvas')).boundingBox();
  const png = await page.screenshot({clip, encoding: 'base64'});
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 7) {
      colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    }
    return colours.size;
  }, png);
}

// The files IndexedDB keeps of the data folder, by name, as base64 (none when there are none).
function storedFiles(page) {
  return page.evaluate((folder) => new Promise((resolve) => {
    const open = indexedDB.open(folder);
    open.onerror = () => resolve({});
    open.onsuccess = () => {
      const db = open.result;
      const files = {};
      const done = () => {
        db.close();
        resolve(files);
      };
      if (!db.objectStoreNames.contains('FILE_DATA')) return done();
      const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const entry = cursor.result;
        if (!entry) return done();
        const contents = entry.value && entry.value.contents;
        if (contents && String(entry.key).startsWith(`${folder}/`)) {
          let text = '';
          for (const byte of new Uint8Array(contents)) text += String.fromCharCode(byte);
          files[String(entry.key).slice(folder.length + 1)] = btoa(text);
        }
        entry.continue();
      };
      cursor.onerror = done;
    };
  }), '/data/quorvik');
}

// Whether the stored data holds a best score of at least 1, as the app reads it: the node build
// opens a copy of the browser's data folder and checks the value with a scenario. (The file's
// bytes are no test: SQLite keeps a key and its value wherever its pages put them.)
async function storedBest(page) {
  check(existsSync(NODE_APP), `no node build of the app at ${NODE_APP} to read the stored data`);
  const files = await storedFiles(page);
  if (!files['profile.db']) return false;
  const folder = mkdtempSync(join(tmpdir(), 'quorvik-stored-'));
  try {
    // The store and a journal a commit may have left (never the other tab's lock file).
    for (const name of ['profile.db', 'profile.db-journal']) {
      if (files[name]) writeFileSync(join(folder, name), Buffer.from(files[name], 'base64'));
    }
    writeFileSync(join(folder, 'best.scn'), 'expect store int best >= 1\n');
    await promisify(execFile)(process.execPath, [NODE_APP, '--scenario', join(folder, 'best.scn'),
                                                 '--data-dir', folder]);
    return true;
  } catch (e) {
    if (e.code === 1) return false;
    throw new Error(`the node build could not read the stored data: ${e.stderr || e.message}`);
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
}

// --- Steps --------------------------------------------------------------------------------

// `pageOf` gives the page to take the screenshot of once the step is over (a step may open
// another).
async function step(name, pageOf, body, {realApp = false, standInOnly = false} = {}) {
  if ((realApp && standIn) || (standInOnly && !standIn)) {
    results.skipped++;
    console.log(`skip  ${name} (${standIn ? 'needs the real app' : 'the stand-in only'})`);
    return;
  }
  const file = join(shotsDir, `${String(++shot).padStart(2, '0')}-${name.replace(/\W+/g, '-')}.png`);
  try {
    await body();
    results.passed++;
    console.log(`pass  ${name}`);
  } catch (e) {
    results.failed++;
    console.log(`FAIL  ${name}: ${e.message || e}`);
  }
  try {
    const page = pageOf();
    if (page && !page.isClosed()) await page.screenshot({path: file});
  } catch (e) {
    console.log(`      (no screenshot: ${e.message})`);
  }
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

async function run() {
  await launch();
  let page = await openPage();
  let count = 0;

  await step('the first scene appears', () => page, async () => {
    await load(page);
    await sleep(standIn ? 500 : 3000);
    const colours = await canvasColours(page);
    check(colours > 3, `the canvas shows ${colours} colour(s)`);
  });

  await step('a touch reaches the app', () => page, async () => {
    const from = page.lines.length;
    await tap(page, 0.5, 0.5);
    const line = await waitForLine(page, /Stand-in touch (\d+)/, 5, from);
    count = Number(/touch (\d+)/.exec(line)[1]);
  }, {standInOnly: true});

  await step('touches walk the hub into the drop game and start a run', () => page, async () => {
    await waitForLine(page, /Scene "Hub" \(\d+\) loaded/, 20);
    await sleep(1500);
    let from = page.lines.length;
    await tap(page, 0.5, 0.5 - 370 / 1920);
    await waitForLine(page, /Scene "DropSplash" \(\d+\) loaded/, 10, from);
    await waitForLine(page, /Scene "MainMenu" \(\d+\) loaded/, 15, from);
    await sleep(5000);
    from = page.lines.length;
    await tap(page, 0.5, 0.5);
    await waitForLine(page, /Scene "GamePlay" \(\d+\) loaded/, 10, from);
    await sleep(1000);
    await tap(page, 0.5, 0.5);
  }, {realApp: true});

  await step('a drag turns the ball and the run ends', () => page, async () => {
    const start = await canvasPoint(page, 0.5, 0.6);
    await page.touchscreen.touchStart(start.x, start.y);
    for (let i = 1; i <= 20; i++) await page.touchscreen.touchMove(start.x + i * 6, start.y);
    await page.touchscreen.touchEnd();
    // The ball falls until it dies; its best score is then in the store, and on IndexedDB
    // within a second of the commit.
    await waitForLine(page, /Drop run over: score \d+, best score [1-9]/, 60);
    const until = Date.now() + 5000;
    while (!(await storedBest(page))) {
      check(Date.now() < until, 'the best score did not reach the stored data within 5 s');
      await sleep(500);
    }
  }, {realApp: true});

  await step('a tilt reaches the app', () => page, async () => {
    const session = await page.createCDPSession();
    const from = page.lines.length;
    await session.send('DeviceOrientation.setDeviceOrientationOverride',
                       {alpha: 0, beta: 40, gamma: 30});
    const line = await waitForLine(page, /Stand-in tilt (-?[\d.]+)/, 5, from);
    const x = Number(/tilt (-?[\d.]+)/.exec(line)[1]);
    // Tipped 40 degrees towards the player and 30 to the right: x = cos 40 sin 30.
    check(x > 0.37 && x < 0.39, `a phone tipped 30 degrees right reads x = ${x}`);
    await session.send('DeviceOrientation.clearDeviceOrientationOverride');
  }, {standInOnly: true});

  await step('a tilt steers in the racer', () => page, async () => {
    await load(page, '?ads=none&log=debug&scene=highWayGameplay');
    const session = await page.createCDPSession();
    await sleep(2000);
    const from = page.lines.length;
    await session.send('DeviceOrientation.setDeviceOrientationOverride',
                       {alpha: 0, beta: 40, gamma: 35});
    const line = await waitForLine(page, /Tilt sensor: first reading \((-?[\d.]+)/, 5, from);
    const x = Number(/reading \((-?[\d.]+)/.exec(line)[1]);
    // Tipped 40 degrees towards the player and 35 to the right: x = cos 40 sin 35.
    check(x > 0.43 && x < 0.45, `a phone tipped 35 degrees right reads x = ${x}`);
    await sleep(1500);
    await session.send('DeviceOrientation.setDeviceOrientationOverride',
                       {alpha: 0, beta: 40, gamma: -35});
    await sleep(1500);
    check(await canvasColours(page) > 3, 'the racer shows nothing');
  }, {realApp: true});

  await step('the back gesture and Escape are the back key', () => page, async () => {
    if (!standIn) await load(page, '?ads=none&log=debug&scene=RacerMenu');
    let from = page.lines.length;
    await page.goBack();
    await waitForLine(page, standIn ? /Stand-in back/ : /Scene "Hub" \(\d+\) loaded/, 5, from);
    check(page.url().startsWith(base), `the back gesture left the page for ${page.url()}`);
    if (!standIn) await load(page, '?ads=none&log=debug&scene=RacerMenu');
    from = page.lines.length;
    // Held as a finger holds it: a key that goes down and up in one frame is also a release,
    // which the racer's title panel answers by quitting.
    await sleep(1000);
    await page.keyboard.down('Escape');
    await sleep(150);
    await page.keyboard.up('Escape');
    await waitForLine(page, standIn ? /Stand-in back/ : /Scene "Hub" \(\d+\) loaded/, 5, from);
  });

  await step('a stored value survives a reload', () => page, async () => {
    if (standIn) {
      await sleep(1500);
      await load(page);
      check(page.lines.some((l) => l.includes(`Stand-in started; count ${count}`)),
            `the count ${count} was not read back`);
    } else {
      await load(page);
      // Time for the new visit's first flush: a store it lost would reach IndexedDB empty.
      await sleep(1500);
      check(await storedBest(page), 'the best score was lost across the reload');
    }
  });

  await step('a stored value survives a browser restart', () => page, async () => {
    await browser.close();
    await launch();
    page = await openPage();
    await load(page);
    if (standIn) {
      check(page.lines.some((l) => l.includes(`Stand-in started; count ${count}`)),
            `the count ${count} was not read back after the restart`);
    } else {
      await sleep(1500);
      check(await storedBest(page), 'the best score was lost across the restart');
    }
  });

  await step('the page loads offline after the first visit', () => page, async () => {
    server.setOffline(true);
    try {
      await load(page);
      check(await canvasColours(page) > 3, 'the canvas is empty offline');
    } finally {
      server.setOffline(false);
    }
  });

  let second;
  await step('a second tab says the app is open elsewhere', () => page, async () => {
    second = await openPage();
    await second.goto(base + '?ads=none&log=debug', {waitUntil: 'load'});
    await waitForLine(second, /Quorvik: open in another tab/, 10);
    const notice = await second.$eval('#notices', (n) => n.textContent);
    check(/open in another tab/.test(notice), `the notice reads "${notice}"`);
    check(!second.lines.some((l) => STARTED.test(l)), 'the second tab started the app');
    await second.screenshot({path: join(shotsDir, `${String(++shot).padStart(2, '0')}-second-tab.png`)});
    await page.close();
    await waitForLine(second, STARTED, 30);
    page = second;
  });

  await step('quitting shows the closed state', () => page, async () => {
    if (standIn) {
      await page.keyboard.press('q');
    } else {
      // The hub's quit control slides its panel in; its "Yes" quits.
      await waitForLine(page, /Scene "Hub" \(\d+\) loaded/, 20);
      await sleep(1500);
      await tapGame(page, 440, 680);  // the Quit pill (scenes/Hub.yaml)
      await sleep(1500);
      await tapGame(page, -200, -150);
    }
    await page.waitForSelector('#closed:not([hidden])', {timeout: 5000});
    await waitForLine(page, /Quorvik: closed/, 5);
  });

  await step('refused storage gives a notice and the game still plays', () => page, async () => {
    if (!page.isClosed()) await page.close();
    page = await openPage();
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', {value: undefined});
    });
    await load(page);
    const notice = await page.$eval('#notices', (n) => n.textContent);
    check(/Progress will not be kept/.test(notice), `the notice reads "${notice}"`);
    check(page.lines.some((l) => /refused storage/.test(l)), 'no log line about the storage');
    check(await canvasColours(page) > 3, 'the game does not play');
  });

  await step('the console shows no error', () => page, async () => {
    check(consoleErrors.length === 0, `errors:\n  ${consoleErrors.join('\n  ')}`);
  });
}

try {
  await run();
} catch (e) {
  results.failed++;
  console.log(`FAIL  the run stopped: ${e.stack || e}`);
} finally {
  await browser?.close().catch(() => {});
  await server.close();
  rmSync(profile, {recursive: true, force: true});
}
if (results.skipped > 0) console.log(`${results.skipped} skipped`);
console.log(`${results.passed} passed, ${results.failed} failed`);
process.exit(results.failed > 0 ? 1 : 0);
