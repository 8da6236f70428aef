#include "app/AppRuntime.h"

#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdSandbox.h"
#include "platform/audio/Audio.h"
#include "platform/bridge/PhoneBridge.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/push/PushMessaging.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Visibility.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Ui.h"
#include "scenes/BuildTable.h"
#include "scenes/ClassCatalog.h"

namespace quorvik {

std::unique_ptr<Runtime> AppRuntime::create(std::unique_ptr<Clock> clock, std::uint64_t seed,
                                            const Settings& settings) {
    registerClasses();
    auto runtime = std::make_unique<Runtime>(std::move(clock), seed);
    BuildTable::install(runtime->scenes());
    // Device events (the screen's new size among them), ads and push arrive at the frame
    // boundary, before anything else: input, the UI and cameras read the screen. Input is
    // scripted until a window (or a scenario) gives it its own source.
    runtime->addService<Device>(*runtime, settings.dataFolder);
    runtime->addService<PhoneBridge>();
    runtime->addService<PushMessaging>();
    runtime->addService<AdNetworks>(std::make_unique<AdSandbox>(settings.ads));
    auto& physics = runtime->addService<PhysicsWorld>();
    runtime->addService<Input>(std::make_unique<ScriptedInputSource>()).setPicker(&physics);
    runtime->addService<Ui>();
    runtime->addService<Tweens>();
    runtime->addService<Visibility>();
    runtime->addService<RenderSettings>();
    runtime->addService<Audio>();
    // Each game's session starts afresh when the player moves to another game, and ends with
    // the runtime.
    runtime->addService<SessionKeeper>(ClassCatalog::sessions());
    return runtime;
}

void AppRuntime::registerClasses() {
    ClassCatalog::registerAll();
}

}  // namespace quorvik
