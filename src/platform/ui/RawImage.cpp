#include "platform/ui/RawImage.h"

#include "platform/core/ClassInfo.h"

namespace quorvik {

void RawImage::describe(ClassInfo& c) {
    c.field("picture", &RawImage::picture)
        .field("touchReception", &RawImage::touchReception)
        .field("color", &RawImage::color_);
}

}  // namespace quorvik
