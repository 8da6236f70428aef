/*
 * Picks the full or empty picture from the number parsed out of a label, and leaves the image
 * alone if label or image is absent.
 */
#include "drop/run/LivesIcon.h"

#include <charconv>

#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace quorvik {

namespace {

// A label that does not read as a number shows no lives.
int countIn(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must parse: "3" gives 3, while "3x", an empty text or a number too large for
    // int gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void LivesIcon::describe(ClassInfo& c) {
    c.field("lives", &LivesIcon::lives)
        .field("fullPicture", &LivesIcon::fullPicture)
        .field("emptyPicture", &LivesIcon::emptyPicture);
}

void LivesIcon::show() {
    const TextLabel* label = lives.get();
    auto* image = object().get<Image>();
    if (label == nullptr || image == nullptr) {
        return;
    }
    image->picture = countIn(label->text) > 0 ? fullPicture : emptyPicture;
}

}  // namespace quorvik
