/*
 * Replaces the skybox in the runtime's RenderSettings service with an entry drawn from skyboxes,
 * after 1 second and then every 3.
 */
#include "drop/run/skyboxchangesss.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Random.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Runtime.h"

namespace quorvik {

void skyboxchangesss::describe(ClassInfo& c) {
    c.field("skyboxes", &skyboxchangesss::skyboxes)
        .op("ChangeMySkybox", &skyboxchangesss::ChangeMySkybox);
}

void skyboxchangesss::onStarted() {
    callRepeating("ChangeMySkybox", 1.0f, 3.0f);
}

void skyboxchangesss::ChangeMySkybox() {
    RenderSettings* settings = runtime().service<RenderSettings>();
    // Without the service, or with an empty list, the present skybox stays and the next repeat
    // tries again.
    if (settings == nullptr || skyboxes.empty()) {
        return;
    }
    const int count = static_cast<int>(skyboxes.size());
    settings->skybox = skyboxes[static_cast<std::size_t>(random().range(0, count - 1))];
}

}  // namespace quorvik
