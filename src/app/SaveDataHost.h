#pragma once

#include <string>

#include "platform/store/SettingsStore.h"

namespace quorvik {

// How the save data is kept where the app runs. The desktop (and every headless run) keeps it
// in a write-ahead log and cannot start without it. A browser window (src/app/web/) keeps it on
// the page's file system, which the page copies to persistent storage after each commit: a
// rollback journal leaves one whole file to copy; and a game in a browser still plays when the
// browser gives it no storage, saying so on the page.
class SaveDataHost {
  public:
    static SettingsStore::Options storeOptions(bool windowed);
    // The store could not open (`why`): true when the app plays on without saving, having told
    // the player; false when that ends the run.
    static bool playWithoutSaves(bool windowed, const std::string& why);
};

}  // namespace quorvik
