// The web app's figures in headless Chromium (software GL), from a server of its own on
// 127.0.0.1: node page-bench.mjs SITE_DIR [RUNS]
// - the compressed download: quorvik.wasm + quorvik.js + quorvik.data, gzip -9;
// - navigation to the first scene: from the page's navigation start to the app's log line that
//   its first scene is built (the frame that draws it follows at once);
// - the play scene's frames a second at the phone's screen, counted from the page's own
//   animation frames, which drive the app's (the browser caps them at the display's 60).
// Each figure is given as the median (and range) of RUNS fresh page loads.
import {mkdtempSync, readFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {createRequire} from 'node:module';
import {gzipSync} from 'node:zlib';
import {serveSite} from '../../tests/web/site-server.mjs';

// The browser driver is the browser test's (tests/web, pinned there).
const fromTests = createRequire(new URL('../../tests/web/package.json', import.meta.url));
const puppeteer = (await import(fromTests.resolve('puppeteer-core'))).default;

const [siteDir, runsText = '3'] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node page-bench.mjs SITE_DIR [RUNS]');
  process.exit(2);
}
const runs = Math.max(1, Number(runsText) || 3);
const PHONE = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};
const PLAY_SECONDS = 5;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const figure = (values, unit) =>
  `${median(values).toFixed(1)} ${unit} (${Math.min(...values).toFixed(1)}-${Math.max(...values).toFixed(1)})`;

function downloadSize() {
  let plain = 0;
  let packed = 0;
  for (const name of ['quorvik.wasm', 'quorvik.js', 'quorvik.data']) {
    const bytes = readFileSync(join(siteDir, name));
    plain += bytes.length;
    packed += gzipSync(bytes, {level: 9}).length;
  }
  return {plain, packed};
}

async function launch() {
  const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--disable-quic', `--user-data-dir=${mkdtempSync(join(tmpdir(), 'quorvik-bench-'))}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: process.env.QUORVIK_CHROMIUM || '/usr/bin/chromium',
                           headless: true, args, defaultViewport: PHONE});
}

// Resolves with the time since navigation start when a console line matches.
function lineSeen(page, pattern) {
  return new Promise((resolve) => {
    page.on('console', async (message) => {
      if (pattern.test(message.text())) {
        resolve(await page.evaluate(() => performance.now()));
      }
    });
  });
}

async function oneRun(browser, base) {
  const page = await browser.newPage();
  await page.setViewport(PHONE);
  const firstScene = lineSeen(page, /Scene "[^"]+" \(\d+\) loaded/);
  const playScene = lineSeen(page, /Scene "GamePlay" \(\d+\) loaded/);
  await page.goto(`${base}?ads=none&log=debug&scene=GamePlay`, {waitUntil: 'load'});
  const firstMs = await firstScene;
  await playScene;
  // Let the scene settle, then count the page's animation frames.
  await new Promise((r) => setTimeout(r, 1000));
  const fps = await page.evaluate((seconds) => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const tick = (now) => {
      frames += 1;
      if (now - start < seconds * 1000) requestAnimationFrame(tick);
      else resolve(frames / ((now - start) / 1000));
    };
    requestAnimationFrame(tick);
  }), PLAY_SECONDS);
  await page.close();
  return {firstMs, fps};
}

const size = downloadSize();
const server = await serveSite(siteDir);
const base = `http://127.0.0.1:${server.port}/`;
const browser = await launch();
const first = [];
const fps = [];
try {
  for (let i = 0; i < runs; ++i) {
    const run = await oneRun(browser, base);
    first.push(run.firstMs);
    fps.push(run.fps);
  }
} finally {
  await browser.close();
  server.close();
}
console.log(`download: ${(size.packed / 1e6).toFixed(2)} MB gzip (${(size.plain / 1e6).toFixed(2)} MB plain)`);
console.log(`navigation to the first scene: ${figure(first, 'ms')}`);
console.log(`play scene at ${PHONE.width}x${PHONE.height} css px x ${PHONE.deviceScaleFactor}: ${figure(fps, 'frames/s')}`);
