#include "app/SaveDataHost.h"

namespace quorvik {

SettingsStore::Options SaveDataHost::storeOptions(bool /*windowed*/) {
    return {};
}

bool SaveDataHost::playWithoutSaves(bool /*windowed*/, const std::string& /*why*/) {
    return false;
}

}  // namespace quorvik
