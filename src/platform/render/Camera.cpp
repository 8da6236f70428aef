/*
 * Chooses among the running cameras and converts points between the world, the camera's view and
 * screen pixels. The path outwards goes through the view matrix, then the projection, then a
 * scaling to pixels; the way back goes through localPointAt(), which works from the field of view
 * and aspect instead of inverting a matrix. Both directions take their field from
 * verticalFieldOfView(), so a change there moves drawing and picking together. Nothing is cached:
 * each call reads the current transform, screen size and public fields.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/ClassInfo.h"
#include "platform/device/Screen.h"
#include "platform/render/PostEffect.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

void Camera::describe(ClassInfo& c) {
    c.field("isMain", &Camera::isMain)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("keepWidthAtAspect", &Camera::keepWidthAtAspect)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("orthographic", &Camera::orthographic)
        .field("orthographicHalfHeight", &Camera::orthographicHalfHeight)
        .field("drawOrder", &Camera::drawOrder)
        .field("fadeNearObjects", &Camera::fadeNearObjects)
        .field("nearFadeStart", &Camera::nearFadeStart)
        .field("nearFadeEnd", &Camera::nearFadeEnd);
}

Camera* Camera::main(const World& world) {
    Camera* first = nullptr;
    for (Camera* c : world.findComponents<Camera>()) {
        if (!c->isActiveAndEnabled()) {
            continue;
        }
        if (c->isMain) {
            return c;
        }
        if (first == nullptr) {
            first = c;
        }
    }
    return first;
}

std::vector<Camera*> Camera::pointerOrder(const World& world) {
    Camera* main = Camera::main(world);
    std::vector<Camera*> out;
    for (Camera* c : world.findComponents<Camera>()) {
        if (c != main && c->isActiveAndEnabled()) {
            out.push_back(c);
        }
    }
    // The sort is stable, so cameras with equal drawOrder keep the order in which the world lists
    // them. The main camera goes in front afterwards, whatever its own drawOrder.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->drawOrder > b->drawOrder; });
    if (main != nullptr) {
        out.insert(out.begin(), main);
    }
    return out;
}

std::vector<PostEffect*> Camera::postEffects() const {
    std::vector<PostEffect*> out;
    for (const auto& component : object().components()) {
        auto* effect = dynamic_cast<PostEffect*>(component.get());
        if (effect != nullptr && component->isActiveAndEnabled()) {
            out.push_back(effect);
        }
    }
    return out;
}

Vec2 Camera::pixelSize() const {
    return Screen::sizeOf(runtime());
}

float Camera::aspect() const {
    const Vec2 size = pixelSize();
    return size.x / size.y;
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    Mat4 view = Mat4::rotation(t.rotation().inverse()) * Mat4::translation(-t.position());
    // Negating the third row flips view z, so a point 5 units ahead of the camera ends up at z =
    // -5. The object's scale plays no part in the view.
    for (int col = 0; col < 4; ++col) {
        view.set(2, col, -view.at(2, col));
    }
    return view;
}

float Camera::verticalFieldOfView() const {
    const float a = aspect();
    if (keepWidthAtAspect <= 0.0f || a <= 0.0f || a >= keepWidthAtAspect) {
        return fieldOfView;
    }
    constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
    // The half-angle's tangent is proportional to the visible height, so it is the tangent that is
    // scaled, not the angle. With fieldOfView 60, keepWidthAtAspect 1 and an aspect of 0.5, tan
    // 30° = 0.577 doubles to 1.155, giving about 98.2 degrees.
    const float halfTan = std::tan(fieldOfView * 0.5f / kDegrees) * keepWidthAtAspect / a;
    return 2.0f * std::atan(halfTan) * kDegrees;
}

Mat4 Camera::projectionMatrix() const {
    return orthographic ? Mat4::orthographic(orthographicHalfHeight, aspect(), nearClip, farClip)
                        : Mat4::perspective(verticalFieldOfView(), aspect(), nearClip, farClip);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    const Vec3 view = worldToCameraMatrix().multiplyPoint(world);
    const Vec3 ndc = projectionMatrix().multiplyPoint(view);
    const Vec2 size = pixelSize();
    // Maps -1..1 to 0..size in pixels; negating view.z undoes the flip of the view matrix, so z is
    // positive in front.
    return {(ndc.x + 1.0f) * 0.5f * size.x, (ndc.y + 1.0f) * 0.5f * size.y, -view.z};
}

Vec3 Camera::localPointAt(const Vec2& screen, float distance) const {
    const Vec2 size = pixelSize();
    const float nx = screen.x / size.x * 2.0f - 1.0f;
    const float ny = screen.y / size.y * 2.0f - 1.0f;
    // Dividing by 360 halves the angle and turns it into radians at once: 60 degrees at distance
    // 10 gives 10 * tan 30° = 5.77. An orthographic view has the same half height at every
    // distance.
    const float halfHeight =
        orthographic
            ? orthographicHalfHeight
            : distance * std::tan(verticalFieldOfView() * std::numbers::pi_v<float> / 360.0f);
    return {nx * halfHeight * aspect(), ny * halfHeight, distance};
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * localPointAt({screen.x, screen.y}, screen.z);
}

Ray Camera::screenPointToRay(const Vec2& screen) const {
    const Transform& t = transform();
    const Vec3 nearPoint = localPointAt(screen, nearClip);
    // Perspective rays fan out from the eye, which is the local origin, so the near point doubles
    // as the direction; its length is not 1 here. Orthographic rays are all parallel to forward.
    const Vec3 direction = orthographic ? Vec3::forward() : nearPoint;
    return {t.position() + t.rotation() * nearPoint, t.rotation() * direction};
}

bool Camera::sees(const Mat4& worldToClip, const Bounds& worldBounds) {
    // Outside when the whole box lies beyond one clip plane (the same as every corner beyond
    // it); otherwise counted as seen, so a box that straddles a frustum corner may pass, which
    // errs towards "visible". The planes are sums of the matrix's rows: w + x >= 0, w - x >= 0...
    const Vec3 c = worldBounds.center();
    const Vec3 e = worldBounds.size() * 0.5f;
    auto outside = [&](int row, float sign) {
        const float a = worldToClip.at(3, 0) + sign * worldToClip.at(row, 0);
        const float b = worldToClip.at(3, 1) + sign * worldToClip.at(row, 1);
        const float d = worldToClip.at(3, 2) + sign * worldToClip.at(row, 2);
        const float w = worldToClip.at(3, 3) + sign * worldToClip.at(row, 3);
        // The plane's value at the box's centre; reach is the most that any corner can add to it.
        // For the plane x + 1 >= 0, a centre at x = -3 with half size 1 gives -2 + 1 = -1,
        // outside; half size 2 gives 0, which still counts as seen.
        const float nearest = a * c.x + b * c.y + d * c.z + w;
        const float reach = std::abs(a) * e.x + std::abs(b) * e.y + std::abs(d) * e.z;
        return nearest + reach < 0.0f;
    };
    for (int row = 0; row < 3; ++row) {
        if (outside(row, 1.0f) || outside(row, -1.0f)) {
            return false;
        }
    }
    return true;
}

}  // namespace quorvik
