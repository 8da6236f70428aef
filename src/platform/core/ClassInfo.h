#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/FieldSource.h"
#include "platform/core/Handle.h"
#include "platform/core/Value.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/schedule/Routine.h"

namespace quorvik {

// How a described field of type T reads and writes as a Value. Specialise it for a new field
// type (a colour, an enum) next to that type.
template <typename T, typename Enable = void>
struct FieldTraits;

template <>
struct FieldTraits<int> {
    static constexpr const char* kName = "int";
    static Value read(const int& v) { return v; }
    static bool write(int& v, const Value& in) {
        Value out;
        if (!coerceArg(ArgKind::Int, in, out)) {
            return false;
        }
        v = std::get<int>(out);
        return true;
    }
};

// Counts that cannot be negative: a negative value is refused.
template <>
struct FieldTraits<std::uint32_t> {
    static constexpr const char* kName = "uint";
    static Value read(const std::uint32_t& v) { return static_cast<int>(v); }
    static bool write(std::uint32_t& v, const Value& in) {
        Value out;
        if (!coerceArg(ArgKind::Int, in, out) || std::get<int>(out) < 0) {
            return false;
        }
        v = static_cast<std::uint32_t>(std::get<int>(out));
        return true;
    }
};

template <>
struct FieldTraits<float> {
    static constexpr const char* kName = "float";
    static Value read(const float& v) { return v; }
    static bool write(float& v, const Value& in) {
        Value out;
        if (!coerceArg(ArgKind::Float, in, out)) {
            return false;
        }
        v = std::get<float>(out);
        return true;
    }
};

template <>
struct FieldTraits<bool> {
    static constexpr const char* kName = "bool";
    static Value read(const bool& v) { return v; }
    static bool write(bool& v, const Value& in) {
        Value out;
        if (!coerceArg(ArgKind::Bool, in, out)) {
            return false;
        }
        v = std::get<bool>(out);
        return true;
    }
};

template <>
struct FieldTraits<std::string> {
    static constexpr const char* kName = "string";
    static Value read(const std::string& v) { return v; }
    static bool write(std::string& v, const Value& in) {
        if (const auto* s = std::get_if<std::string>(&in)) {
            v = *s;
            return true;
        }
        return false;
    }
    // A file's plain 0 or true is still a text here: a label reads "0" until the score comes.
    static bool load(std::string& v, const FieldSource& in) {
        auto text = in.text();
        if (!text) {
            return in.fail("expects a text");
        }
        v = std::move(*text);
        return true;
    }
};

template <>
struct FieldTraits<Vec3> {
    static constexpr const char* kName = "vec3";
    static Value read(const Vec3& v) { return v; }
    static bool write(Vec3& v, const Value& in) {
        if (const auto* p = std::get_if<Vec3>(&in)) {
            v = *p;
            return true;
        }
        return false;
    }
};

// The names of an enum's values in order, for scene files (`alignment: Left`): specialise it
// next to the enum with `static constexpr std::array<std::string_view, N> kNames`.
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = requires {
    EnumNames<E>::kNames;
};

template <typename E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr const char* kName = "int";
    static Value read(const E& v) { return static_cast<int>(v); }
    static bool write(E& v, const Value& in) {
        if (const int* i = std::get_if<int>(&in)) {
            v = static_cast<E>(*i);
            return true;
        }
        return false;
    }
    // A file writes the value's number, or its name where the enum has names.
    static bool load(E& v, const FieldSource& in) {
        if (write(v, in.value())) {
            return true;
        }
        auto text = in.text();
        std::string names;
        if constexpr (NamedEnum<E>) {
            for (std::size_t i = 0; i < EnumNames<E>::kNames.size(); ++i) {
                if (text && *text == EnumNames<E>::kNames[i]) {
                    v = static_cast<E>(i);
                    return true;
                }
                names += (i == 0 ? " or one of " : ", ") + std::string(EnumNames<E>::kNames[i]);
            }
        }
        return in.fail("expects a number" + names + ", not " +
                       (text ? "\"" + *text + "\"" : std::string("that")));
    }
};

// A reference to an object reads as that object; a reference to a component reads as the
// component's object. A scene file writes one as a path within the scene ("Canvas/Score"),
// and a component one optionally with the class after a colon ("Canvas/Score:TextLabel");
// null leaves it empty.
struct OperationInfo;

