/*
 * Recolours mylight with an entry drawn from colors, after 1 second and then every 5, through a
 * repeating call that names the operation registered in describe.
 */
#include "drop/run/lightcolor.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Random.h"
#include "platform/render/Light.h"

namespace quorvik {

void lightcolor::describe(ClassInfo& c) {
    c.field("mylight", &lightcolor::mylight)
        .field("colors", &lightcolor::colors)
        .op("Colorchange", &lightcolor::Colorchange);
}

void lightcolor::onStarted() {
    callRepeating("Colorchange", 1.0f, 5.0f);
}

void lightcolor::Colorchange() {
    Light* light = mylight.get();
    // An empty list must stop here, as there is no entry to index.
    if (light == nullptr || colors.empty()) {
        return;
    }
    const int count = static_cast<int>(colors.size());
    light->color = colors[static_cast<std::size_t>(random().range(0, count - 1))];
}

}  // namespace quorvik
