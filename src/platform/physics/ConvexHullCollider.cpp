/*
 * Holds a list of points and describes it to the physics layer as a convex hull.
 */
#include "platform/physics/ConvexHullCollider.h"

#include "platform/core/ClassInfo.h"

namespace quorvik {

void ConvexHullCollider::describe(ClassInfo& c) {
    describeCollider(c);
    c.field("points", &ConvexHullCollider::points_, &ConvexHullCollider::setPoints);
}

void ConvexHullCollider::setPoints(std::vector<Vec3> points) {
    points_ = std::move(points);
    shapeChanged();
}

ColliderShape ConvexHullCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::ConvexHull;
    // Points at the member, not a copy, so it must be read before points_ changes.
    s.points = &points_;
    return s;
}

}  // namespace quorvik