namespace detail {
// The object a path text names; nullptr after reporting why (or for null).
SceneObject* objectAtPath(std::string_view path, const FieldSource& in);
// The component that a path text names: after ":Class" that class's component on the object,
// otherwise its first component that `fits`; nullptr after reporting why.
Behaviour* componentAtPath(const FieldSource& in, const std::type_info& expected,
                           bool (*fits)(Behaviour&));
// The operation `operation` of `object`'s component of class `component` (of its first component
// that has it when `component` is empty), or nullptr after telling `in` why.
const OperationInfo* operationOn(SceneObject& object, const std::string& component,
                                 const std::string& operation, const FieldSource& in);
}  // namespace detail

template <>
struct FieldTraits<Handle<SceneObject>> {
    static constexpr const char* kName = "object";
    static Value read(const Handle<SceneObject>& v) { return v.get(); }
    static bool write(Handle<SceneObject>&, const Value&) { return false; }
    static bool load(Handle<SceneObject>& v, const FieldSource& in);
};

template <typename C>
struct FieldTraits<Handle<C>, std::enable_if_t<std::is_base_of_v<Behaviour, C>>> {
    static constexpr const char* kName = "component";
    static Value read(const Handle<C>& v) {
        C* c = v.get();
        return c != nullptr ? &c->object() : static_cast<SceneObject*>(nullptr);
    }
    static bool write(Handle<C>&, const Value&) { return false; }
    static Behaviour* component(const Handle<C>& v) { return v.get(); }
    static bool load(Handle<C>& v, const FieldSource& in) {
        if (in.isNull()) {
            v.reset();
            return true;
        }
        Behaviour* found = detail::componentAtPath(
            in, typeid(C), [](Behaviour& b) { return dynamic_cast<C*>(&b) != nullptr; });
        if (found == nullptr) {
            return false;
        }
        v = Handle<C>(dynamic_cast<C*>(found));
        return true;
    }
};

template <>
struct FieldTraits<TemplateRef> {
    static constexpr const char* kName = "template";
    static Value read(const TemplateRef& v) { return v.name; }
    static bool write(TemplateRef& v, const Value& in) {
        if (const auto* s = std::get_if<std::string>(&in)) {
            v.name = *s;
            return true;
        }
        return false;
    }
    static bool load(TemplateRef& v, const FieldSource& in) {
        auto text = in.text();
        if (!text) {
            return in.fail("expects a template name");
        }
        if (!in.hasTemplate(*text)) {
            return in.fail("names no template \"" + *text + "\"");
        }
        v.name = std::move(*text);
        return true;
    }
};

// One public field of a class, for the scenario runner and for debugging.
struct FieldInfo {
    std::string name;
    std::string type;
    bool isArray = false;
    bool isStatic = false;
    // The heading it is listed under, and the values it accepts (numbers outside are clamped
    // to them when written by name), as the class declares them.
    std::string group;
    std::optional<std::pair<float, float>> range;
    // `instance` is the component (nullptr for a class-wide field); `index` is used by arrays.
    std::function<Value(Behaviour* instance, int index)> read;
    std::function<bool(Behaviour* instance, int index, const Value& value)> write;
    std::function<int(Behaviour* instance)> size;
    // For references to components: the component itself (read gives its object).
    std::function<Behaviour*(Behaviour* instance, int index)> component;
    // Sets the whole field from a scene file (an array from a list); false once `source` has
    // been told why not.
    std::function<bool(Behaviour* instance, const FieldSource& source)> load;
    // Why a value read back after a load is refused (empty when it is fine), for fields with
    // rules of their own, such as a mesh name the catalogue must know.
    std::function<std::string(const Value& value)> check;
};

// One operation callable by name: from a delayed or repeating call, a button binding, a tween
// completion or a message.
struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Behaviour& instance, const Value& arg)> call;
    // For operations that answer a value (empty otherwise): the type name and the call that
    // gives the answer. `call` runs the same operation and drops the answer.
    std::string returns;
    std::function<Value(Behaviour& instance, const Value& arg)> evaluate;
};

