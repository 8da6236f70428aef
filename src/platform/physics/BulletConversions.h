#pragma once

// Internal to the physics layer: conversions between our math types and the library's.

#include <btBulletDynamicsCommon.h>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Transform.h"

namespace quorvik {

inline btVector3 toBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline Vec3 toVec3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline btQuaternion toBullet(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}

inline Quat toQuat(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// The world place of a point given in an object's local units, turned as the object is.
inline btTransform placeOf(const Transform& transform, const Vec3& localPoint) {
    return btTransform(toBullet(transform.rotation()),
                       toBullet(transform.transformPoint(localPoint)));
}

}  // namespace quorvik
