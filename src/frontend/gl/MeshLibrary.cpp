#include "frontend/gl/MeshLibrary.h"

#include "frontend/gl/MeshBuilder.h"
#include "platform/core/Log.h"
#include "platform/render/MeshCatalog.h"

namespace quorvik {

const MeshLibrary::Versions* MeshLibrary::get(const std::string& name) {
    auto it = meshes_.find(name);
    if (it == meshes_.end()) {
        std::optional<Versions> built;
        if (!MeshCatalog::has(name)) {
            // Not a mesh at all: renderers of it draw nothing, as for an empty name.
        } else if (auto data = MeshBuilder::build(name)) {
            built.emplace();
            built->full = std::make_unique<GlMesh>(*data);
            if (auto coarse = MeshBuilder::buildCoarse(name)) {
                built->coarse = std::make_unique<GlMesh>(*coarse);
            }
        } else {
            Log::warningf("The front end cannot build mesh \"{}\"; renderers of it draw nothing",
                          name);
        }
        it = meshes_.emplace(name, std::move(built)).first;
    }
    return it->second ? &*it->second : nullptr;
}

}  // namespace quorvik
