#include "drop/run/MouseDrag.h"

#include "drop/DropSession.h"
#include "platform/core/ClassInfo.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"

namespace quorvik {

namespace {

// -pi/180: rotateSpeed is in degrees, and a drag to the right turns the ball the negative way
// about the vertical axis.
constexpr float kDragFactor = -0.017453292f;

}  // namespace

void MouseDrag::describe(ClassInfo& c) {
    c.staticField("instance", &MouseDrag::instance)
        .field("rotateSpeed", &MouseDrag::rotateSpeed)
        .field("roty", &MouseDrag::roty);
}

void MouseDrag::onStarted() {
    instance() = this;
}

void MouseDrag::onPointerDrag() {
    const Input* input = runtime().service<Input>();
    roty = input != nullptr ? input->axis("Mouse X") * rotateSpeed * kDragFactor : 0.0f;
}

void MouseDrag::onPointerRelease() {
    roty = 0.0f;
}

Handle<MouseDrag>& MouseDrag::instance() {
    return DropSession::current().drag;
}

}  // namespace quorvik
