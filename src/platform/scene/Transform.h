#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Mat4.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace quorvik {

class SceneObject;
class TransformWatcher;

enum class Space { Self, World };

// Where an object is: position, rotation and scale relative to its parent, and the world values
// derived from the parent chain. Euler angles are in degrees, applied about z, then x, then y
// (see Quat). World values are computed on demand from the chain and kept until this transform
// or an ancestor changes: a change forgets the kept values of the object and its descendants,
// so that reading the world position of a still object costs no walk up its parents.
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p);
    const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q);
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const { return localRotation_.toEuler(); }
    void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(Quat::fromEuler(degrees)); }

    Vec3 position() const {
        const std::uint64_t at = worldStamp();
        return positionAt_ == at ? position_ : computePosition(at);
    }
    void setPosition(const Vec3& worldPosition);
    Quat rotation() const {
        const std::uint64_t at = worldStamp();
        return rotationAt_ == at ? rotation_ : computeRotation(at);
    }
    void setRotation(const Quat& worldRotation);
    Vec3 eulerAngles() const { return rotation().toEuler(); }
    void setEulerAngles(const Vec3& degrees) { setRotation(Quat::fromEuler(degrees)); }
    // The product of the scales up the chain (exact without rotated non-uniform parents).
    Vec3 lossyScale() const;

    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 forward() const { return rotation() * Vec3::forward(); }

    // Turns by Euler degrees about the object's own axes (Self) or the world axes (World).
    void rotate(const Vec3& degrees, Space space = Space::Self);
    void rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    // Turns the object about a world axis through a world point, moving and turning it.
    void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
    // Moves along the object's own axes (Self) or the world axes (World).
    void translate(const Vec3& offset, Space space = Space::Self);

    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }

    // Local to world: parent's matrix * translation * rotation * scale.
    const Mat4& localToWorldMatrix() const;

    // Grows whenever this transform or one of its ancestors changes; lets services notice moves.
    std::uint64_t worldStamp() const {
        return worldStamp_ != 0 ? worldStamp_ : computeWorldStamp();
    }
    std::uint64_t localStamp() const { return stamp_; }

    // A watcher hears of changes to this transform's world placement (see TransformWatcher);
    // it must go before it does.
    void addWatcher(TransformWatcher& watcher);
    void removeWatcher(TransformWatcher& watcher);

  private:
    friend class SceneObject;

    void touch() {
        ++stamp_;
        tellWatchers();
        forgetWorld();
    }
    // After a change of parent the world stamp must still only grow, whatever the new chain.
    void touchPast(std::uint64_t oldWorldStamp) {
        stamp_ = oldWorldStamp + 1;
        tellWatchers();
        forgetWorld();
    }
    // Drops the kept world stamp here and below. A transform whose stamp is not kept has none
    // kept below it either, so the walk stops there.
    void forgetWorld() const;
    // An ancestor changed: the kept world stamp, if any, goes and the watchers hear of it.
    void ancestorMoved() const;
    void tellWatchers() const;
    std::uint64_t computeWorldStamp() const;
    Vec3 computePosition(std::uint64_t at) const;
    Quat computeRotation(std::uint64_t at) const;
    const Transform* parentTransform() const;

    SceneObject& owner_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
    std::uint64_t stamp_ = 1;
    // Kept world values and the world stamp each was made at (0: not kept).
    mutable std::uint64_t worldStamp_ = 0;
    mutable std::uint64_t positionAt_ = 0;
    mutable Vec3 position_;
    mutable std::uint64_t rotationAt_ = 0;
    mutable Quat rotation_;
    mutable std::uint64_t scaleAt_ = 0;
    mutable Vec3 lossyScale_;
    mutable std::uint64_t matrixAt_ = 0;
    mutable Mat4 matrix_;
    std::vector<TransformWatcher*> watchers_;
};

}  // namespace quorvik
