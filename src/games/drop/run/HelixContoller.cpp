/*
 * Cuts gaps into a ring by switching piece renderers off at random. The objects themselves stay
 * active, because the ball reads a "Save" segment with a disabled renderer as a hole.
 */
#include "drop/run/HelixContoller.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void HelixContoller::describe(ClassInfo& c) {
    c.field("Helix", &HelixContoller::Helix)
        .field("minGap", &HelixContoller::minGap)
        .field("maxGap", &HelixContoller::maxGap)
        .field("twoGapIn", &HelixContoller::twoGapIn)
        .field("startPointGap", &HelixContoller::startPointGap)
        .field("EndPointGap", &HelixContoller::EndPointGap);
}

void HelixContoller::onStarted() {
    makeGap(0, 30 - maxGap - minGap);
    // The second draw overwrites startPointGap and EndPointGap, so they then describe only the
    // later gap.
    if (twoGapIn) {
        makeGap(20, 39 - maxGap - minGap);
    }
}

void HelixContoller::makeGap(int firstFrom, int firstTo) {
    startPointGap = random().range(firstFrom, firstTo);
    EndPointGap = random().range(startPointGap + minGap, startPointGap + maxGap);
    // The end is excluded: a start of 10 and an end of 14 hide pieces 10 to 13.
    for (int i = startPointGap; i < EndPointGap; ++i) {
        // A group with fewer pieces than the draws can reach just has a shorter gap.
        if (i < 0 || i >= static_cast<int>(Helix.size())) {
            continue;
        }
        if (SceneObject* piece = Helix[static_cast<std::size_t>(i)].get()) {
            if (auto* renderer = piece->get<MeshRenderer>()) {
                renderer->setEnabled(false);
            }
        }
    }
}

}  // namespace quorvik
