#pragma once

#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/runtime/RuntimeService.h"

namespace quorvik {

// What the loaded scene looks like as a whole: fog, ambient light and the skybox. Each scene
// sets its own: the values go back to their defaults when a scene unloads, before the next
// scene is built.
class RenderSettings : public RuntimeService {
  public:
    bool fogEnabled = false;
    Color fogColor = Color(0.5f, 0.5f, 0.5f);
    float fogDensity = 0.01f;  // exponential fog, per world unit
    Color ambientColor = Color(0.2f, 0.2f, 0.2f);
    // Drawn behind everything by cameras; none leaves the background colour.
    std::shared_ptr<Material> skybox;

    void sceneUnloading(Runtime&) override { *this = RenderSettings(); }
};

}  // namespace quorvik
