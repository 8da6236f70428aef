#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/RuntimeService.h"

namespace quorvik {

class SceneObject;

// Tells an object's components when it is no longer seen: once per frame it tests every
// running mesh renderer against every running camera, and an object that had a renderer in
// some camera's view last pass and has none now gets the became-hidden step. An object that
// was never seen gets no report; a renderer that is switched off counts as not seen.
class Visibility : public RuntimeService {
  public:
    void reportVisibility(Runtime& runtime) override;

    // Whether a renderer of `object` was in a camera's view in the last pass.
    bool isVisible(const SceneObject& object) const;

  private:
    std::vector<std::weak_ptr<SceneObject>> seen_;
};

}  // namespace quorvik
