/*
 * Steps a banner strip sideways from two arrow handlers that share one clamped counter, sliding
 * only when the new position is in range.
 */
#include "drop/menu/BannerStrip.h"

#include "drop/menu/MenuElements.h"

namespace quorvik {

namespace {

constexpr float kBannerWidth = 520.0f;
constexpr int kBannerLimit = 2;
constexpr float kSlideTime = 0.5f;

}  // namespace

void BannerStrip::left() {
    bannerNum += 1;
    if (bannerNum <= kBannerLimit) {
        slide();
    } else {
        bannerNum = kBannerLimit;
    }
}

void BannerStrip::right() {
    bannerNum -= 1;
    if (bannerNum >= -kBannerLimit) {
        slide();
    } else {
        bannerNum = -kBannerLimit;
    }
}

void BannerStrip::slide() {
    // The target is absolute: bannerNum 2 puts the strip at x -1040, and -2 at 1040.
    MenuElements::moveTo(bannerAds, {-kBannerWidth * static_cast<float>(bannerNum), 0.0f, 0.0f},
                         kSlideTime, "spring");
}

}  // namespace quorvik
