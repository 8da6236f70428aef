// The browser's side of the app's web seams (linked with --js-library). Each function is what
// one C++ class in src/frontend/web calls; the page (shell.js) shows what they report through
// window.quorvikPage, and pre.js keeps the save data's flushing.
mergeInto(LibraryManager.library, {
  $quorvikWeb: {
    page: function () {
      return (typeof window !== 'undefined' && window.quorvikPage) || {};
    },
    notice: function (text, options) {
      var page = quorvikWeb.page();
      if (page.notice) page.notice(text, options);
      else console.log('Quorvik: ' + text);
    },
    // The last text the app put on the clipboard or the player pasted into the page: reading
    // the system clipboard needs a permission prompt, which a game should not raise.
    clipboard: '',
    copy: function (text, onDone) {
      quorvikWeb.clipboard = text;
      var fallback = function () {
        var area = document.createElement('textarea');
        area.value = text;
        area.setAttribute('readonly', '');
        area.style.position = 'fixed';
        area.style.opacity = '0';
        document.body.appendChild(area);
        area.select();
        var ok = false;
        try {
          ok = document.execCommand('copy');
        } catch (e) {
        }
        area.remove();
        if (onDone) onDone(ok);
      };
      if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(text).then(function () {
          if (onDone) onDone(true);
        }, fallback);
      } else {
        fallback();
      }
    },
  },

  // Opens the address in a new tab that cannot reach back into this one.
  quorvik_web_open_address__deps: ['$quorvikWeb'],
  quorvik_web_open_address: function (address) {
    var url = UTF8ToString(address);
    window.open(url, '_blank', 'noopener,noreferrer');
    return 1;
  },

  // A share: the browser's share sheet where there is one, else the clipboard and a note.
  quorvik_web_share__deps: ['$quorvikWeb'],
  quorvik_web_share: function (subject, text) {
    var title = UTF8ToString(subject);
    var body = UTF8ToString(text);
    var copy = function () {
      quorvikWeb.copy(body, function (ok) {
        quorvikWeb.notice(ok ? 'Copied to the clipboard' : 'Could not copy the text',
                          {key: 'share', timeout: 2500});
      });
    };
    if (navigator.share) {
      navigator.share({title: title, text: body}).catch(function (e) {
        // The player closing the sheet is not a failure; a refused sheet falls back.
        if (!e || e.name !== 'AbortError') copy();
      });
    } else {
      copy();
    }
  },

  quorvik_web_clipboard_set__deps: ['$quorvikWeb'],
  quorvik_web_clipboard_set: function (text) {
    quorvikWeb.copy(UTF8ToString(text));
  },

  // A copy in the app's heap that the caller frees.
  quorvik_web_clipboard_get__deps: ['$quorvikWeb', 'malloc'],
  quorvik_web_clipboard_get: function () {
    var text = quorvikWeb.clipboard;
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    if (copy) stringToUTF8(text, copy, size);
    return copy;
  },

  // Hands a PNG from the app's memory to the browser as a download.
  quorvik_web_download_png: function (name, bytes, length) {
    var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: 'image/png'});
    var url = URL.createObjectURL(blob);
    var link = document.createElement('a');
    link.href = url;
    link.download = UTF8ToString(name);
    link.rel = 'noopener';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () {
      URL.revokeObjectURL(url);
    }, 10000);
  },

  // A commit of the settings store: it reaches persistent storage within a second.
  quorvik_web_store_committed: function () {
    if (Module.quorvikStore) Module.quorvikStore.committed();
  },

  quorvik_web_notice__deps: ['$quorvikWeb'],
  quorvik_web_notice: function (text) {
    quorvikWeb.notice(UTF8ToString(text), {});
  },

  // The app has quit: the save data is flushed and the page shows its closed state, from which
  // the player can start again, instead of a frozen last frame.
  quorvik_web_closed__deps: ['$quorvikWeb'],
  quorvik_web_closed: function () {
    Module.quorvikClosed = true;
    var close = function () {
      var page = quorvikWeb.page();
      if (page.closed) page.closed();
    };
    if (Module.quorvikStore) Module.quorvikStore.flush(close);
    else close();
  },
});
