/*
 * Switches the object's own Image on while at least one listed page is active and near the centre,
 * and off otherwise.
 */
#include "racer/menu/PageShade.h"

#include <cmath>

#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace quorvik {

void PageShade::describe(ClassInfo& c) {
    c.field("pages", &PageShade::pages).field("upWithin", &PageShade::upWithin);
}

// With the default limit of 470, a page at x = 480 or -500 is away and one at 469 already counts.
// Null and inactive pages are skipped.
bool PageShade::anyPageUp() const {
    for (const auto& page : pages) {
        const SceneObject* o = page.get();
        if (o != nullptr && o->activeInHierarchy() &&
            std::abs(o->transform().localPosition().x) < upWithin) {
            return true;
        }
    }
    return false;
}

void PageShade::show() {
    if (auto* image = object().get<Image>()) {
        image->setEnabled(anyPageUp());
    }
}

}  // namespace quorvik
