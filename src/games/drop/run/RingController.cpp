#include "drop/run/RingController.h"

#include "drop/run/RotateSet.h"
#include "drop/run/WheelHandler.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

namespace {

constexpr int kSegmentsPerRing = 12;
// b values that open a segment: 1, 3, 7 and 10.
constexpr int kGapMask = 0x48a;

bool opens(int b) {
    return b >= 0 && b <= 10 && ((kGapMask >> b) & 1) != 0;
}

// The ring must get a gap: its twelfth segment opens when the first eleven stayed solid.
bool forcesGap(const WheelHandler& ring) {
    return ring.checkGap == kSegmentsPerRing && ring.notFountGap == 0;
}

}  // namespace

void RingController::describe(ClassInfo& c) {
    c.field("normalColor", &RingController::normalColor)
        .field("firstring", &RingController::firstring)
        .op("SetColour", &RingController::SetColour);
}

WheelHandler* RingController::ring() const {
    SceneObject* slot = object().parent();
    SceneObject* ring = slot != nullptr ? slot->parent() : nullptr;
    return ring != nullptr ? ring->get<WheelHandler>() : nullptr;
}

MeshRenderer* RingController::renderer() const {
    return object().get<MeshRenderer>();
}

void RingController::reset() {
    object().setTag("Save");
    if (MeshRenderer* r = renderer()) {
        if (normalColor != nullptr) {
            r->setSharedMaterial(normalColor);
        }
        r->setEnabled(true);
    }
    // Only the segment's own renderer: child 0 stays as the last gap left it, so a solid
    // segment must look whole without it.
}

void RingController::makeGap() {
    if (WheelHandler* w = ring()) {
        w->notFountGap = 1;
    }
    if (MeshRenderer* r = renderer()) {
        r->setEnabled(false);
    }
    if (SceneObject* edge = object().child(0)) {
        if (auto* r = edge->get<MeshRenderer>()) {
            r->setEnabled(false);
        }
    }
    object().setTag("Save");
}

void RingController::onStarted() {
    reset();
    const int a = random().range(0, 5);
    int b = random().range(0, 5);
    WheelHandler* w = ring();
    if (w != nullptr) {
        w->checkGap += 1;
        if (forcesGap(*w)) {
            b = 1;
        }
    }
    if (firstring == 1) {
        openIfFirstPressCame();
        return;
    }
    if (opens(b)) {
        makeGap();
    }
    if (a == 1 && renderer() != nullptr && renderer()->enabled()) {
        makeGap();
    }
}

void RingController::openIfFirstPressCame() {
    // A press in the frame the scene loads reaches the set before this segment has started;
    // the set has then handled it already and the reset above must not close the ring again.
    const RotateSet* set = object().getInParent<RotateSet>();
    if (set != nullptr && set->firstTouch != 0) {
        if (MeshRenderer* r = renderer()) {
            r->setEnabled(false);
        }
    }
}

void RingController::SetColour() {
    reset();
    const int a = random().range(0, 5);
    const int b = random().range(0, 12);
    WheelHandler* w = ring();
    bool forced = false;
    if (w != nullptr) {
        w->checkGap += 1;
        forced = forcesGap(*w);
    }
    if (forced || opens(b)) {
        makeGap();
    }
    if (a == 1 && renderer() != nullptr && renderer()->enabled()) {
        makeGap();
    }
}

}  // namespace quorvik
