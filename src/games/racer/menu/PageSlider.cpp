/*
 * Tweens the page from wherever it stands to shownAt in 0.2 seconds; the move is in local space,
 * and describe registers Show as an op under that name.
 */
#include "racer/menu/PageSlider.h"

#include "platform/core/ClassInfo.h"
#include "platform/tween/TweenRequest.h"
#include "platform/tween/Tweens.h"

namespace quorvik {

namespace {
// As the overlay's own page moves.
constexpr float kPageSeconds = 0.2f;
}  // namespace

void PageSlider::describe(ClassInfo& c) {
    c.field("shownAt", &PageSlider::shownAt).op("Show", &PageSlider::Show);
}

void PageSlider::Show() {
    Tweens::run(TweenRequest::moveLocal(object(), shownAt, kPageSeconds).setEase("easeInSine"));
}

}  // namespace quorvik
