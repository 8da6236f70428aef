/*
 * Looks an asset up in its own table, then along the fallbacks; a kind other than "clip" means
 * materials.
 */
#include "platform/scenefile/SceneAssets.h"

namespace quorvik {

std::shared_ptr<void> SceneAssets::find(std::string_view kind, std::string_view name) const {
    const auto& table = kind == "clip" ? clips : materials;
    if (auto it = table.find(name); it != table.end()) {
        return it->second;
    }
    return fallback != nullptr ? fallback->find(kind, name) : nullptr;
}

}  // namespace quorvik
