/*
 * Loads a button's binding from scene data and later carries it out by name. Loading checks the
 * keys, resolves the target, looks the operation up on it and tests the argument against the kind
 * the operation takes. Invoking looks the target up again on each call, then either messages the
 * object or calls one named component through the registry.
 */
#include "platform/ui/ButtonBinding.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void ButtonBinding::invoke(std::string_view buttonName) const {
    SceneObject* object = target.get();
    if (object == nullptr) {
        Log::errorf("Button \"{}\": the object bound to \"{}\" is gone", buttonName, operation);
        return;
    }
    if (component.empty()) {
        object->sendMessage(operation, argument);
        return;
    }
    Behaviour* receiver = object->findComponent(component);
    if (receiver == nullptr) {
        Log::errorf("Button \"{}\": \"{}\" has no {} for \"{}\"", buttonName, object->name(),
                    component, operation);
        return;
    }
    Registry::call(*receiver, operation, argument);
}

bool FieldTraits<ButtonBinding, void>::load(ButtonBinding& v, const FieldSource& in) {
    if (!in.isMap()) {
        return in.fail("expects {target, component, operation, argument}");
    }
    if (!onlyKeys(in, {"target", "component", "operation", "argument"})) {
        return false;
    }
    auto target = in.member("target");
    auto operation = in.member("operation");
    if (target == nullptr || operation == nullptr || !operation->text()) {
        return in.fail("a binding needs a target and an operation");
    }
    Handle<SceneObject> object;
    if (!FieldTraits<Handle<SceneObject>>::load(object, *target)) {
        return false;
    }
    // The handle can load without failing and still be empty, so this must come before `*object`
    // is dereferenced below.
    if (object.empty()) {
        return target->fail("a binding needs a target");
    }
    std::string component;
    if (auto c = in.member("component")) {
        if (!FieldTraits<std::string>::load(component, *c)) {
            return false;
        }
    }
    const std::string name = *operation->text();
    const OperationInfo* op = detail::operationOn(*object, component, name, *operation);
    if (op == nullptr) {
        return false;
    }
    Value argument;
    if (auto a = in.member("argument")) {
        // Kept as written: a text argument stays a text even when it looks like a number.
        argument = op->arg == ArgKind::String && a->text() ? Value(*a->text()) : a->value();
        // `coerced` only tests the fit and is then dropped: the binding keeps the argument as
        // written. A left-out argument skips the test and stays a default Value.
        Value coerced;
        if (!coerceArg(op->arg, argument, coerced)) {
            return a->fail(name + " takes " + argKindName(op->arg) + ", not " +
                           valueToText(argument));
        }
    }
    // Assigned last, so a load that fails leaves `v` as it was.
    v = ButtonBinding{std::move(object), std::move(component), name, std::move(argument)};
    return true;
}
}  // namespace quorvik
