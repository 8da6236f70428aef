/*
 * Sets the needle's rotation each frame from the body's y velocity, used directly as the z angle:
 * a rise of 10 gives 10 degrees, a fall of 10 gives -10.
 */
#include "racer/road/rigidSpeed.h"

#include "platform/core/ClassInfo.h"
#include "platform/math/Quat.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void rigidSpeed::describe(ClassInfo& c) {
    c.field("needle", &rigidSpeed::needle);
}

void rigidSpeed::onFrame() {
    SceneObject* gauge = needle.get();
    const RigidBody* body = object().get<RigidBody>();
    if (gauge != nullptr && body != nullptr) {
        gauge->transform().setRotation(Quat::fromEuler(0.0f, 0.0f, body->velocity().y));
    }
}

}  // namespace quorvik
