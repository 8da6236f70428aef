#pragma once

#include "platform/physics/Collider.h"

namespace quorvik {

// A box, centred on `center`, with edge lengths `size`, both in the object's local units.
class BoxCollider : public Collider {
  public:
    // Fields written by name take effect when the collider is next enabled; code uses the
    // setters, which take effect for the next physics step.
    static void describe(ClassInfo& c);

    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& center);
    const Vec3& size() const { return size_; }
    void setSize(const Vec3& size);

    ColliderShape shape() const override;

  private:
    Vec3 center_;
    Vec3 size_ = Vec3::one();
};

}  // namespace quorvik
