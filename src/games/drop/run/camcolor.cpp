#include "drop/run/camcolor.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace quorvik {

void camcolor::describe(ClassInfo& c) {
    c.field("colors", &camcolor::colors).op("ColorChange", &camcolor::ColorChange);
}

void camcolor::onStarted() {
    callRepeating("ColorChange", 1.0f, 10.0f);
}

void camcolor::ColorChange() {
    Camera* camera = Camera::main(world());
    if (camera == nullptr || colors.empty()) {
        return;
    }
    // The last entry is never drawn; with one entry the first always is.
    const int count = static_cast<int>(colors.size());
    camera->backgroundColor = colors[static_cast<std::size_t>(random().range(0, count - 1))];
}

}  // namespace quorvik
