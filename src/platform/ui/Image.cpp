#include "platform/ui/Image.h"

#include "platform/core/ClassInfo.h"

namespace quorvik {

void Image::describe(ClassInfo& c) {
    c.field("picture", &Image::picture)
        .field("fillMethod", &Image::fillMethod)
        .field("touchReception", &Image::touchReception)
        .field("fillAmount", &Image::fillAmount_)
        .field("color", &Image::color_);
}

void Image::setFillAmount(float amount) {
    // Written so that NaN fails every comparison and lands on 0.
    if (!(amount > 0.0f)) {
        fillAmount_ = 0.0f;
    } else if (amount > 1.0f) {
        fillAmount_ = 1.0f;
    } else {
        fillAmount_ = amount;
    }
}

}  // namespace quorvik
