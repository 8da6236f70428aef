#include "app/AppRuntime.h"

#include "platform/runtime/Runtime.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tweens.h"
#include "scenes/BuildTable.h"
#include "scenes/ClassCatalog.h"

namespace quorvik {

std::unique_ptr<Runtime> AppRuntime::create(std::unique_ptr<Clock> clock, std::uint64_t seed,
                                            bool /*headless*/) {
    registerClasses();
    auto runtime = std::make_unique<Runtime>(std::move(clock), seed);
    BuildTable::install(runtime->scenes());
    runtime->addService<Tweens>();
    return runtime;
}

void AppRuntime::registerClasses() {
    ClassCatalog::registerAll();
}

}  // namespace quorvik
