#include "app/AppRuntime.h"

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Viewport.h"
#include "platform/render/Visibility.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Ui.h"
#include "scenes/BuildTable.h"
#include "scenes/ClassCatalog.h"

namespace quorvik {

std::unique_ptr<Runtime> AppRuntime::create(std::unique_ptr<Clock> clock, std::uint64_t seed,
                                            bool /*headless*/) {
    registerClasses();
    auto runtime = std::make_unique<Runtime>(std::move(clock), seed);
    BuildTable::install(runtime->scenes());
    // The screen size comes first: input, the UI and cameras read it. Input is scripted until
    // a window (or a scenario) gives it its own source.
    runtime->addService<Viewport>();
    runtime->addService<Input>(std::make_unique<ScriptedInputSource>());
    runtime->addService<Ui>();
    runtime->addService<Tweens>();
    runtime->addService<Visibility>();
    runtime->addService<RenderSettings>();
    runtime->addService<Audio>();
    return runtime;
}

void AppRuntime::registerClasses() { ClassCatalog::registerAll(); }

}  // namespace quorvik
