/*
 * Passes typed reads and writes on to the shared settings store. The store is looked up anew on
 * each call, so no pointer or value is cached here and a store that appears later is used from
 * then on.
 */
#include "shared/save/SavedValues.h"

#include "platform/store/SettingsStore.h"

namespace quorvik {

// A stored 0 and a missing store look the same to the caller.
int SavedValues::getInt(std::string_view key) {
    const SettingsStore* store = SettingsStore::shared();
    return store != nullptr ? store->getInt(key) : 0;
}

// True means the store was handed the value, not that it is already committed.
bool SavedValues::setInt(std::string_view key, int value) {
    SettingsStore* store = SettingsStore::shared();
    if (store == nullptr) {
        return false;
    }
    store->setInt(key, value);
    return true;
}

float SavedValues::getFloat(std::string_view key) {
    const SettingsStore* store = SettingsStore::shared();
    return store != nullptr ? store->getFloat(key) : 0.0f;
}

bool SavedValues::setFloat(std::string_view key, float value) {
    SettingsStore* store = SettingsStore::shared();
    if (store == nullptr) {
        return false;
    }
    store->setFloat(key, value);
    return true;
}

std::string SavedValues::getString(std::string_view key) {
    const SettingsStore* store = SettingsStore::shared();
    return store != nullptr ? store->getString(key) : std::string();
}

bool SavedValues::setString(std::string_view key, std::string_view value) {
    SettingsStore* store = SettingsStore::shared();
    if (store == nullptr) {
        return false;
    }
    store->setString(key, value);
    return true;
}

}  // namespace quorvik
