#pragma once

#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/math/Ray.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class PostEffect;

// A view into the world from its object's position, looking along the object's forward (+z)
// axis with its up (+y) axis up. It fills the screen (Screen); screen points are in pixels
// from the bottom-left corner, y up.
class Camera : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The running post effects on the camera's object, in the order they were added: the
    // renderer runs them on the camera's picture in this order.
    std::vector<PostEffect*> postEffects() const;

    // The camera the pointer casts from and the games mean by "the main camera".
    bool isMain = false;
    Color backgroundColor = Color::black();
    float fieldOfView = 60.0f;  // vertical, degrees
    // On a screen narrower than this width-to-height ratio the view widens its vertical field,
    // so that it shows as much across as at this ratio (0: the field of view always holds).
    float keepWidthAtAspect = 0.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicHalfHeight = 5.0f;  // half the visible height, world units
    int drawOrder = 0;                    // cameras draw in rising order
    // Whether what comes near the eye fades out (drawn after the opaque meshes, without
    // depth): the drop game's rings as they pass the camera. A camera that looks over solid
    // ground near it (the racer's road) turns it off, so that the ground stays solid and writes
    // the depth its post effects read.
    bool fadeNearObjects = true;
    // Where: what lies nearer than nearFadeEnd along the view fades, and is gone at
    // nearFadeStart.
    float nearFadeStart = 3.0f;
    float nearFadeEnd = 10.0f;

    // The first running camera marked isMain, else the first running camera, else nullptr.
    static Camera* main(const World& world);
    // The running cameras in the order the pointer tries them: the main camera, then the
    // others, the one drawn on top first.
    static std::vector<Camera*> pointerOrder(const World& world);

    Vec2 pixelSize() const;
    float aspect() const;
    // The vertical field of view in use on this screen, in degrees (see keepWidthAtAspect).
    float verticalFieldOfView() const;
    // Into the front end's view space, which looks along -z (the camera's forward flipped).
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    Mat4 worldToClipMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // x, y in screen pixels; z is the distance in front of the camera along its forward axis
    // (negative behind it).
    Vec3 worldToScreenPoint(const Vec3& world) const;
    // The inverse: a screen point with z as the distance in front of the camera.
    Vec3 screenToWorldPoint(const Vec3& screen) const;
    // From the near plane through the screen point, into the world.
    Ray screenPointToRay(const Vec2& screen) const;
    // Whether any part of the box lies inside the view (between the clip planes).
    bool sees(const Bounds& worldBounds) const { return sees(worldToClipMatrix(), worldBounds); }
    // The same against a view's worldToClipMatrix(), to test many boxes against one view.
    static bool sees(const Mat4& worldToClip, const Bounds& worldBounds);

  private:
    // The point of the camera's local space (x right, y up, z forward) seen at `screen`,
    // `distance` ahead.
    Vec3 localPointAt(const Vec2& screen, float distance) const;
};

}  // namespace quorvik
