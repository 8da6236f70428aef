#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "frontend/gl/GlMesh.h"

namespace quorvik {

// The content catalogue's meshes on the GPU, found by name, each built and uploaded once, when it
// is first asked for: a scene pays only for the meshes it shows, and the first frame does not
// wait for the rest.
class MeshLibrary {
  public:
    struct Versions {
        std::unique_ptr<GlMesh> full;
        std::unique_ptr<GlMesh> coarse;  // for far away; empty where the mesh is light already
    };

    // The mesh named `name`; nullptr for a name that is not in the catalogue, or that the
    // catalogue has no builder for (a warning says so once).
    const Versions* get(const std::string& name);

  private:
    // Empty for a name asked for that has no mesh, so that it is looked into only once.
    std::unordered_map<std::string, std::optional<Versions>> meshes_;
};

}  // namespace quorvik
