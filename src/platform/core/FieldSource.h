#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"

namespace quorvik {

class SceneObject;

// One value of a scene file as a described field reads it: a plain value, a list, a map of
// named values, or a name that the scene being built resolves (an object path, a material).
// A field that cannot take it says why through fail(), which names the place in the file.
class FieldSource {
  public:
    virtual ~FieldSource() = default;

    // A scalar as a bool, int, float or text (a quoted scalar is always text); a list of two
    // or three numbers as a Vec3 (z = 0 for two); nothing for other lists, maps and nulls.
    virtual Value value() const = 0;
    // A scalar exactly as written, whatever it looks like; nothing for lists and maps.
    virtual std::optional<std::string> text() const = 0;
    virtual bool isNull() const = 0;
    virtual bool isList() const = 0;
    virtual bool isMap() const = 0;
    // The items of a list.
    virtual std::size_t size() const = 0;
    virtual std::unique_ptr<FieldSource> item(std::size_t index) const = 0;
    // Calls `visit(context, index, item)` for each item of a list, in order, until one returns
    // false; false then. Cheaper than item() for long lists.
    virtual bool eachItem(bool (*visit)(void* context, std::size_t index, const FieldSource& item),
                          void* context) const = 0;
    // The members of a map, in the order written; member() is nullptr for a missing key.
    virtual std::vector<std::string> keys() const = 0;
    virtual std::unique_ptr<FieldSource> member(std::string_view key) const = 0;

    // The object at `path` in the scene or template being built, or nullptr.
    virtual SceneObject* object(std::string_view path) const = 0;
    // A named asset of the scene being built ("material", "clip"), or nullptr.
    virtual std::shared_ptr<void> asset(std::string_view kind, std::string_view name) const = 0;
    // Whether a template of that name can be placed or copied.
    virtual bool hasTemplate(std::string_view name) const = 0;
    // Records why the value is refused, at its place in the file; always false, so that a
    // field can `return source.fail(...)`.
    virtual bool fail(const std::string& message) const = 0;
};

// Why `key` is refused when it is none of `allowed`; empty when it is one of them.
inline std::string unknownKey(std::string_view key,
                              std::initializer_list<std::string_view> allowed) {
    for (std::string_view a : allowed) {
        if (key == a) {
            return {};
        }
    }
    std::string list;
    for (std::string_view a : allowed) {
        list += (list.empty() ? "" : ", ") + std::string(a);
    }
    return "unknown key \"" + std::string(key) + "\" (expected " + list + ")";
}

// For a map value: true when every key is one of `allowed`; otherwise the first other key is
// refused.
inline bool onlyKeys(const FieldSource& in, std::initializer_list<std::string_view> allowed) {
    for (const std::string& key : in.keys()) {
        if (std::string why = unknownKey(key, allowed); !why.empty()) {
            return in.member(key)->fail(why);
        }
    }
    return true;
}

// A field holding a shared asset of `kind`: a name of the file's assets, a value written in
// place (made by `fromFile`, and the field's own), or null for none.
template <typename T, typename Make>
bool loadAsset(std::shared_ptr<T>& v, const FieldSource& in, std::string_view kind, Make fromFile) {
    if (in.isNull()) {
        v = nullptr;
        return true;
    }
    if (auto name = in.text()) {
        auto found = std::static_pointer_cast<T>(in.asset(kind, *name));
        if (found == nullptr) {
            return in.fail("names no " + std::string(kind) + " \"" + *name + "\"");
        }
        v = std::move(found);
        return true;
    }
    v = fromFile(in);
    return v != nullptr;
}

}  // namespace quorvik
