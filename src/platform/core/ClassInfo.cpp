/*
 * Finds described members by name, attaches value rules to the field described last, and turns
 * path texts from scene files into objects and components. The rules are closures stored in the
 * field's FieldInfo, so a field must be described before its rule. Path lookups report a failure
 * through the FieldSource and then return null or false, so callers just pass that on.
 */
#include "platform/core/ClassInfo.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

// The first match wins when a name is described twice. The pointer leads into operations_, so
// describing another operation can invalidate it.
const OperationInfo* ClassInfo::findOperation(std::string_view name) const {
    for (const auto& op : operations_) {
        if (op.name == name) {
            return &op;
        }
    }
    return nullptr;
}

const FieldInfo* ClassInfo::findField(std::string_view name) const {
    for (const auto& f : fields_) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

ClassInfo& ClassInfo::group(std::string heading) {
    group_ = std::move(heading);
    return *this;
}

ClassInfo& ClassInfo::range(float min, float max) {
    if (fields_.empty()) {
        return *this;
    }
    FieldInfo& f = fields_.back();
    f.range = {min, max};
    // A check set earlier by accepting() stays in force; calling accepting() after range()
    // replaces this one, but the clamping of writes remains.
    if (!f.check) {
        f.check = [min, max](const Value& value) -> std::string {
            const int* i = std::get_if<int>(&value);
            const float* x = std::get_if<float>(&value);
            // A value that is no number counts as min, so it passes here.
            const float v = i != nullptr ? static_cast<float>(*i) : x != nullptr ? *x : min;
            if (v >= min && v <= max) {
                return {};
            }
            return fmt::format("takes {} to {}, not {}", min, max, valueToText(value));
        };
    }
    auto write = f.write;
    const std::string name = name_ + "." + f.name;
    // Wraps the previous write instead of replacing it, with copies of all it needs, because f may
    // dangle once fields_ grows.
    f.write = [write, min, max, name](Behaviour* b, int index, const Value& value) {
        Value clamped = value;
        if (const int* i = std::get_if<int>(&value)) {
            // The bounds round inward: with a range of 0.5 to 3.5, 0 becomes 1 and 9 becomes 3. An
            // int therefore needs a whole number within the range, as std::clamp requires ordered
            // bounds.
            clamped =
                std::clamp(*i, static_cast<int>(std::ceil(min)), static_cast<int>(std::floor(max)));
        } else if (const float* x = std::get_if<float>(&value)) {
            clamped = std::clamp(*x, min, max);
        }
        if (clamped != value) {
            Log::warningf("{} takes {} to {}; {} is used instead of {}", name, min, max,
                          valueToText(clamped), valueToText(value));
        }
        return write(b, index, clamped);
    };
    return *this;
}

ClassInfo& ClassInfo::accepting(std::function<std::string(const Value&)> check) {
    if (!fields_.empty()) {
        fields_.back().check = std::move(check);
    }
    return *this;
}

namespace detail {

std::string sourceText(const FieldSource& in) {
    if (auto text = in.text()) {
        return "\"" + *text + "\"";
    }
    if (in.isList()) {
        return "a list";
    }
    return in.isMap() ? "a map" : "nothing";
}

SceneObject* objectAtPath(std::string_view path, const FieldSource& in) {
    SceneObject* found = in.object(path);
    if (found == nullptr) {
        in.fail("names no object at \"" + std::string(path) + "\"");
    }
    return found;
}

Behaviour* componentAtPath(const FieldSource& in, const std::type_info& expected,
                           bool (*fits)(Behaviour&)) {
    auto text = in.text();
    if (!text) {
        return in.fail("expects a path, not " + sourceText(in)), nullptr;
    }
    std::string_view path = *text;
    std::string_view className;
    // Both views point into text, which must outlive them. A trailing colon leaves className
    // empty, as if no class were given.
    if (const std::size_t colon = path.rfind(':'); colon != std::string_view::npos) {
        className = path.substr(colon + 1);
        path = path.substr(0, colon);
    }
    SceneObject* object = objectAtPath(path, in);
    if (object == nullptr) {
        return nullptr;
    }
    const std::string wanted = Registry::demangle(expected.name());
    for (const auto& c : object->components()) {
        // The class name must match exactly, so naming a base class does not find a derived
        // component.
        if (!className.empty() && c->classInfo().name() != className) {
            continue;
        }
        if (fits(*c)) {
            return c.get();
        }
    }
    const std::string which = className.empty() ? wanted : std::string(className);
    in.fail("\"" + std::string(path) + "\" has no " + which +
            (className.empty() || className == wanted ? "" : " that is a " + wanted));
    return nullptr;
}

}  // namespace detail

bool FieldTraits<Handle<SceneObject>>::load(Handle<SceneObject>& v, const FieldSource& in) {
    // Null counts as a successful load, while a failed lookup leaves the old handle untouched.
    if (in.isNull()) {
        v.reset();
        return true;
    }
    auto text = in.text();
    if (!text) {
        return in.fail("expects a path, not " + detail::sourceText(in));
    }
    SceneObject* object = detail::objectAtPath(*text, in);
    if (object == nullptr) {
        return false;
    }
    v = Handle<SceneObject>(object);
    return true;
}

}  // namespace quorvik
