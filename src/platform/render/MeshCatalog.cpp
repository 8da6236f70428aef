/*
 * Answers mesh lookups by asking the shared content catalogue on each call, keeping no copy here,
 * so later entries show up at once.
 */
#include "platform/render/MeshCatalog.h"

#include "platform/content/ContentCatalog.h"

namespace quorvik {

std::optional<Bounds> MeshCatalog::bounds(std::string_view name) {
    const ContentCatalog::MeshEntry* entry = ContentCatalog::shared().mesh(name);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return entry->bounds;
}

std::vector<std::string> MeshCatalog::names() {
    return ContentCatalog::shared().meshNames();
}

}  // namespace quorvik
