#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Bounds.h"

namespace quorvik {

// The named meshes a renderer can show: those of the content catalogue (the platform's plain
// shapes and what each game enters at start). The runtime needs only their local bounds (to
// tell what a camera sees); the front end builds the meshes themselves.
//
//   "quad"              1 x 1 in the xy plane, centred, facing -z
//   "plane"             10 x 10 in the xz plane, centred, facing +y
//   "box"               1 x 1 x 1, centred
//   "sphere"            diameter 1, centred
//   "cylinder"          diameter 1, 2 high along y, centred
//   "tube"              open tube: diameter 1, 1 high along y, centred
class MeshCatalog {
  public:
    static bool has(std::string_view name) { return bounds(name).has_value(); }
    // The local bounds of mesh `name`, or nothing for a name that is not in the catalogue.
    static std::optional<Bounds> bounds(std::string_view name);
    static std::vector<std::string> names();
};

}  // namespace quorvik
