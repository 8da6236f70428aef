// Runs inside the app's module before anything else (linked with --pre-js). It puts the save
// data on the browser's persistent storage and holds main() back until that data is read in,
// and it gives the app what a phone gives it: sound and tilt that wake on the first touch,
// sound that pauses while the page is hidden, and the back gesture as the back key.
(function () {
  'use strict';

  const DATA_DIR = '/data/quorvik';
  // A committed change reaches persistent storage at most this long after the commit.
  const FLUSH_DELAY_MS = 1000;
  const page = () => (typeof window !== 'undefined' ? window.quorvikPage : undefined);

  // --- The save data on IndexedDB -----------------------------------------------------------

  const store = {
    usable: false,
    syncing: false,
    again: false,
    timer: 0,
    lastSync: 0,
    waiters: [],
  };

  function refuseStorage(reason) {
    store.usable = false;
    console.warn('Quorvik: the browser refused storage (' + reason + '); progress will not be kept');
    // (No optional chaining here: the toolchain's optimiser does not read it.)
    const shown = page();
    if (shown && shown.notice) {
      shown.notice('Progress will not be kept: this browser does not allow the game to save.',
                   {key: 'storage'});
    }
  }

  function sync(done) {
    if (done) store.waiters.push(done);
    if (!store.usable) {
      store.waiters.splice(0).forEach((f) => f());
      return;
    }
    if (store.syncing) {
      store.again = true;
      return;
    }
    clearTimeout(store.timer);
    store.timer = 0;
    store.syncing = true;
    store.lastSync = Date.now();
    const waiters = store.waiters.splice(0);
    FS.syncfs(false, (err) => {
      store.syncing = false;
      if (err) refuseStorage(String(err.message || err.errno || err));
      waiters.forEach((f) => f());
      if (store.again) {
        store.again = false;
        sync();
      }
    });
  }

  // After a commit: at once when the last flush is a second old, else when it will be.
  function committed() {
    if (!store.usable || store.timer || store.syncing) {
      if (store.syncing) store.again = true;
      return;
    }
    const wait = Math.max(0, store.lastSync + FLUSH_DELAY_MS - Date.now());
    store.timer = setTimeout(() => sync(), wait);
  }

  function mountStore() {
    FS.mkdirTree(DATA_DIR);
    if (typeof indexedDB === 'undefined' || typeof IDBFS === 'undefined') {
      refuseStorage('no IndexedDB');
      return;
    }
    try {
      FS.mount(IDBFS, {}, DATA_DIR);
    } catch (e) {
      refuseStorage(String(e));
      return;
    }
    addRunDependency('quorvik-store');
    FS.syncfs(true, (err) => {
      if (err) {
        refuseStorage(String(err.message || err.errno || err));
      } else {
        store.usable = true;
        // Ask not to be evicted under storage pressure; the browser may say no, silently.
        if (navigator.storage && navigator.storage.persist) {
          navigator.storage.persist().catch(() => {});
        }
      }
      removeRunDependency('quorvik-store');
    });
  }

  Module.quorvikStore = {committed, flush: sync, dataDir: DATA_DIR};
  // The scene files are packed into the page's data at /scenes (the desktop reads its source
  // tree's scenes/ unless told otherwise).
  function sceneFolder() {
    ENV.QUORVIK_SCENES = '/scenes';
  }

  Module.preRun = [].concat(Module.preRun || [], sceneFolder, mountStore);

  // --- Sound ----------------------------------------------------------------------------------

  // Every audio context the app's sound layer makes, so they can be woken and paused from here
  // whichever layer made them.
  const contexts = new Set();
  const Native = typeof window !== 'undefined' && (window.AudioContext || window.webkitAudioContext);
  if (Native) {
    const Tracked = function (...args) {
      const context = new Native(...args);
      contexts.add(context);
      return context;
    };
    Tracked.prototype = Native.prototype;
    window.AudioContext = Tracked;
    if (window.webkitAudioContext) window.webkitAudioContext = Tracked;
  }
  let unlocked = false;

  function resumeSound() {
    if (!unlocked || document.hidden) return;
    contexts.forEach((c) => c.state !== 'closed' && c.resume().catch(() => {}));
  }

  function pauseSound() {
    contexts.forEach((c) => c.state === 'running' && c.suspend().catch(() => {}));
  }

  // --- The first touch ------------------------------------------------------------------------

  // Browsers allow sound, full screen and (on some) tilt only from a touch or a key.
  function firstTouch() {
    if (unlocked) return;
    unlocked = true;
    resumeSound();
    const orientation = window.DeviceOrientationEvent;
    if (orientation && typeof orientation.requestPermission === 'function') {
      orientation.requestPermission().catch(() => {});
    }
    const root = document.documentElement;
    if (root.requestFullscreen && !document.fullscreenElement) {
      root.requestFullscreen({navigationUI: 'hide'})
        .then(() => screen.orientation && screen.orientation.lock &&
                    screen.orientation.lock('portrait'))
        .catch(() => {});
    }
  }

  // --- Page lifecycle and the back key ----------------------------------------------------

  function pressBack() {
    if (typeof Module._quorvik_web_back === 'function' && !Module.quorvikClosed) {
      Module._quorvik_web_back();
    }
  }

  if (typeof window !== 'undefined') {
    for (const type of ['pointerup', 'touchend', 'keydown']) {
      window.addEventListener(type, firstTouch, {capture: true, passive: true});
    }
    // iOS ignores touch-action for pinch and double-tap zoom.
    for (const type of ['gesturestart', 'dblclick']) {
      document.addEventListener(type, (e) => e.preventDefault(), {passive: false});
    }
    document.addEventListener('contextmenu', (e) => e.preventDefault());
    document.addEventListener('visibilitychange', () => {
      if (document.hidden) {
        pauseSound();
        sync();
      } else {
        resumeSound();
      }
    });
    window.addEventListener('pagehide', () => sync());

    // One extra history entry stands for the game: the phone's back gesture pops it, which
    // becomes the back key, and it is put back so the next back does the same.
    history.pushState({quorvik: true}, '');
    window.addEventListener('popstate', () => {
      if (Module.quorvikClosed) return;
      history.pushState({quorvik: true}, '');
      pressBack();
    });
  }
})();
