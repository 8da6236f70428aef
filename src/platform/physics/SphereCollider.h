#pragma once

#include "platform/physics/Collider.h"

namespace quorvik {

// A sphere of `radius` about `center`, in the object's local units (the largest axis of the
// object's scale scales the radius).
class SphereCollider : public Collider {
  public:
    // Fields written by name take effect when the collider is next enabled.
    static void describe(ClassInfo& c);

    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);

    ColliderShape shape() const override;

  private:
    Vec3 center_;
    float radius_ = 0.5f;
};

}  // namespace quorvik
