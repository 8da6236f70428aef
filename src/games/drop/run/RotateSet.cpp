/*
 * Gives all segment holders of a platform set one random variant, then waits for the first press
 * to open the first ring. The variant is written in onCreated and the segments are gathered in
 * onStarted, because the sets built by PlatformSets contain only holders at first. After that
 * onFrame polls the pointer until firstTouch is set.
 */
#include "drop/run/RotateSet.h"

#include "drop/run/GameManager.h"
#include "drop/run/LeafsHandler.h"
#include "drop/run/RingController.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

namespace {

// The upper bound of the draw is exclusive, so variants run from 0 to 5.
constexpr int kSegmentVariants = 6;

}  // namespace

void RotateSet::describe(ClassInfo& c) {
    c.field("firstTouch", &RotateSet::firstTouch)
        .field("mleafHandler", &RotateSet::mleafHandler)
        .field("mleafHandler_1", &RotateSet::mleafHandler_1)
        .field("mLeafNo", &RotateSet::mLeafNo)
        .field("DiamondAvailable", &RotateSet::DiamondAvailable);
}

void RotateSet::onCreated() {
    mleafHandler.clear();
    for (LeafsHandler* holder : object().getInChildren<LeafsHandler>(true)) {
        mleafHandler.emplace_back(holder);
    }
    // All segments of a set are of one variant.
    mLeafNo = random().range(0, kSegmentVariants);
    for (const auto& holder : mleafHandler) {
        holder->setLeave = mLeafNo;
    }
}

void RotateSet::onStarted() {
    mleafHandler_1.clear();
    for (RingController* segment : object().getInChildren<RingController>(true)) {
        mleafHandler_1.emplace_back(segment);
    }
}

void RotateSet::onFrame() {
    const Input* input = runtime().service<Input>();
    // firstTouch is a latch: once it is 1 later presses are ignored, and RingController reads it
    // to open a first-ring segment that starts after the press.
    if (input == nullptr || !input->pointerDown() || firstTouch != 0) {
        return;
    }
    openFirstRing();
    // Every set handles the first press once, whether or not it holds the first ring.
    firstTouch = 1;
}

void RotateSet::openFirstRing() {
    // The overlay is hidden inside the loop, so only a set that owns first-ring segments touches
    // it; handles that no longer resolve are skipped.
    for (const auto& handle : mleafHandler_1) {
        RingController* segment = handle.get();
        if (segment == nullptr || segment->firstring != 1) {
            continue;
        }
        if (GameManager* manager = GameManager::instance().get()) {
            if (SceneObject* overlay = manager->tapToPlay.get()) {
                overlay->setActive(false);
            }
        }
        // Only the segment's own renderer: its edge on child 0 stays.
        if (auto* renderer = segment->object().get<MeshRenderer>()) {
            renderer->setEnabled(false);
        }
    }
}

}  // namespace quorvik
