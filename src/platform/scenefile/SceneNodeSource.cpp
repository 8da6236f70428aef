/*
 * Presents a SceneNode as a FieldSource, through which fields read typed values, list items and
 * map members. Child sources share the context and builder of the source they came from and point
 * back to it. That chain lets fail() name the full way to a bad value, while the builder resolves
 * object paths and records the failure. A parent must therefore outlive its children.
 */
#include "platform/scenefile/SceneNodeSource.h"

#include <spdlog/fmt/fmt.h>

#include <charconv>

#include "platform/core/NumberText.h"
#include "platform/scenefile/SceneFileBuilder.h"
#include "platform/scenefile/SceneFileContext.h"

namespace quorvik {

namespace {

// The whole text must be used up, so "12abc" is no number. One too large for an int fails here as
// well, and scalarValue() then tries it as a float.
bool parseWhole(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

bool parseWhole(const std::string& text, float& out) {
    return parseNumber(text, out);
}

}  // namespace

SceneNodeSource::SceneNodeSource(const SceneNode& node, const SceneFileContext& context,
                                 SceneFileBuilder& builder, std::string_view owner,
                                 std::string_view member, const SceneNode& fallback)
    : node_(node),
      context_(context),
      builder_(builder),
      owner_(owner),
      key_(member),
      fallback_(node.placeOr(fallback)) {}

// A node without a place, as generators make, takes over the parent's, so a failure points at the
// nearest enclosing value that has one.
SceneNodeSource::SceneNodeSource(const SceneNode& node, const SceneNodeSource& parent,
                                 std::string_view key, std::size_t index)
    : node_(node),
      context_(parent.context_),
      builder_(parent.builder_),
      parent_(&parent),
      key_(key),
      index_(index),
      fallback_(node.placeOr(parent.fallback_)) {}

// Builds the name from the outermost source inwards: owner "Light" with member "points", then item
// 2, then key "x" give "Light.points[2].x". If the outermost source lacks an owner or a member,
// the other stands alone without a dot.
std::string SceneNodeSource::subject() const {
    std::string out = parent_ != nullptr ? parent_->subject() : std::string(owner_);
    if (parent_ == nullptr && (owner_.empty() || key_.empty())) {
        out += key_;
        return out;
    }
    if (key_.empty()) {
        out += fmt::format("[{}]", index_);
    } else {
        out += '.';
        out += key_;
    }
    return out;
}

// The order decides the type: quotes force text, and int is tried before float, so 3 is an int
// while 3.5 stops the int parse at its dot and goes on to the float one. What fits nothing stays
// text.
Value SceneNodeSource::scalarValue(const SceneNode& node) {
    if (!node.isScalar()) {
        return std::monostate{};
    }
    const std::string& text = node.text;
    if (node.quoted) {
        return text;
    }
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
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

// A list of two or three numbers becomes a vector, with z left at 0 for two: [1, 2] gives (1, 2,
// 0). One item that is not a number, even a quoted "1", makes the whole value empty.
Value SceneNodeSource::value() const {
    if (node_.isScalar()) {
        return scalarValue(node_);
    }
    if (!node_.isList() || (node_.items.size() != 2 && node_.items.size() != 3)) {
        return std::monostate{};
    }
    float xyz[3] = {0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < node_.items.size(); ++i) {
        const Value v = scalarValue(node_.items[i]);
        if (const float* f = std::get_if<float>(&v)) {
            xyz[i] = *f;
        } else if (const int* n = std::get_if<int>(&v)) {
            xyz[i] = static_cast<float>(*n);
        } else {
            return std::monostate{};
        }
    }
    return Vec3{xyz[0], xyz[1], xyz[2]};
}

std::optional<std::string> SceneNodeSource::text() const {
    if (!node_.isScalar()) {
        return std::nullopt;
    }
    return node_.text;
}

// `index` is not checked, so it must be below the number of items.
std::unique_ptr<FieldSource> SceneNodeSource::item(std::size_t index) const {
    return std::unique_ptr<FieldSource>(new SceneNodeSource(node_.items[index], *this, {}, index));
}

bool SceneNodeSource::eachItem(bool (*visit)(void*, std::size_t, const FieldSource&),
                               void* context) const {
    for (std::size_t i = 0; i < size(); ++i) {
        // This item lives only for the one visit, so a visitor must not keep its address.
        const SceneNodeSource item(node_.items[i], *this, {}, i);
        if (!visit(context, i, item)) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> SceneNodeSource::keys() const {
    std::vector<std::string> out;
    for (const SceneNode& key : node_.keys) {
        out.push_back(key.text);
    }
    return out;
}

// Null means the key is absent, which includes a node that is not a map; a key written with a null
// value still gives a source.
std::unique_ptr<FieldSource> SceneNodeSource::member(std::string_view key) const {
    for (std::size_t i = 0; i < node_.keys.size(); ++i) {
        if (node_.keys[i].text == key) {
            return std::unique_ptr<FieldSource>(
                new SceneNodeSource(node_.items[i], *this, node_.keys[i].text, i));
        }
    }
    return nullptr;
}

SceneObject* SceneNodeSource::object(std::string_view path) const {
    return builder_.objectAt(context_, path);
}

std::shared_ptr<void> SceneNodeSource::asset(std::string_view kind, std::string_view name) const {
    return context_.assets != nullptr ? context_.assets->find(kind, name) : nullptr;
}

bool SceneNodeSource::hasTemplate(std::string_view name) const {
    return builder_.hasTemplate(name);
}

// The place reported is the node's own or the one inherited from its parents, and the message
// starts with the full subject.
bool SceneNodeSource::fail(const std::string& message) const {
    return builder_.fail(context_, fallback_, subject() + ": " + message);
}

}  // namespace quorvik