// What a class declares about itself, filled by its static describe(ClassInfo&).
class ClassInfo {
  public:
    explicit ClassInfo(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // Lower runs first within each step; equal orders run in creation order.
    int executionOrder() const { return executionOrder_; }
    ClassInfo& setExecutionOrder(int order) {
        executionOrder_ = order;
        return *this;
    }

    // Which repeated steps (StepOverride bits) the class overrides; the registry sets it for
    // every component class. Unknown classes take part in every step.
    unsigned stepOverrides() const { return stepOverrides_; }
    bool overrides(unsigned step) const { return (stepOverrides_ & step) != 0; }
    void setStepOverrides(unsigned steps) { stepOverrides_ = steps; }

    template <typename C, typename M>
    ClassInfo& field(std::string name, M C::*member);
    // A field whose writes by name go through its setter, for components that keep a copy of
    // it elsewhere (a collider's shape in the physics world) and must hear of a change.
    template <typename C, typename M, typename S>
    ClassInfo& field(std::string name, M C::*member, void (C::*setter)(S));
    // A field held by a part of the component (a plain object it is composed of, such as one
    // page of a menu): `part` is the component's member, `member` the field within it. Scene
    // files and calls by name see it as the component's own.
    template <typename C, typename P, typename M>
    requires(!std::is_function_v<M>) ClassInfo& field(std::string name, P C::*part, M P::*member);
    template <typename M>
    requires(!std::is_function_v<M>) ClassInfo& staticField(std::string name, M* variable);
    // A class-wide value that lives elsewhere and may move (a game's session): `locate` answers
    // where it is now, at each read or write by name.
    template <typename M>
    ClassInfo& staticField(std::string name, M& (*locate)());
    // Gives the field described last a rule that scene files must keep (FieldInfo::check).
    ClassInfo& accepting(std::function<std::string(const Value&)> check);
    // Fields described from here on are listed under `heading` (empty: none).
    ClassInfo& group(std::string heading);
    // The last field described accepts numbers from `min` to `max` only: scene files that go
    // beyond are refused (as with accepting()), and writes by name are clamped with a warning.
    ClassInfo& range(float min, float max);
    template <typename C, typename... A>
    ClassInfo& op(std::string name, void (C::*method)(A...));
    template <typename C, typename... A>
    ClassInfo& op(std::string name, Routine (C::*method)(A...));
    // Operations that answer a bool, int, float or text.
    template <typename R, typename C, typename... A>
    requires(!std::is_void_v<R> && !std::is_same_v<R, Routine>) ClassInfo& op(std::string name,
                                                                              R (C::*method)(A...)
                                                                                  const);
    template <typename R, typename C, typename... A>
    requires(!std::is_void_v<R> && !std::is_same_v<R, Routine>) ClassInfo& op(std::string name,
                                                                              R (C::*method)(A...));

    // Adds a component of this class to `object` (tools and test fixtures); nullptr for a class
    // that is not a component.
    Behaviour* addTo(SceneObject& object) const { return maker_ ? maker_(object) : nullptr; }
    void setMaker(std::function<Behaviour*(SceneObject&)> maker) { maker_ = std::move(maker); }
    bool canMake() const { return static_cast<bool>(maker_); }

    const OperationInfo* findOperation(std::string_view name) const;
    const FieldInfo* findField(std::string_view name) const;
    const std::vector<OperationInfo>& operations() const { return operations_; }
    const std::vector<FieldInfo>& fields() const { return fields_; }

  private:
    template <typename A>
    static constexpr ArgKind argKindOf();
    template <typename A>
    static auto argFrom(const Value& value);
    // `invoke(component, args...)` gives the answer of type R.
    template <typename R, typename... A, typename F>
    ClassInfo& answeringOp(std::string name, F invoke);

    std::string name_;
    std::string group_;
    int executionOrder_ = 0;
    unsigned stepOverrides_ = ~0u;
    std::function<Behaviour*(SceneObject&)> maker_;
    std::vector<OperationInfo> operations_;
    std::vector<FieldInfo> fields_;
};

// --- templates ---------------------------------------------------------------------------

namespace detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};

template <typename E>
concept ComponentReference = requires(const E& e) {
    FieldTraits<E>::component(e);
};

template <typename T>
concept LoadsFromSource = requires(T& v, const FieldSource& s) {
    FieldTraits<T>::load(v, s);
};

// What a file wrote, for the message that refuses it.
std::string sourceText(const FieldSource& in);

template <typename T>
bool loadValue(T& v, const FieldSource& in) {
    if constexpr (LoadsFromSource<T>) {
        return FieldTraits<T>::load(v, in);
    } else {
        if (FieldTraits<T>::write(v, in.value())) {
            return true;
        }
        return in.fail(std::string("expects ") + FieldTraits<T>::kName + ", not " + sourceText(in));
    }
}

