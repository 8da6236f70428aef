#include "hub/orvantamenu.h"

#include "platform/core/ClassInfo.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "shared/scenes/GameScenes.h"
#include "shared/services/BuildSettings.h"
#include "shared/services/StorePages.h"

namespace quorvik {

void orvantamenu::describe(ClassInfo& c) {
    c.op("Home", &orvantamenu::Home).op("Rate", &orvantamenu::Rate).op("More", &orvantamenu::More);
}

void orvantamenu::onFrame() {
    const Input* input = runtime().service<Input>();
    // Held on purpose: the hub is asked for on every frame of the press until it loads.
    if (input != nullptr && input->keyHeld("back")) {
        Home();
    }
}

void orvantamenu::Home() {
    scenes().load(GameScenes::kHub);
}

void orvantamenu::Rate() {
    StorePages::open(runtime(), BuildSettings::kAppStorePage);
}

void orvantamenu::More() {
    StorePages::open(runtime(), BuildSettings::kPublisherPage);
}

}  // namespace quorvik
