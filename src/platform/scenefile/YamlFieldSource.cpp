/*
 * Presents a yaml-cpp node to field-setting code as a FieldSource, with the same rules for values
 * as SceneNodeSource but reading the YAML tree directly. Each source holds its own node handle and
 * full subject text, which item() and member() extend for the child, so a child can outlive its
 * parent. Only the context and the builder are borrowed and must stay alive.
 */
#include "platform/scenefile/YamlFieldSource.h"

#include <charconv>

#include "platform/scenefile/SceneFileBuilder.h"
#include "platform/scenefile/SceneFileContext.h"

namespace quorvik {

namespace {

// from_chars ignores the locale and skips no blanks, so " 5" and "+5" fail. Read as an int, "1.5"
// stops at the dot and fails as well.
template <typename T>
bool parseWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

bool isQuoted(const YAML::Node& node) {
    // yaml-cpp tags a quoted scalar "!" and a plain one "?".
    return node.Tag() == "!";
}

}  // namespace

YamlFieldSource::YamlFieldSource(YAML::Node node, const SceneFileContext& context,
                                 SceneFileBuilder& builder, std::string subject,
                                 YAML::Mark fallback)
    : node_(std::move(node)),
      context_(context),
      builder_(builder),
      subject_(std::move(subject)),
      fallback_(fallback) {}

Value YamlFieldSource::scalarValue(const YAML::Node& node) {
    if (!node.IsScalar()) {
        return std::monostate{};
    }
    const std::string& text = node.Scalar();
    // Must come before the conversions, or a quoted "true" or "12" would lose its text.
    if (isQuoted(node)) {
        return text;
    }
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
    // The order decides the type: 007 becomes the int 7, 0.5 fails as an int and becomes a float,
    // and 0x10 fails both and stays text.
    int i = 0;
    if (parseWhole(text, i)) {
        return i;
    }
    float f = 0.0f;
    if (parseWhole(text, f)) {
        return f;
    }
    return text;
}

// A null mark means that yaml-cpp knows no position for the node.
YAML::Mark YamlFieldSource::placeOf(const YAML::Node& node, const YAML::Mark& fallback) {
    const YAML::Mark mark = node.Mark();
    return mark.is_null() ? fallback : mark;
}

Value YamlFieldSource::value() const {
    if (node_.IsScalar()) {
        return scalarValue(node_);
    }
    if (!node_.IsSequence() || (node_.size() != 2 && node_.size() != 3)) {
        return std::monostate{};
    }
    // [4, 5.5] becomes (4, 5.5, 0): ints are widened to float and a missing third part stays 0.
    float xyz[3] = {0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < node_.size(); ++i) {
        const Value v = scalarValue(node_[i]);
        if (const float* f = std::get_if<float>(&v)) {
            xyz[i] = *f;
        } else if (const int* n = std::get_if<int>(&v)) {
            xyz[i] = static_cast<float>(*n);
        } else {
            // A single part that is not a number rejects the whole list; no partly filled vector
            // is returned.
            return std::monostate{};
        }
    }
    return Vec3{xyz[0], xyz[1], xyz[2]};
}

std::optional<std::string> YamlFieldSource::text() const {
    if (!node_.IsScalar()) {
        return std::nullopt;
    }
    return node_.Scalar();
}

bool YamlFieldSource::isNull() const {
    // IsDefined() has to come first, because IsNull() throws on an invalid node.
    return !node_.IsDefined() || node_.IsNull();
}

// Item 1 of "Camera.offset" gets the subject "Camera.offset[1]". The child falls back to this
// node's place, or to this source's own fallback when the node has none.
std::unique_ptr<FieldSource> YamlFieldSource::item(std::size_t index) const {
    return std::make_unique<YamlFieldSource>(node_[index], context_, builder_,
                                             subject_ + "[" + std::to_string(index) + "]",
                                             placeOf(node_, fallback_));
}

std::vector<std::string> YamlFieldSource::keys() const {
    std::vector<std::string> out;
    if (node_.IsMap()) {
        for (const auto& entry : node_) {
            out.push_back(entry.first.Scalar());
        }
    }
    return out;
}

// nullptr means the key is absent; a key written with no value still gives a source, whose
// isNull() is true. The first matching entry wins.
std::unique_ptr<FieldSource> YamlFieldSource::member(std::string_view key) const {
    if (!node_.IsMap()) {
        return nullptr;
    }
    for (const auto& entry : node_) {
        if (entry.first.Scalar() == key) {
            return std::make_unique<YamlFieldSource>(entry.second, context_, builder_,
                                                     subject_ + "." + std::string(key),
                                                     placeOf(node_, fallback_));
        }
    }
    return nullptr;
}

SceneObject* YamlFieldSource::object(std::string_view path) const {
    return builder_.objectAt(context_, path);
}

std::shared_ptr<void> YamlFieldSource::asset(std::string_view kind, std::string_view name) const {
    // A context without assets finds nothing, just as an unknown name may.
    return context_.assets != nullptr ? context_.assets->find(kind, name) : nullptr;
}

bool YamlFieldSource::hasTemplate(std::string_view name) const {
    return builder_.hasTemplate(name);
}

bool YamlFieldSource::fail(const std::string& message) const {
    // Reports at the node's own mark if it has one, otherwise at the place handed down by the
    // parent.
    return builder_.fail(context_, placeOf(node_, fallback_), subject_ + ": " + message);
}

}  // namespace quorvik
