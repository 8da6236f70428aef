/*
 * Registers a light's four fields with ClassInfo under the names the strings give.
 */
#include "platform/render/Light.h"

#include "platform/core/ClassInfo.h"

namespace quorvik {

void Light::describe(ClassInfo& c) {
    c.field("kind", &Light::kind)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range);
}

}  // namespace quorvik
