#pragma once

namespace quorvik {

class SettingsStore;

// Has every commit of the settings store reach the browser's persistent storage: the page
// copies the data folder to IndexedDB at most a second after a commit, and at once when the
// page is hidden or closed.
class WebStoreFlush {
  public:
    static void attach(SettingsStore& store);
};

}  // namespace quorvik
