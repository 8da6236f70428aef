/*
 * Drives the hub page: its buttons load a game scene, open a store page, share the app, or slide
 * the quit and rating panels in and out. The back key is polled each frame and opens the quit
 * panel together with a banner; fg remembers that until No() closes both. The rating runs from
 * Rate() through RateGame(), which stores the chosen stars, to Submit() or Rateclose(), which
 * clear the lit stars again.
 */
#include "hub/combinedpage.h"

#include "platform/ads/PrimaryBanner.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRequest.h"
#include "platform/tween/Tweens.h"
#include "shared/save/SavedValues.h"
#include "shared/scenes/GameScenes.h"
#include "shared/services/AdChains.h"
#include "shared/services/AppAds.h"
#include "shared/services/BuildSettings.h"
#include "shared/services/ShareIntent.h"
#include "shared/services/StorePages.h"

namespace quorvik {

namespace {

constexpr int kStarCount = 5;
constexpr float kPanelSeconds = 0.2f;
const Vec3 kPanelShown{0.0f, 0.0f, 0.0f};
const Vec3 kPanelHidden{500.0f, 0.0f, 0.0f};

// Moves in the panel's local space, so the shown position is the parent's origin and the hidden
// one 500 units to its right. A panel the scene did not set is skipped.
void slide(const Handle<SceneObject>& panel, const Vec3& to) {
    if (SceneObject* p = panel.get()) {
        Tweens::run(TweenRequest::moveLocal(*p, to, kPanelSeconds).setEase("easeInSine"));
    }
}

}  // namespace

void combinedpage::describe(ClassInfo& c) {
    // subject and body are private members, but registering them here still lets a scene give its
    // own share text.
    c.field("subject", &combinedpage::subject)
        .field("body", &combinedpage::body)
        .field("ratepop", &combinedpage::ratepop)
        .field("exitpop", &combinedpage::exitpop)
        .field("fg", &combinedpage::fg)
        .field("starts", &combinedpage::starts)
        .field("ratedStar", &combinedpage::ratedStar)
        .op("Quorvik", &combinedpage::Quorvik)
        .op("Orvanta", &combinedpage::Orvanta)
        .op("Native", &combinedpage::Native)
        .op("Plimsor", &combinedpage::Plimsor)
        .op("Drellik", &combinedpage::Drellik)
        .op("More", &combinedpage::More)
        .op("shareText", &combinedpage::shareText)
        .op("Back", &combinedpage::Back)
        .op("Yes", &combinedpage::Yes)
        .op("No", &combinedpage::No)
        .op("Rate", &combinedpage::Rate)
        .op("RateGame", &combinedpage::RateGame)
        .op("Rateclose", &combinedpage::Rateclose)
        .op("Submit", &combinedpage::Submit);
}

void combinedpage::onFrame() {
    const Input* input = runtime().service<Input>();
    // A held key opens the panel once: fg stays 1 until No().
    if (input == nullptr || !input->keyHeld("back") || fg != 0) {
        return;
    }
    fg = 1;
    if (AppAds* ads = AppAds::instance.get()) {
        ads->showBannerAd1();
    }
    slide(exitpop, kPanelShown);
}

void combinedpage::Quorvik() {
    scenes().load(GameScenes::kRacerMenu);
    AdChains::chainB(runtime());
}

void combinedpage::Orvanta() {
    scenes().load(GameScenes::kDropSplash);
    AdChains::chainB(runtime());
}

void combinedpage::Native() {
    scenes().load(GameScenes::kNative);
}

void combinedpage::Plimsor() {
    StorePages::open(runtime(), BuildSettings::kPlimsorStorePage);
}

void combinedpage::Drellik() {
    StorePages::open(runtime(), BuildSettings::kDrellikStorePage);
}

void combinedpage::More() {
    StorePages::open(runtime(), BuildSettings::kPublisherPage);
}

void combinedpage::shareText() {
    ShareIntent::share(runtime(), subject, body);
}

// Opens the same panel as the back key, but leaves fg and the banner alone.
void combinedpage::Back() {
    slide(exitpop, kPanelShown);
}

void combinedpage::Yes() {
    if (Device* device = runtime().service<Device>()) {
        device->quit();
    }
}

void combinedpage::No() {
    // Clearing fg lets the back key open the panel again; the banner shown on opening is removed
    // with it, if it exists.
    fg = 0;
    slide(exitpop, kPanelHidden);
    if (AppAds* ads = AppAds::instance.get(); ads != nullptr && ads->bannerAd1 != nullptr) {
        ads->bannerAd1->destroy();
    }
}

void combinedpage::Rate() {
    slide(ratepop, kPanelShown);
}

void combinedpage::RateGame(int ratestar) {
    showStars(ratestar);
    ratedStar = ratestar;
}

void combinedpage::Rateclose() {
    slide(ratepop, kPanelHidden);
    showStars(0);
    ratedStar = 0;
}

void combinedpage::Submit() {
    // Five stars store the rate flag and open the app's store page; four or fewer only close the
    // panel and switch it off.
    if (ratedStar >= kStarCount) {
        SavedValues::setString(SavedValues::kRate, "false");
        slide(ratepop, kPanelHidden);
        showStars(0);
        StorePages::open(runtime(), BuildSettings::kAppStorePage);
        return;
    }
    Log::debug("Move rate page");
    slide(ratepop, kPanelHidden);
    // The panel stays switched off until the hub is loaded again.
    if (SceneObject* panel = ratepop.get()) {
        panel->setActive(false);
    }
    showStars(0);
}

void combinedpage::showStars(int lit) {
    // Star i is lit when i <= lit: 3 lights elements 1 to 3 and darkens 4 and 5, and 0 darkens
    // all. The size test lets a shorter list pass; all five stars need six elements.
    for (int i = 1; i <= kStarCount && i < static_cast<int>(starts.size()); ++i) {
        if (SceneObject* star = starts[static_cast<std::size_t>(i)].get()) {
            star->setActive(i <= lit);
        }
    }
}

}  // namespace quorvik
