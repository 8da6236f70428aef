#pragma once

namespace quorvik {

class SceneObject;
struct Ray;

// Finds the object whose collider a ray from the main camera meets first; the physics
// service's ray cast serves it. nullptr when the ray meets nothing within `maxDistance`.
class PointerPicker {
  public:
    virtual ~PointerPicker() = default;
    virtual SceneObject* pick(const Ray& ray, float maxDistance) = 0;
};

}  // namespace quorvik
