/*
 * Grows and shrinks popups with a spring tween on their scale, and swaps the picture strings of
 * RawImage components for the rating stars and the house-ad popup. It keeps no state between
 * calls: the caller passes in the handles, the chosen count and the picture lists.
 */
#include "drop/end/GameOverPopups.h"

#include <cstddef>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRequest.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RawImage.h"

namespace quorvik {

namespace {

constexpr int kStars = 5;

void scaleTo(const Handle<SceneObject>& popup, const Vec3& scale) {
    if (SceneObject* p = popup.get()) {
        Tweens::run(
            TweenRequest::scaleLocal(*p, scale, GameOverPopups::kScaleSeconds).setEase("spring"));
    }
}

RawImage* rawImageOf(SceneObject* o) {
    return o != nullptr ? o->get<RawImage>() : nullptr;
}

}  // namespace

void GameOverPopups::open(const Handle<SceneObject>& popup) {
    scaleTo(popup, Vec3::one());
}

void GameOverPopups::close(const Handle<SceneObject>& popup) {
    scaleTo(popup, Vec3::zero());
}

void GameOverPopups::paintStars(const std::vector<Handle<SceneObject>>& stars, int chosen,
                                const std::string& filled, const std::string& empty) {
    // The index is both star number and list entry: with chosen at 3, entries 1 to 3 get filled, 4
    // and 5 get empty. A list of fewer than six entries just leaves the later stars out.
    for (int i = 1; i <= kStars; ++i) {
        const auto entry = static_cast<std::size_t>(i);
        RawImage* star = entry < stars.size() ? rawImageOf(stars[entry].get()) : nullptr;
        if (star != nullptr) {
            star->picture = i <= chosen ? filled : empty;
        }
    }
}

void GameOverPopups::showPicture(const Handle<SceneObject>& popup,
                                 const std::vector<std::string>& pictures, int index) {
    RawImage* image = popup ? rawImageOf(popup->child(0)) : nullptr;
    if (image == nullptr) {
        return;
    }
    // Indices count from 0 and do not wrap here: with 12 pictures, 11 is the last one accepted.
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) {
        Log::warningf("House-ad picture {} is missing: {} pictures are stored", index,
                      pictures.size());
        return;
    }
    image->picture = pictures[static_cast<std::size_t>(index)];
}

}  // namespace quorvik
