#pragma once

#include <memory>

namespace quorvik {

class Material;
class World;

// The templates the drop game copies at run time: the six ring segment variants (with the
// trigger the ball tests and an edge on child 0) and the "+5" banana popup.
class DropTemplates {
  public:
    static constexpr const char* kBananaPopup = "BananaScore";

    // "Segment0" to "Segment5".
    static const char* segment(int variant);
    static void define(World& world, const std::shared_ptr<Material>& segmentMaterial,
                       const std::shared_ptr<Material>& edgeMaterial);
};

}  // namespace quorvik
