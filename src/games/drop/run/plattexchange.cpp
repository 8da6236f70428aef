/*
 * Recolours the material of rend from mycolors, after 1 second and then every 3, by a repeating
 * named call.
 */
#include "drop/run/plattexchange.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace quorvik {

void plattexchange::describe(ClassInfo& c) {
    c.field("rend", &plattexchange::rend)
        .field("mycolors", &plattexchange::mycolors)
        .op("Colorchange", &plattexchange::Colorchange);
}

void plattexchange::onStarted() {
    callRepeating("Colorchange", 1.0f, 3.0f);
}

void plattexchange::Colorchange() {
    MeshRenderer* renderer = rend.get();
    if (renderer == nullptr || mycolors.empty()) {
        return;
    }
    // As in camcolor, the draw excludes its upper bound: five colours give index 0 to 3, one
    // colour gives index 0.
    const int count = static_cast<int>(mycolors.size());
    renderer->material().setColor(mycolors[static_cast<std::size_t>(random().range(0, count - 1))]);
}

}  // namespace quorvik
