/*
 * Looks a mesh up by name and, on the first request, builds it through the catalogue's entry and
 * keeps the outcome, whether a mesh or nothing.
 */
#include "frontend/gl/MeshLibrary.h"

#include "platform/content/ContentCatalog.h"
#include "platform/core/Log.h"

namespace quorvik {

const MeshLibrary::Versions* MeshLibrary::get(const std::string& name) {
    auto it = meshes_.find(name);
    if (it == meshes_.end()) {
        std::optional<Versions> built;
        const ContentCatalog::MeshEntry* entry = ContentCatalog::shared().mesh(name);
        if (entry == nullptr) {
            // Not a mesh at all: renderers of it draw nothing, as for an empty name.
        } else if (entry->make) {
            built.emplace();
            built->full = std::make_unique<GlMesh>(entry->make());
            if (entry->makeCoarse) {
                built->coarse = std::make_unique<GlMesh>(entry->makeCoarse());
            }
        } else {
            Log::warningf("The front end cannot build mesh \"{}\"; renderers of it draw nothing",
                          name);
        }
        // A failed lookup is stored as well, so its warning is not repeated. Map elements stay
        // where they are when the table grows, so pointers returned earlier remain valid.
        it = meshes_.emplace(name, std::move(built)).first;
    }
    return it->second ? &*it->second : nullptr;
}

}  // namespace quorvik
