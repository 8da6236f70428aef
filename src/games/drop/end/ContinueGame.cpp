#include "drop/end/ContinueGame.h"

#include "drop/DropSession.h"
#include "drop/GameData.h"
#include "drop/run/GameManager.h"
#include "drop/services/videoads.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/PrimaryRewardedVideo.h"
#include "platform/core/ClassInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenRequest.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "shared/scenes/GameScenes.h"
#include "shared/services/SceneAds.h"

namespace quorvik {

namespace {

// Per second of game time: the ring empties 10 s after the page is enabled.
constexpr float kRingDrainPerSecond = 0.1f;

}  // namespace

void ContinueGame::describe(ClassInfo& c) {
    c.staticField("instance", &ContinueGame::instance)
        .field("progress", &ContinueGame::progress)
        .field("startProgress", &ContinueGame::startProgress)
        .field("continuepage", &ContinueGame::continuepage)
        .field("shade", &ContinueGame::shade)
        .op("Watchvideo", &ContinueGame::Watchvideo)
        .op("Nothanks", &ContinueGame::Nothanks)
        .op("TweenContinue_Page", &ContinueGame::TweenContinue_Page)
        .op("DetweenContinue", &ContinueGame::DetweenContinue)
        .op("DeTweenContinue_Page", &ContinueGame::DeTweenContinue_Page)
        .op("SetContinueObjectFalse", &ContinueGame::SetContinueObjectFalse);
}

void ContinueGame::slide(SceneObject& page, bool onScreen, const char* onArrived) {
    auto request = TweenRequest::moveLocal(page, onScreen ? kOnScreen : kOffScreen, kSlideSeconds)
                       .setEase("spring");
    if (onArrived != nullptr) {
        request.setOnComplete(page, onArrived);
    }
    Tweens::run(std::move(request));
    if (ContinueGame* offer = page.get<ContinueGame>()) {
        offer->showShade(onScreen);
    }
}

void ContinueGame::showShade(bool onScreen) {
    Image* image = shade.get();
    if (image == nullptr) {
        return;
    }
    if (shadeAlpha_ < 0.0f) {
        shadeAlpha_ = image->color().a;
    }
    SceneObject& o = image->object();
    // It holds presses back from what lies under it only while the offer is up.
    image->touchReception = onScreen;
    if (onScreen) {
        o.setActive(true);
        // Over the whole screen at once, but darkening over a moment, so that the crash still
        // reads through it while the page swings in. (It replaces a fade still running from an
        // earlier slide out.)
        Color c = image->color();
        c.a = 0.0f;
        image->setColor(c);
        Tweens::run(TweenRequest::fadeAlpha(o, shadeAlpha_, kShadeDarkensSeconds));
    } else {
        Tweens::run(TweenRequest::fadeAlpha(o, 0.0f, kSlideSeconds));
    }
}

void ContinueGame::onEnabled() {
    startProgress = 1;
}

void ContinueGame::onStarted() {
    instance() = this;
}

void ContinueGame::onFrame() {
    if (startProgress != 1) {
        return;
    }
    if (Image* ring = progress.get()) {
        ring->setFillAmount(ring->fillAmount() - kRingDrainPerSecond * time().frameTime());
    }
}

void ContinueGame::TweenContinue_Page() {
    if (SceneObject* page = continuepage.get()) {
        slide(*page, true);
    }
}

void ContinueGame::DetweenContinue() {
    slide(object(), false);
}

void ContinueGame::DeTweenContinue_Page() {
    slide(object(), false, "SetContinueObjectFalse");
}

void ContinueGame::SetContinueObjectFalse() {
    if (SceneAds* sceneAds = SceneAds::instance.get()) {
        sceneAds->FullScreenAds();
    }
    object().setActive(false);
}

void ContinueGame::Nothanks() {
    DeTweenContinue_Page();
}

void ContinueGame::Watchvideo() {
    GameData::reward() = "continue";
    SceneAds* sceneAds = SceneAds::instance.get();
    if (sceneAds != nullptr && sceneAds->rewardBasedVideo != nullptr &&
        sceneAds->rewardBasedVideo->isLoaded()) {
        // The app-wide ad keeper reloads the scene after it: a fresh run.
        sceneAds->rewardBasedVideo->show();
        DetweenContinue();
        if (GameManager* manager = GameManager::instance().get()) {
            manager->DeTweenGameOver();
        }
        return;
    }
    AdNetworks* ads = runtime().service<AdNetworks>();
    if (ads != nullptr && ads->video().isReady()) {
        // This path grants nothing for a continue and reloads nothing.
        if (videoads* video = videoads::instance.get()) {
            video->ShowRewardedAd();
        }
        return;
    }
    scenes().load(GameScenes::kDropPlay);
}

Handle<ContinueGame>& ContinueGame::instance() {
    return DropSession::current().continuePage;
}

}  // namespace quorvik
