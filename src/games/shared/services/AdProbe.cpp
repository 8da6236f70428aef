/*
 * Drives the ad sources and chains through named operations and keeps a text trace of its own
 * interstitial's events. Load() must come first: it creates the ad, subscribes the handlers and
 * starts the load, and Show() does nothing until that ad is loaded. A full round can leave
 * "loaded;opening;closed;" in the trace. The chains use the ad kept by AppAds instead, so their
 * shows are not traced here.
 */
#include "shared/services/AdProbe.h"

#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/PrimaryInterstitial.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "shared/services/AdChains.h"

namespace quorvik {

void AdProbe::describe(ClassInfo& c) {
    c.field("unitId", &AdProbe::unitId)
        .field("events", &AdProbe::events)
        .op("Load", &AdProbe::Load)
        .op("Show", &AdProbe::Show)
        .op("ChainA", &AdProbe::ChainA)
        .op("ChainB", &AdProbe::ChainB)
        .op("LoadingChain", &AdProbe::LoadingChain)
        .op("ShowRewardedVideo", &AdProbe::ShowRewardedVideo);
}

void AdProbe::Load() {
    AdNetworks* ads = runtime().service<AdNetworks>();
    if (ads == nullptr) {
        Log::warning("AdProbe: no ad networks in this run");
        return;
    }
    // A second Load() replaces the held ad, but the trace is not cleared and runs on.
    interstitial_ = ads->primary().createInterstitial(unitId);
    // The handlers hold a handle, not the component: an event after it is gone does nothing.
    Handle<AdProbe> self(this);
    // The handler keeps only the pointer to the event name, so the name must outlive it, as string
    // literals do.
    auto note = [self](const char* event) {
        return [self, event] {
            if (AdProbe* probe = self.get()) {
                probe->hear(event);
            }
        };
    };
    interstitial_->loaded.subscribe(note("loaded"));
    // This event carries a message, so it needs its own handler; the message is dropped.
    interstitial_->failedToLoad.subscribe([self](const std::string&) {
        if (AdProbe* probe = self.get()) {
            probe->hear("failed");
        }
    });
    interstitial_->opening.subscribe(note("opening"));
    interstitial_->closed.subscribe(note("closed"));
    // Loading starts after the subscriptions so that an event raised during the call is still
    // heard.
    interstitial_->load(AdRequest::plain());
}

void AdProbe::Show() {
    if (interstitial_ != nullptr && interstitial_->isLoaded()) {
        interstitial_->show();
    }
}

void AdProbe::ChainA() {
    AdChains::chainA(runtime());
}

void AdProbe::ChainB() {
    AdChains::chainB(runtime());
}

void AdProbe::LoadingChain() {
    AdChains::loadingChain(runtime());
}

void AdProbe::ShowRewardedVideo() {
    AdNetworks* ads = runtime().service<AdNetworks>();
    // No handler is subscribed to the rewarded video here, so showing it adds nothing to the
    // trace.
    if (ads != nullptr && ads->primary().rewardedVideo()->isLoaded()) {
        ads->primary().rewardedVideo()->show();
    }
}

void AdProbe::onDestroyed() {
    interstitial_.reset();
}

void AdProbe::hear(const char* event) {
    events += event;
    events += ';';
}

}  // namespace quorvik
