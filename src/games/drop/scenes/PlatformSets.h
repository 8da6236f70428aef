#pragma once

#include <string>

namespace quorvik {

class SceneLibrary;
struct SceneNode;

// The drop game's stack of platform sets as a scene generator ("PlatformSets"): `sets` sets,
// `ringSpacing` apart per ring, from `top` down, each with `ringsPerSet` rings of `slots` slots
// (each slot's holder draws one of the `segments` templates) and a score gate under each ring;
// the sets listed in `bananaSets` also place the `bananas` template and set `powerSet` the
// `power` template, halfway down the set.
class PlatformSets {
  public:
    static constexpr const char* kName = "PlatformSets";

    static void define(SceneLibrary& library);
    static bool generate(const SceneNode& parameters, SceneNode& objects, std::string& error);
};

}  // namespace quorvik
