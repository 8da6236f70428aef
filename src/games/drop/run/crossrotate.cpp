#include "drop/run/crossrotate.h"

#include "drop/DropSession.h"
#include "platform/core/ClassInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace quorvik {

void crossrotate::describe(ClassInfo& c) {
    c.staticField("instance", &crossrotate::instance);
}

void crossrotate::onStarted() {
    instance() = this;
}

// Decorations turn by a fixed step per frame, so they spin faster at a higher frame rate.
void crossrotate::onFrame() {
    transform().rotate(Vec3{0.0f, 0.0f, 1.0f});
}

Handle<crossrotate>& crossrotate::instance() {
    return DropSession::current().cross;
}

}  // namespace quorvik
