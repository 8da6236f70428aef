/*
 * Registers the fields of a canvas text by name; they are bound directly to the members, so no
 * setter stands between a name and its value.
 */
#include "platform/ui/TextLabel.h"

#include "platform/core/ClassInfo.h"

namespace quorvik {

void TextLabel::describe(ClassInfo& c) {
    c.field("text", &TextLabel::text)
        .field("fontSize", &TextLabel::fontSize)
        .field("alignment", &TextLabel::alignment)
        .field("touchReception", &TextLabel::touchReception)
        .field("color", &TextLabel::color_)
        .field("outlineWidth", &TextLabel::outlineWidth)
        .field("outlineColor", &TextLabel::outlineColor);
}

}  // namespace quorvik
