// Plays the web build in headless Chromium with a phone's screen and touch, from a server of
// its own on 127.0.0.1: node browser-test.mjs SITE_DIR SHOTS_DIR
// Each step takes a screenshot; a step that does not hold fails with its reason, and the run
// ends with "N passed, N failed" (exit 1 when any failed). The stand-in app (tests/web/standin)
// proves the page on its own; the steps that need the real app's scenes say so and are
// skipped with it.
import {mkdirSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';
import {serveSite} from './site-server.mjs';

const [siteDir, shotsDir] = process.argv.slice(2);
if (!siteDir || !shotsDir) {
  console.error('usage: node browser-test.mjs SITE_DIR SHOTS_DIR');
  process.exit(2);
}
mkdirSync(shotsDir, {recursive: true});

const CHROMIUM = process.env.QUORVIK_CHROMIUM || '/usr/bin/chromium';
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

// The bytes IndexedDB keeps of a file in the data folder, as text (empty when absent).
function storedFile(page, name) {
  return page.evaluate((path) => new Promise((resolve) => {
    const open = indexedDB.open('/data/quorvik');
    open.onerror = () => resolve('');
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve('');
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(path);
      get.onsuccess = () => {
        const entry = get.result;
        resolve(entry && entry.contents ? new TextDecoder('latin1').decode(entry.contents) : '');
      };
      get.onerror = () => resolve('');
    };
  }), `/data/quorvik/${name}`);
}

// --- Steps --------------------------------------------------------------------------------

async function step(name, page, body, {realApp = false, standInOnly = false} = {}) {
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

  await step('the first scene appears', page, async () => {
    await load(page);
    await sleep(standIn ? 500 : 3000);
    const colours = await canvasColours(page);
    check(colours > 3, `the canvas shows ${colours} colour(s)`);
  });

  await step('a touch reaches the app', page, async () => {
    const from = page.lines.length;
    await tap(page, 0.5, 0.5);
    const line = await waitForLine(page, /Stand-in touch (\d+)/, 5, from);
    count = Number(/touch (\d+)/.exec(line)[1]);
  }, {standInOnly: true});

  await step('touches walk the hub into the drop game and start a run', page, async () => {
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

  await step('a drag turns the ball and the run ends', page, async () => {
    const start = await canvasPoint(page, 0.5, 0.6);
    await page.touchscreen.touchStart(start.x, start.y);
    for (let i = 1; i <= 20; i++) await page.touchscreen.touchMove(start.x + i * 6, start.y);
    await page.touchscreen.touchEnd();
    // The ball falls until it dies; the best score is then in the store.
    const until = Date.now() + 60000;
    while (!(await storedFile(page, 'profile.db')).includes('best')) {
      check(Date.now() < until, 'no best score reached the stored data within 60 s');
      await sleep(1000);
    }
  }, {realApp: true});

  await step('a tilt reaches the app', page, async () => {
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

  await step('a tilt steers in the racer', page, async () => {
    await load(page, '?ads=none&log=debug&scene=highWayGameplay');
    const session = await page.createCDPSession();
    await sleep(2000);
    await session.send('DeviceOrientation.setDeviceOrientationOverride',
                       {alpha: 0, beta: 40, gamma: 35});
    await sleep(1500);
    await session.send('DeviceOrientation.setDeviceOrientationOverride',
                       {alpha: 0, beta: 40, gamma: -35});
    await sleep(1500);
    check(await canvasColours(page) > 3, 'the racer shows nothing');
  }, {realApp: true});

  await step('the back gesture and Escape are the back key', page, async () => {
    if (!standIn) await load(page, '?ads=none&log=debug&scene=RacerMenu');
    let from = page.lines.length;
    await page.goBack();
    await waitForLine(page, standIn ? /Stand-in back/ : /Scene "Hub" \(\d+\) loaded/, 5, from);
    check(page.url().startsWith(base), `the back gesture left the page for ${page.url()}`);
    if (!standIn) await load(page, '?ads=none&log=debug&scene=RacerMenu');
    from = page.lines.length;
    await page.keyboard.press('Escape');
    await waitForLine(page, standIn ? /Stand-in back/ : /Scene "Hub" \(\d+\) loaded/, 5, from);
  });

  await step('a stored value survives a reload', page, async () => {
    if (standIn) {
      await sleep(1500);
      await load(page);
      check(page.lines.some((l) => l.includes(`Stand-in started; count ${count}`)),
            `the count ${count} was not read back`);
    } else {
      const before = await storedFile(page, 'profile.db');
      await load(page);
      check(before.includes('best') && (await storedFile(page, 'profile.db')) === before,
            'the stored data changed or was lost across the reload');
    }
  });

  await step('a stored value survives a browser restart', null, async () => {
    const before = standIn ? '' : await storedFile(page, 'profile.db');
    await browser.close();
    await launch();
    page = await openPage();
    await load(page);
    if (standIn) {
      check(page.lines.some((l) => l.includes(`Stand-in started; count ${count}`)),
            `the count ${count} was not read back after the restart`);
    } else {
      check((await storedFile(page, 'profile.db')) === before, 'the stored data was lost');
    }
  });

  await step('the page loads offline after the first visit', page, async () => {
    server.setOffline(true);
    try {
      await load(page);
      check(await canvasColours(page) > 3, 'the canvas is empty offline');
    } finally {
      server.setOffline(false);
    }
  });

  let second;
  await step('a second tab says the app is open elsewhere', null, async () => {
    second = await openPage();
    await second.goto(base + '?ads=none', {waitUntil: 'load'});
    await waitForLine(second, /Quorvik: open in another tab/, 10);
    const notice = await second.$eval('#notices', (n) => n.textContent);
    check(/open in another tab/.test(notice), `the notice reads "${notice}"`);
    check(!second.lines.some((l) => STARTED.test(l)), 'the second tab started the app');
    await second.screenshot({path: join(shotsDir, `${String(++shot).padStart(2, '0')}-second-tab.png`)});
    await page.close();
    await waitForLine(second, STARTED, 30);
    page = second;
  });

  await step('quitting shows the closed state', page, async () => {
    await page.keyboard.press('q');
    await page.waitForSelector('#closed:not([hidden])', {timeout: 5000});
  }, {standInOnly: true});

  await step('refused storage gives a notice and the game still plays', null, async () => {
    await page.close();
    page = await openPage();
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', {value: undefined});
    });
    await load(page);
    await page.screenshot({path: join(shotsDir, `${String(++shot).padStart(2, '0')}-no-storage.png`)});
    const notice = await page.$eval('#notices', (n) => n.textContent);
    check(/Progress will not be kept/.test(notice), `the notice reads "${notice}"`);
    check(page.lines.some((l) => /refused storage/.test(l)), 'no log line about the storage');
    check(await canvasColours(page) > 3, 'the game does not play');
  });

  await step('the console shows no error', page, async () => {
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
