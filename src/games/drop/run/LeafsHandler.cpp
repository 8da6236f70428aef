/*
 * Fills a slot with one segment copied from a list of variants. The set has to write setLeave
 * before this holder starts, since the value is read once, there. The copy goes under the holder's
 * parent, beside the holder itself.
 */
#include "drop/run/LeafsHandler.h"

#include "drop/run/RingController.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "shared/scenes/GameScenes.h"

namespace quorvik {

void LeafsHandler::describe(ClassInfo& c) {
    // Holders start before their sets (lower order), because a set collects the segments that
    // the holders create when it starts.
    c.setExecutionOrder(-10)
        .field("Leafs", &LeafsHandler::Leafs)
        .field("mfirstring", &LeafsHandler::mfirstring)
        .field("setLeave", &LeafsHandler::setLeave);
}

void LeafsHandler::onStarted() {
    SceneObject* slot = object().parent();
    // Checked before indexing: with 4 templates, only 0 to 3 pass.
    if (slot == nullptr || setLeave < 0 || setLeave >= static_cast<int>(Leafs.size())) {
        Log::errorf("LeafsHandler on \"{}\": no slot or no segment variant {}", object().name(),
                    setLeave);
        return;
    }
    SceneObject* segment = world().instantiate(Leafs[static_cast<std::size_t>(setLeave)], *slot);
    // Outside the play scene the copy still appears, but its firstring is left as the template has
    // it.
    if (segment == nullptr || !GameScenes::isActive(scenes(), GameScenes::kDropPlay)) {
        return;
    }
    if (auto* controller = segment->get<RingController>()) {
        controller->firstring = mfirstring;
    }
}

}  // namespace quorvik
