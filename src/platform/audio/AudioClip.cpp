/*
 * Makes clips from a name and a length, given directly or read from a scene file's map. fromFile()
 * checks the shape, the keys, the name and then the length, and gives up at the first that fails.
 */
#include "platform/audio/AudioClip.h"

namespace quorvik {

AudioClip::AudioClip(std::string name, float length)
    : name_(std::move(name)), length_(length > 0.0f ? length : 0.0f) {}

std::shared_ptr<AudioClip> AudioClip::make(std::string name, float length) {
    return std::make_shared<AudioClip>(std::move(name), length);
}

std::shared_ptr<AudioClip> AudioClip::fromFile(const FieldSource& in) {
    if (!in.isMap()) {
        return in.fail("expects a clip name or {name, length}"), nullptr;
    }
    if (!onlyKeys(in, {"name", "length"})) {
        return nullptr;
    }
    auto name = in.member("name");
    auto length = in.member("length");
    if (name == nullptr || !name->text()) {
        return in.fail("a clip needs a name"), nullptr;
    }
    Value seconds;
    // The length entry takes the blame when it is present but unusable; when it is absent, the
    // whole map does.
    if (length == nullptr || !coerceArg(ArgKind::Float, length->value(), seconds)) {
        return (length ? *length : in).fail("a clip needs its length in seconds"), nullptr;
    }
    // std::get relies on the Float coercion above having left a float in `seconds`.
    return make(*name->text(), std::get<float>(seconds));
}

bool FieldTraits<std::shared_ptr<AudioClip>, void>::load(std::shared_ptr<AudioClip>& v,
                                                         const FieldSource& in) {
    return loadAsset(v, in, "clip", &AudioClip::fromFile);
}
}  // namespace quorvik