template <typename M>
void describeStorage(FieldInfo& info, std::function<M*(Behaviour*)> locate) {
    if constexpr (IsVector<M>::value) {
        using E = typename IsVector<M>::Element;
        if constexpr (ComponentReference<E>) {
            info.component = [locate](Behaviour* b, int index) -> Behaviour* {
                M* v = locate(b);
                if (index < 0 || index >= static_cast<int>(v->size())) {
                    return nullptr;
                }
                return FieldTraits<E>::component((*v)[static_cast<std::size_t>(index)]);
            };
        }
        info.type = std::string(FieldTraits<E>::kName) + "[]";
        info.isArray = true;
        info.size = [locate](Behaviour* b) { return static_cast<int>(locate(b)->size()); };
        info.read = [locate](Behaviour* b, int index) -> Value {
            M* v = locate(b);
            if (index < 0 || index >= static_cast<int>(v->size())) {
                return std::monostate{};
            }
            return FieldTraits<E>::read((*v)[static_cast<std::size_t>(index)]);
        };
        info.write = [locate](Behaviour* b, int index, const Value& value) {
            M* v = locate(b);
            if (index < 0 || index >= static_cast<int>(v->size())) {
                return false;
            }
            return FieldTraits<E>::write((*v)[static_cast<std::size_t>(index)], value);
        };
        info.load = [locate](Behaviour* b, const FieldSource& in) {
            if (!in.isList()) {
                return in.fail("expects a list, not " + sourceText(in));
            }
            M items(in.size());
            const bool ok = in.eachItem(
                [](void* out, std::size_t i, const FieldSource& item) {
                    return loadValue((*static_cast<M*>(out))[i], item);
                },
                &items);
            if (ok) {
                *locate(b) = std::move(items);
            }
            return ok;
        };
    } else {
        if constexpr (ComponentReference<M>) {
            info.component = [locate](Behaviour* b, int) {
                return FieldTraits<M>::component(*locate(b));
            };
        }
        info.type = FieldTraits<M>::kName;
        info.size = [](Behaviour*) { return -1; };
        info.read = [locate](Behaviour* b, int) { return FieldTraits<M>::read(*locate(b)); };
        info.write = [locate](Behaviour* b, int, const Value& value) {
            return FieldTraits<M>::write(*locate(b), value);
        };
        info.load = [locate](Behaviour* b, const FieldSource& in) {
            return loadValue(*locate(b), in);
        };
    }
}

}  // namespace detail

template <typename C, typename M>
ClassInfo& ClassInfo::field(std::string name, M C::*member) {
    FieldInfo info;
    info.name = std::move(name);
    info.group = group_;
    detail::describeStorage<M>(info,
                               [member](Behaviour* b) { return &(static_cast<C*>(b)->*member); });
    fields_.push_back(std::move(info));
    return *this;
}

template <typename C, typename M, typename S>
ClassInfo& ClassInfo::field(std::string name, M C::*member, void (C::*setter)(S)) {
    field(std::move(name), member);
    FieldInfo& info = fields_.back();
    // The value is converted as for a plain field (an array writes one entry), then handed to
    // the setter with the member as it was, so that the setter sees the change.
    info.write = [plain = std::move(info.write), member, setter](Behaviour* b, int index,
                                                                 const Value& value) {
        C& component = *static_cast<C*>(b);
        M before = component.*member;
        if (!plain(b, index, value)) {
            return false;
        }
        M after = std::move(component.*member);
        component.*member = std::move(before);
        (component.*setter)(std::move(after));
        return true;
    };
    return *this;
}

template <typename C, typename P, typename M>
requires(!std::is_function_v<M>) ClassInfo& ClassInfo::field(std::string name, P C::*part,
                                                             M P::*member) {
    FieldInfo info;
    info.name = std::move(name);
    info.group = group_;
    detail::describeStorage<M>(
        info, [part, member](Behaviour* b) { return &((static_cast<C*>(b)->*part).*member); });
    fields_.push_back(std::move(info));
    return *this;
}

template <typename M>
requires(!std::is_function_v<M>) ClassInfo& ClassInfo::staticField(std::string name, M* variable) {
    FieldInfo info;
    info.name = std::move(name);
    info.isStatic = true;
    info.group = group_;
    detail::describeStorage<M>(info, [variable](Behaviour*) { return variable; });
    fields_.push_back(std::move(info));
    return *this;
}

