/*
 * Turns a screen's falling timer into a bar fill between 0 and 1, measured from the timer's value
 * at start.
 */
#include "drop/menu/LoadingBar.h"

#include <algorithm>

#include "drop/menu/loading.h"
#include "platform/core/ClassInfo.h"
#include "platform/ui/Image.h"

namespace quorvik {

void LoadingBar::describe(ClassInfo& c) {
    c.field("screen", &LoadingBar::screen).field("bar", &LoadingBar::bar);
}

void LoadingBar::onStarted() {
    if (const loading* s = screen.get()) {
        startTimer_ = s->timer;
    }
}

void LoadingBar::onFrame() {
    const loading* s = screen.get();
    Image* fill = bar.get();
    if (s == nullptr || fill == nullptr) {
        return;
    }
    const float span = startTimer_ - loading::kMoveOnBelow;
    // From 5 with a threshold of 1, a timer of 3 gives 2 / 4 = 0.5; a span of zero or less counts
    // as full.
    const float done = span > 0.0f ? (startTimer_ - s->timer) / span : 1.0f;
    fill->setFillAmount(std::clamp(done, 0.0f, 1.0f));
}

}  // namespace quorvik
