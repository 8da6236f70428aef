#include "racer/RacerData.h"

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace quorvik {

namespace {

SettingsStore* writable(std::string_view key) {
    SettingsStore* store = SettingsStore::shared();
    if (store == nullptr) {
        Log::errorf("RacerData: no settings store is installed; the write of \"{}\" is dropped",
                    key);
    }
    return store;
}

}  // namespace

int RacerData::getInt(std::string_view key) {
    const SettingsStore* store = SettingsStore::shared();
    return store != nullptr ? store->getInt(key) : 0;
}

void RacerData::setInt(std::string_view key, int value) {
    if (SettingsStore* store = writable(key)) {
        store->setInt(key, value);
    }
}

float RacerData::getFloat(std::string_view key) {
    const SettingsStore* store = SettingsStore::shared();
    return store != nullptr ? store->getFloat(key) : 0.0f;
}

void RacerData::setFloat(std::string_view key, float value) {
    if (SettingsStore* store = writable(key)) {
        store->setFloat(key, value);
    }
}

void RacerData::setString(std::string_view key, std::string_view value) {
    if (SettingsStore* store = writable(key)) {
        store->setString(key, value);
    }
}

void RacerData::commit() {
    if (SettingsStore* store = SettingsStore::shared()) {
        store->commit();
    }
}

}  // namespace quorvik