template <typename M>
ClassInfo& ClassInfo::staticField(std::string name, M& (*locate)()) {
    FieldInfo info;
    info.name = std::move(name);
    info.isStatic = true;
    info.group = group_;
    detail::describeStorage<M>(info, [locate](Behaviour*) { return &locate(); });
    fields_.push_back(std::move(info));
    return *this;
}

template <typename A>
constexpr ArgKind ClassInfo::argKindOf() {
    using T = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<T, bool>) {
        return ArgKind::Bool;
    } else if constexpr (std::is_same_v<T, int>) {
        return ArgKind::Int;
    } else if constexpr (std::is_same_v<T, float>) {
        return ArgKind::Float;
    } else {
        static_assert(std::is_same_v<T, std::string>,
                      "operations called by name take no argument, or one bool, int, float or "
                      "string");
        return ArgKind::String;
    }
}

template <typename A>
auto ClassInfo::argFrom(const Value& value) {
    using T = std::remove_cvref_t<A>;
    Value coerced;
    coerceArg(argKindOf<A>(), value, coerced);
    const T* typed = std::get_if<T>(&coerced);
    return typed != nullptr ? *typed : T{};
}

template <typename C, typename... A>
ClassInfo& ClassInfo::op(std::string name, void (C::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "operations called by name take at most one argument");
    OperationInfo info;
    info.name = std::move(name);
    if constexpr (sizeof...(A) == 0) {
        info.arg = ArgKind::None;
        info.call = [method](Behaviour& b, const Value&) { (static_cast<C&>(b).*method)(); };
    } else {
        info.arg = (argKindOf<A>(), ...);
        info.call = [method](Behaviour& b, const Value& v) {
            (static_cast<C&>(b).*method)(argFrom<A>(v)...);
        };
    }
    operations_.push_back(std::move(info));
    return *this;
}

template <typename C, typename... A>
ClassInfo& ClassInfo::op(std::string name, Routine (C::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "operations called by name take at most one argument");
    OperationInfo info;
    info.name = std::move(name);
    if constexpr (sizeof...(A) == 0) {
        info.arg = ArgKind::None;
        info.call = [method](Behaviour& b, const Value&) {
            b.startRoutine((static_cast<C&>(b).*method)());
        };
    } else {
        info.arg = (argKindOf<A>(), ...);
        info.call = [method](Behaviour& b, const Value& v) {
            b.startRoutine((static_cast<C&>(b).*method)(argFrom<A>(v)...));
        };
    }
    operations_.push_back(std::move(info));
    return *this;
}

template <typename R, typename... A, typename F>
ClassInfo& ClassInfo::answeringOp(std::string name, F invoke) {
    static_assert(sizeof...(A) <= 1, "operations called by name take at most one argument");
    using T = std::remove_cvref_t<R>;
    OperationInfo info;
    info.name = std::move(name);
    info.returns = FieldTraits<T>::kName;
    if constexpr (sizeof...(A) == 0) {
        info.arg = ArgKind::None;
        info.evaluate = [invoke](Behaviour& b, const Value&) -> Value {
            return FieldTraits<T>::read(invoke(b));
        };
    } else {
        info.arg = (argKindOf<A>(), ...);
        info.evaluate = [invoke](Behaviour& b, const Value& v) -> Value {
            return FieldTraits<T>::read(invoke(b, argFrom<A>(v)...));
        };
    }
    info.call = [evaluate = info.evaluate](Behaviour& b, const Value& v) { evaluate(b, v); };
    operations_.push_back(std::move(info));
    return *this;
}

template <typename R, typename C, typename... A>
requires(!std::is_void_v<R> &&
         !std::is_same_v<R, Routine>) ClassInfo& ClassInfo::op(std::string name,
                                                               R (C::*method)(A...) const) {
    return answeringOp<R, A...>(std::move(name), [method](Behaviour& b, auto&&... a) {
        return (static_cast<const C&>(b).*method)(std::forward<decltype(a)>(a)...);
    });
}

template <typename R, typename C, typename... A>
requires(!std::is_void_v<R> &&
         !std::is_same_v<R, Routine>) ClassInfo& ClassInfo::op(std::string name,
                                                               R (C::*method)(A...)) {
    return answeringOp<R, A...>(std::move(name), [method](Behaviour& b, auto&&... a) {
        return (static_cast<C&>(b).*method)(std::forward<decltype(a)>(a)...);
    });
}

}  // namespace quorvik
