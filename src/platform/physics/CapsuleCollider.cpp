/*
 * Keeps the measures of a capsule and hands them out as a ColliderShape. Each setter stores a
 * changed value first and then calls shapeChanged(), so shape() gives the new measure from then
 * on; setting an equal value does nothing.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/ClassInfo.h"

namespace quorvik {

void CapsuleCollider::describe(ClassInfo& c) {
    describeCollider(c);
    c.field("center", &CapsuleCollider::center_, &CapsuleCollider::setCenter)
        .field("radius", &CapsuleCollider::radius_, &CapsuleCollider::setRadius)
        .field("height", &CapsuleCollider::height_, &CapsuleCollider::setHeight)
        .field("direction", &CapsuleCollider::direction_, &CapsuleCollider::setDirection);
}

void CapsuleCollider::setCenter(const Vec3& center) {
    if (center_ != center) {
        center_ = center;
        shapeChanged();
    }
}

void CapsuleCollider::setRadius(float radius) {
    if (radius_ != radius) {
        radius_ = radius;
        shapeChanged();
    }
}

void CapsuleCollider::setHeight(float height) {
    if (height_ != height) {
        height_ = height;
        shapeChanged();
    }
}

void CapsuleCollider::setDirection(Direction direction) {
    if (direction_ != direction) {
        direction_ = direction;
        shapeChanged();
    }
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    // The enumerator value is itself the axis index, so the default direction Y gives 1;
    // renumbering the enumerators would change the axis passed on.
    s.axis = static_cast<int>(direction_);
    return s;
}

}  // namespace quorvik
