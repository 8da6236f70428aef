/*
 * Keeps two lists of bindings, one for clicks and one for presses, and invokes them in the order
 * they were added. The bind methods that take a component reduce it to its object and class name
 * and pass on to the others, which append. click() and press() share one gate, acceptsInput(), and
 * one runner.
 */
#include "platform/ui/Button.h"

#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void Button::describe(ClassInfo& c) {
    c.field("interactable", &Button::interactable)
        .field("clickBindings", &Button::clickBindings)
        .field("pressBindings", &Button::pressBindings)
        .op("Click", &Button::click)
        .op("Press", &Button::press);
}

ButtonBinding Button::binding(SceneObject& target, std::string component, std::string operation,
                              Value argument) {
    return {Handle<SceneObject>(&target), std::move(component), std::move(operation),
            std::move(argument)};
}

Button& Button::bindClick(Behaviour& target, std::string operation, Value argument) {
    // The class name is stored rather than the component itself.
    return bindClick(target.object(), target.classInfo().name(), std::move(operation),
                     std::move(argument));
}

Button& Button::bindClick(SceneObject& target, std::string component, std::string operation,
                          Value argument) {
    // Nothing is replaced or compared, so binding the same operation twice runs it twice per
    // click.
    clickBindings.push_back(
        binding(target, std::move(component), std::move(operation), std::move(argument)));
    return *this;
}

Button& Button::bindPress(Behaviour& target, std::string operation, Value argument) {
    return bindPress(target.object(), target.classInfo().name(), std::move(operation),
                     std::move(argument));
}

Button& Button::bindPress(SceneObject& target, std::string component, std::string operation,
                          Value argument) {
    pressBindings.push_back(
        binding(target, std::move(component), std::move(operation), std::move(argument)));
    return *this;
}

void Button::click() {
    // Tested once for the whole list: a binding that clears interactable does not hold back those
    // after it in the same click.
    if (acceptsInput()) {
        run(clickBindings);
    }
}

void Button::press() {
    if (acceptsInput()) {
        run(pressBindings);
    }
}

void Button::run(const std::vector<ButtonBinding>& bindings) {
    // Copy: a bound operation may rebind this very button.
    const std::vector<ButtonBinding> now = bindings;
    for (const ButtonBinding& b : now) {
        b.invoke(object().name());
    }
}

}  // namespace quorvik
