/*
 * Converts between local and world space by walking up the parent chain, and caches world
 * position, rotation, scale and matrix on first use. Each cached value carries the world stamp it
 * was computed for and is reused while that stamp still matches. World setters convert to local
 * values and go through the local setters, which end in touch(). When an ancestor moves,
 * forgetWorld() and ancestorMoved() pass the news down the tree, dropping kept stamps and telling
 * watchers.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/TransformWatcher.h"

namespace quorvik {

namespace {

// An axis scaled to zero has no inverse, so it yields 0 rather than an infinity or NaN that would
// spread into local positions.
Vec3 safeDivide(const Vec3& v, const Vec3& s) {
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

}  // namespace

const Transform* Transform::parentTransform() const {
    SceneObject* parent = owner_.parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

void Transform::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    touch();
}

void Transform::setLocalRotation(const Quat& q) {
    localRotation_ = q.normalized();
    touch();
}

void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    touch();
}

Vec3 Transform::computePosition(std::uint64_t at) const {
    const Transform* parent = parentTransform();
    position_ = parent != nullptr ? parent->transformPoint(localPosition_) : localPosition_;
    positionAt_ = at;
    return position_;
}

void Transform::setPosition(const Vec3& worldPosition) {
    const Transform* parent = parentTransform();
    setLocalPosition(parent != nullptr ? parent->inverseTransformPoint(worldPosition)
                                       : worldPosition);
}

Quat Transform::computeRotation(std::uint64_t at) const {
    const Transform* parent = parentTransform();
    rotation_ = parent != nullptr ? parent->rotation() * localRotation_ : localRotation_;
    rotationAt_ = at;
    return rotation_;
}

void Transform::setRotation(const Quat& worldRotation) {
    const Transform* parent = parentTransform();
    // World rotation is parent times local, so the parent's inverse has to be multiplied on the
    // left.
    setLocalRotation(parent != nullptr ? parent->rotation().inverse() * worldRotation
                                       : worldRotation);
}

Vec3 Transform::lossyScale() const {
    const std::uint64_t at = worldStamp();
    if (scaleAt_ != at) {
        const Transform* parent = parentTransform();
        // Multiplies axis by axis and ignores rotation, so the skew of a rotated child under an
        // unevenly scaled parent shows only in the matrix. Scales of 2 and 3 on one axis give 6.
        lossyScale_ = parent != nullptr ? parent->lossyScale().scaled(localScale_) : localScale_;
        scaleAt_ = at;
    }
    return lossyScale_;
}

// The reference is to the cached matrix, which a later call overwrites after a move; copy it to
// keep the old value.
const Mat4& Transform::localToWorldMatrix() const {
    const std::uint64_t at = worldStamp();
    if (matrixAt_ != at) {
        const Transform* parent = parentTransform();
        const Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
        matrix_ = parent != nullptr ? parent->localToWorldMatrix() * local : local;
        matrixAt_ = at;
    }
    return matrix_;
}

void Transform::rotate(const Vec3& degrees, Space space) {
    const Quat turn = Quat::fromEuler(degrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left of the world rotation.
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::rotate(const Vec3& axis, float degrees, Space space) {
    const Quat turn = Quat::angleAxis(degrees, axis);
    if (space == Space::Self) {
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = Quat::angleAxis(degrees, axis);
    // Swings the offset from the point: at (3,0,0), half a turn about the y axis through (1,0,0)
    // leads to (-1,0,0).
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Transform::translate(const Vec3& offset, Space space) {
    if (space == Space::Self) {
        // Only rotation is applied to the offset, so the object's scale does not change the
        // distance moved.
        setPosition(position() + rotation() * offset);
    } else {
        setPosition(position() + offset);
    }
}

Vec3 Transform::transformPoint(const Vec3& local) const {
    const Vec3 inParent = localPosition_ + localRotation_ * local.scaled(localScale_);
    const Transform* parent = parentTransform();
    return parent != nullptr ? parent->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    const Transform* parent = parentTransform();
    const Vec3 inParent = parent != nullptr ? parent->inverseTransformPoint(world) : world;
    // Undoes transformPoint() in reverse order, parents first. With no parent or rotation,
    // position 10 and scale 2 on an axis, local 3 maps to 16, and (16 - 10) / 2 gives 3 again.
    return safeDivide(localRotation_.inverse() * (inParent - localPosition_), localScale_);
}

std::uint64_t Transform::computeWorldStamp() const {
    const Transform* parent = parentTransform();
    // Adding the parent's stamp lets a change higher up show here: 3 under a parent at 5 gives 8.
    worldStamp_ = parent != nullptr ? stamp_ + parent->worldStamp() : stamp_;
    return worldStamp_;
}

void Transform::forgetWorld() const {
    // 0 marks a stamp that is not kept. A child's stamp is computed from its parent's, so none
    // below is kept either and the walk can stop.
    if (worldStamp_ == 0) {
        return;
    }
    worldStamp_ = 0;
    for (const SceneObject* child : owner_.children()) {
        child->transform().ancestorMoved();
    }
}

void Transform::ancestorMoved() const {
    // Not kept: nobody has read the stamp since the last change, and its watchers were told.
    if (worldStamp_ == 0) {
        return;
    }
    // Watchers are told before the stamp is dropped and the children are visited, so news travels
    // from parent to child.
    tellWatchers();
    forgetWorld();
}

void Transform::tellWatchers() const {
    // A watcher must not add or remove watchers of this transform from transformMoved(), as that
    // would invalidate this loop.
    for (TransformWatcher* watcher : watchers_) {
        watcher->transformMoved();
    }
}

// The pointer is not owned, so a watcher has to be removed before it is destroyed. One added twice
// is told twice, and a single removal drops both entries.
void Transform::addWatcher(TransformWatcher& watcher) {
    watchers_.push_back(&watcher);
}

void Transform::removeWatcher(TransformWatcher& watcher) {
    std::erase(watchers_, &watcher);
}

}  // namespace quorvik
