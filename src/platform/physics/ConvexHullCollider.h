#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace quorvik {

// The convex hull of `points`, in the object's local units (ring segments, road pieces).
class ConvexHullCollider : public Collider {
  public:
    // Fields written by name take effect when the collider is next enabled.
    static void describe(ClassInfo& c);

    const std::vector<Vec3>& points() const { return points_; }
    void setPoints(std::vector<Vec3> points);

    ColliderShape shape() const override;

  private:
    std::vector<Vec3> points_;
};

}  // namespace quorvik
