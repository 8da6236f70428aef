/*
 * Lists a world text's fields by name; the private colour is bound to its member directly, not
 * through setColor.
 */
#include "platform/ui/Text3D.h"

#include "platform/core/ClassInfo.h"

namespace quorvik {

void Text3D::describe(ClassInfo& c) {
    c.field("text", &Text3D::text)
        .field("lineHeight", &Text3D::lineHeight)
        .field("alignment", &Text3D::alignment)
        .field("color", &Text3D::color_)
        .field("outlineWidth", &Text3D::outlineWidth)
        .field("outlineColor", &Text3D::outlineColor);
}

}  // namespace quorvik
