#include "app/SaveDataHost.h"

#include "frontend/web/WebPage.h"
#include "platform/core/Log.h"

namespace quorvik {

// The node build's headless runs keep the save data as the desktop does, on the real disk.
SettingsStore::Options SaveDataHost::storeOptions(bool windowed) {
    SettingsStore::Options options;
    if (windowed) {
        options.journal = SettingsStore::JournalMode::Delete;
    }
    return options;
}

bool SaveDataHost::playWithoutSaves(bool windowed, const std::string& why) {
    if (!windowed) {
        return false;
    }
    Log::errorf("The save data cannot be opened ({}): this visit's progress will not be kept", why);
    quorvik_web_notice("Progress will not be kept: the game cannot save in this browser.");
    return true;
}

}  // namespace quorvik
