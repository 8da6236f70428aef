/*
 * Exposes a sphere's centre and radius as named fields and builds a plain shape value from them on
 * request, with setters that call shapeChanged() only when the value differs, so repeating a value
 * costs nothing.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/ClassInfo.h"

namespace quorvik {

void SphereCollider::describe(ClassInfo& c) {
    describeCollider(c);
    c.field("center", &SphereCollider::center_, &SphereCollider::setCenter)
        .field("radius", &SphereCollider::radius_, &SphereCollider::setRadius);
}

void SphereCollider::setCenter(const Vec3& center) {
    if (center_ != center) {
        center_ = center;
        shapeChanged();
    }
}

void SphereCollider::setRadius(float radius) {
    if (radius_ != radius) {
        radius_ = radius;
        shapeChanged();
    }
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
}

}  // namespace quorvik
