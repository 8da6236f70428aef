#include "platform/ui/RawImage.h"

#include "platform/core/ClassInfo.h"

namespace quorvik {

void RawImage::describe(ClassInfo& c) {
    c.field("picture", &RawImage::picture)
        .field("touchReception", &RawImage::touchReception)
        .field("color", &RawImage::color_)
        // The same picture under the name checks of a raw image's texture use.
        .field("texture", &RawImage::picture);
}

}  // namespace quorvik
