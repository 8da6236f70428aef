#pragma once

#include <array>
#include <string_view>

#include "platform/physics/Collider.h"

namespace quorvik {

// A capsule about `center` along one local axis: `height` end to end (caps included) and
// `radius`, in the object's local units.
class CapsuleCollider : public Collider {
  public:
    enum class Direction { X = 0, Y = 1, Z = 2 };

    // Fields written by name take effect when the collider is next enabled.
    static void describe(ClassInfo& c);

    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& center);
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

    ColliderShape shape() const override;

  private:
    Vec3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Direction direction_ = Direction::Y;
};

template <typename E>
struct EnumNames;
template <>
struct EnumNames<CapsuleCollider::Direction> {
    static constexpr std::array<std::string_view, 3> kNames = {"X", "Y", "Z"};
};

}  // namespace quorvik
