#pragma once

#include <memory>
#include <string>

#include "platform/core/FieldSource.h"
#include "platform/core/Value.h"

namespace quorvik {

// A named sound and how long it lasts. The front end makes its samples from the name; the
// runtime needs only the length, to know when a source has finished playing it.
class AudioClip {
  public:
    // A negative length (or one that is not a number) counts as 0.
    AudioClip(std::string name, float length);
    static std::shared_ptr<AudioClip> make(std::string name, float length);
    // {name, length} as a scene file writes it; nullptr once `in` has been told why not.
    static std::shared_ptr<AudioClip> fromFile(const FieldSource& in);

    const std::string& name() const { return name_; }
    float length() const { return length_; }

  private:
    std::string name_;
    float length_;
};

template <typename T, typename Enable>
struct FieldTraits;

// A clip field reads as the clip's name. A scene file names one of its clips or writes one in
// place as {name, length}.
template <>
struct FieldTraits<std::shared_ptr<AudioClip>, void> {
    static constexpr const char* kName = "clip";
    static Value read(const std::shared_ptr<AudioClip>& v) {
        return v != nullptr ? v->name() : std::string();
    }
    static bool write(std::shared_ptr<AudioClip>&, const Value&) { return false; }
    static bool load(std::shared_ptr<AudioClip>& v, const FieldSource& in);
};

}  // namespace quorvik
