// The page around the app: it makes sure only one tab runs the game, fetches the app's files
// with a progress bar, starts the app on the canvas and shows what the app reports (notices,
// the closed state). What runs inside the app's module is in pre.js and quorvik.lib.js.

const DATA_DIR = '/data/quorvik';
const LOCK_NAME = 'quorvik-app';
// How long a new tab waits for a closing one (a reload) to let go before it says so.
const LOCK_PATIENCE_MS = 1500;
// The parts of the address that reach the app's command line, and what each may hold.
const PAGE_OPTIONS = {scene: /^[A-Za-z0-9_]{1,40}$/, ads: /^(fill|none)$/};

const $ = (id) => document.getElementById(id);

// --- Notices ------------------------------------------------------------------------------

const shown = new Map();

function notice(text, {key = text, timeout = 0} = {}) {
  let element = shown.get(key);
  if (!element) {
    element = document.createElement('div');
    element.className = 'notice';
    $('notices').appendChild(element);
    shown.set(key, element);
  }
  element.textContent = text;
  clearTimeout(element.quorvikTimer);
  if (timeout > 0) element.quorvikTimer = setTimeout(() => dismiss(key), timeout);
}

function dismiss(key) {
  shown.get(key)?.remove();
  shown.delete(key);
}

function showClosed() {
  $('canvas').hidden = true;
  $('loading').hidden = true;
  $('closed').hidden = false;
  document.exitFullscreen?.().catch(() => {});
  console.log('Quorvik: closed');
}

window.quorvikPage = {notice, dismiss, closed: showClosed};

// --- Progress -------------------------------------------------------------------------------

const progress = {loaded: 0, total: 0, known: true};

function showProgress(text) {
  const bar = $('loading').querySelector('.bar');
  bar.classList.toggle('unknown', !progress.known);
  const share = progress.total > 0 ? Math.min(1, progress.loaded / progress.total) : 0;
  $('loading-fill').style.width = `${Math.round(share * 100)}%`;
  bar.setAttribute('aria-valuenow', String(Math.round(share * 100)));
  if (text) $('loading-status').textContent = text;
}

// Reads a file into memory, moving the bar as its bytes arrive.
async function fetchWithProgress(name) {
  const response = await fetch(name);
  if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
  const size = Number(response.headers.get('Content-Length')) || 0;
  if (size > 0) progress.total += size;
  else progress.known = false;
  if (!response.body) return response.arrayBuffer();
  const reader = response.body.getReader();
  const parts = [];
  let received = 0;
  for (;;) {
    const {done, value} = await reader.read();
    if (done) break;
    parts.push(value);
    received += value.length;
    progress.loaded += value.length;
    showProgress();
  }
  const bytes = new Uint8Array(received);
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.length;
  }
  return bytes.buffer;
}

// --- One tab at a time ----------------------------------------------------------------------

// Resolves once this tab holds the app's lock, which it keeps until it closes; until then a
// notice says the game is open elsewhere (a reload's old page lets go within moments).
function holdTheLock() {
  if (!navigator.locks) return Promise.resolve();
  return new Promise((resolve) => {
    const timer = setTimeout(() => {
      notice('Quorvik is open in another tab. Close it to play here.', {key: 'tab'});
      showProgress('Waiting for the other tab…');
      console.log('Quorvik: open in another tab');
    }, LOCK_PATIENCE_MS);
    navigator.locks.request(LOCK_NAME, () => {
      clearTimeout(timer);
      dismiss('tab');
      resolve();
      return new Promise(() => {});
    });
  });
}

// --- Starting the app -----------------------------------------------------------------------

function appArguments() {
  const args = ['--data-dir', DATA_DIR];
  const query = new URLSearchParams(location.search);
  for (const [name, allowed] of Object.entries(PAGE_OPTIONS)) {
    const value = query.get(name);
    if (value === null) continue;
    if (allowed.test(value)) args.push(`--${name}`, value);
    else console.warn(`Quorvik: the page option ${name}="${value}" is not valid and is ignored`);
  }
  return args;
}

// The app's log lines, without the terminal's colours; error lines show as errors.
function forward(line) {
  const text = String(line).replace(/\x1b\[[0-9;]*m/g, '');
  if (/\[(error|critical)\]/.test(text)) console.error(text);
  else if (/\[warning\]/.test(text)) console.warn(text);
  else console.log(text);
}

function failed(what) {
  showProgress(`Quorvik could not start: ${what}`);
  console.error(`Quorvik could not start: ${what}`);
}

async function start() {
  registerWorker();
  await holdTheLock();
  showProgress('Loading…');
  let wasm;
  let data;
  try {
    [wasm, data] = await Promise.all([
      fetchWithProgress('quorvik.wasm'),
      fetchWithProgress('quorvik.data'),
    ]);
  } catch (e) {
    failed(navigator.onLine ? String(e.message || e) : 'you are offline and the game is not stored yet');
    return;
  }
  showProgress('Starting…');
  window.Module = {
    // ?log=debug: the app's debug lines reach the console too (the browser test follows them).
    preRun: new URLSearchParams(location.search).get('log') === 'debug'
        ? [() => { ENV.QUORVIK_LOG = 'debug'; }]
        : [],
    canvas: $('canvas'),
    arguments: appArguments(),
    wasmBinary: wasm,
    getPreloadedPackage: (name) => (name.endsWith('quorvik.data') ? data : null),
    print: forward,
    printErr: forward,
    setStatus: (text) => text && showProgress(text),
    onRuntimeInitialized: () => {
      $('loading').hidden = true;
      $('canvas').focus();
    },
    onAbort: (what) => failed(String(what)),
  };
  const script = document.createElement('script');
  script.src = 'quorvik.js';
  script.onerror = () => failed('quorvik.js did not load');
  document.body.appendChild(script);
}

function registerWorker() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch((e) => {
    console.warn(`Quorvik: no offline play: ${e.message || e}`);
  });
}

$('restart').addEventListener('click', () => location.reload());
start();
