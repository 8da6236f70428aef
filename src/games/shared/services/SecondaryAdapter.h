#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdNetworks.h"
#include "platform/ads/SecondaryAd.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "shared/services/BuildSettings.h"

namespace quorvik {

// The log lines and status texts of one full-screen adapter of the secondary network.
struct SecondaryAdLines {
    const char* name;  // for the warning when the run has no ad networks
    const char* loading;
    const char* loaded;
    const char* failedPrefix;
    const char* failedLabel;
    const char* impression;
    const char* clicked;
    const char* closed;
    const char* destroyedUnclosed;
    const char* destroyed;
    // Rewarded videos only: the server's confirmation of the reward, or its absence.
    const char* validated = nullptr;
    const char* notValidated = nullptr;
};

inline constexpr const char* kSecondaryLoadedLabel = "Ad loaded. Click show to present!";
inline constexpr const char* kSecondaryNotLoadedLabel =
    "Ad not loaded. Click load to request an ad.";

// What the interstitial and the rewarded-video adapters do alike: load, show, the callbacks,
// and letting go when destroyed. `A` is the adapter component; it has `isLoaded`, `didClose`,
// `statusLabel`, `ad()`, the static `lines()`, `kKind`, `kPlacementId` and `afterLoadFailed()`.
template <typename A>
class SecondaryAdapter {
  public:
    static void load(A& adapter) {
        label(adapter, adapter.lines().loading);
        // The flag speaks of the ad held: the new one has not loaded yet.
        adapter.isLoaded = false;
        AdNetworks* ads = adapter.runtime().template service<AdNetworks>();
        if (ads == nullptr) {
            Log::warningf("{}: this run has no ad networks; no ad is requested",
                          adapter.lines().name);
            return;
        }
        auto& ad = adapter.ad();
        ad = A::kKind == SecondaryAd::Kind::Interstitial
                 ? ads->secondary().createInterstitial(A::kPlacementId)
                 : ads->secondary().createRewardedVideo(A::kPlacementId);
        ad->bind(adapter.object());
        ad->setCallbacks(callbacks(Handle<A>(&adapter)));
        ad->load();
    }

    static void show(A& adapter) {
        if (adapter.isLoaded && adapter.ad() != nullptr) {
            adapter.ad()->show();
            adapter.isLoaded = false;
            label(adapter, "");
        } else {
            label(adapter, kSecondaryNotLoadedLabel);
        }
    }

    static void destroyed(A& adapter) {
        if (adapter.ad() != nullptr) {
            adapter.ad()->dispose();
        }
        Log::debug(adapter.lines().destroyed);
    }

  private:
    static void label(A& adapter, const std::string& text) {
        if (TextLabel* l = adapter.statusLabel.get()) {
            l->text = text;
        }
    }

    // Each callback reaches the adapter through a handle: the ad may report after it is gone.
    template <typename F>
    static std::function<void()> on(const Handle<A>& self, F step) {
        return [self, step] {
            if (A* adapter = self.get()) {
                step(*adapter);
            }
        };
    }

    static SecondaryAdCallbacks callbacks(const Handle<A>& self) {
        SecondaryAdCallbacks c;
        c.didLoad = on(self, [](A& a) {
            Log::debug(a.lines().loaded);
            a.isLoaded = true;
            a.didClose = false;
            label(a, kSecondaryLoadedLabel);
        });
        c.didFail = [self](const std::string& error) {
            if (A* a = self.get()) {
                Log::debug(std::string(a->lines().failedPrefix) + error);
                label(*a, a->lines().failedLabel);
                a->afterLoadFailed();
            }
        };
        c.willLogImpression = on(self, [](A& a) { Log::debug(a.lines().impression); });
        c.didClick = on(self, [](A& a) { Log::debug(a.lines().clicked); });
        c.didClose = on(self, [](A& a) {
            Log::debug(a.lines().closed);
            a.didClose = true;
            if (a.ad() != nullptr) {
                a.ad()->dispose();
            }
        });
        c.activityDestroyed = on(self, [](A& a) {
            if (!a.didClose) {
                Log::warning(a.lines().destroyedUnclosed);
            }
        });
        if (self->lines().validated != nullptr) {
            c.serverValidationSucceeded = on(self, [](A& a) { Log::debug(a.lines().validated); });
            c.serverValidationFailed = on(self, [](A& a) { Log::debug(a.lines().notValidated); });
        }
        return c;
    }
};

}  // namespace quorvik
