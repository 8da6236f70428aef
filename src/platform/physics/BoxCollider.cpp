/*
 * Holds a box's centre and edge lengths and copies them into a ColliderShape on request. A setter
 * reports a shape change only when the value differs, and after storing it, so shape() already
 * gives the new box.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/ClassInfo.h"

namespace quorvik {

void BoxCollider::describe(ClassInfo& c) {
    describeCollider(c);
    c.field("center", &BoxCollider::center_, &BoxCollider::setCenter)
        .field("size", &BoxCollider::size_, &BoxCollider::setSize);
}

void BoxCollider::setCenter(const Vec3& center) {
    if (center_ != center) {
        center_ = center;
        shapeChanged();
    }
}

void BoxCollider::setSize(const Vec3& size) {
    if (size_ != size) {
        size_ = size;
        shapeChanged();
    }
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center_;
    s.size = size_;
    return s;
}

}  // namespace quorvik
