/*
 * Requests one banner from the secondary network at start and puts it on screen once the network
 * reports it loaded. LoadBanner drops the banner held, creates the next one, binds it to this
 * scene object, attaches the callbacks and only then starts the load. The load and failure
 * callbacks reach the component through a handle and act on whatever it holds when they run.
 * Progress goes to the log and, where one is set, to the status label.
 */
#include "shared/services/AdViewScene.h"

#include "platform/ads/AdNetworks.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "shared/scenes/GameScenes.h"
#include "shared/services/BuildSettings.h"

namespace quorvik {

namespace {

// Where the banner goes once loaded: the left edge, one pixel down.
constexpr int kBannerX = 0;
constexpr int kBannerY = 1;

}  // namespace

void AdViewScene::describe(ClassInfo& c) {
    c.staticField("instance", &AdViewScene::instance)
        .field("adView", &AdViewScene::adView)
        .field("currentAdViewPosition", &AdViewScene::currentAdViewPosition)
        .field("currentScreenOrientation", &AdViewScene::currentScreenOrientation)
        .field("statusLabel", &AdViewScene::statusLabel)
        .op("LoadBanner", &AdViewScene::LoadBanner)
        .op("NextScene", &AdViewScene::NextScene);
}

void AdViewScene::onCreated() {
    // It survives loads once created: a load requested before its first frame keeps it too.
    object().setSurvivesLoads(true);
}

void AdViewScene::onStarted() {
    instance = this;
    LoadBanner();
}

void AdViewScene::onDestroyed() {
    // No banner is held when onStarted has not run or the run has no ad networks.
    if (adView != nullptr) {
        adView->dispose();
    }
    Log::debug("AdViewTest was destroyed!");
}

// An empty or expired label handle is ignored, so a scene can leave statusLabel unset.
void AdViewScene::label(const std::string& text) {
    if (TextLabel* l = statusLabel.get()) {
        l->text = text;
    }
}

void AdViewScene::LoadBanner() {
    // The reset matters for the early return below: without ad networks adView stays null, and
    // onDestroyed does not dispose the same banner a second time.
    if (adView != nullptr) {
        adView->dispose();
        adView.reset();
    }
    label("Loading Banner...");
    AdNetworks* ads = runtime().service<AdNetworks>();
    if (ads == nullptr) {
        Log::warning("AdViewScene: this run has no ad networks; no banner is requested");
        return;
    }
    adView = ads->secondary().createBanner(BuildSettings::kSecondaryBannerPlacementId,
                                           SecondaryBannerSize::Banner50);
    adView->bind(object());
    currentAdViewPosition = SecondaryBannerPosition::Custom;
    // The callbacks may run after this component is gone, so they capture a handle, whose get()
    // then gives null, and not `this`.
    const Handle<AdViewScene> self(this);
    SecondaryAdCallbacks callbacks;
    callbacks.didLoad = [self] {
        AdViewScene* view = self.get();
        if (view == nullptr || view->adView == nullptr) {
            return;
        }
        // Without a Device service the orientation keeps its earlier value and the banner is still
        // shown.
        if (const Device* device = view->runtime().service<Device>()) {
            view->currentScreenOrientation = device->screen().orientation();
        }
        Log::debug("Banner loaded.");
        view->adView->show(kBannerX, kBannerY);
        view->label("Banner loaded");
    };
    callbacks.didFail = [self](const std::string& error) {
        // The failure is logged even when the component is gone; only the label needs it alive.
        const std::string line = "Banner failed to load with error: " + error;
        Log::debug(line);
        if (AdViewScene* view = self.get()) {
            view->label(line);
        }
    };
    callbacks.willLogImpression = [] { Log::debug("Banner logged impression."); };
    callbacks.didClick = [] { Log::debug("Banner clicked."); };
    // The callbacks go in before load(), so a result reported during that call is heard too.
    adView->setCallbacks(std::move(callbacks));
    adView->load();
}

void AdViewScene::NextScene() {
    scenes().load(GameScenes::kDropSplash);
}

}  // namespace quorvik
