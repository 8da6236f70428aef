#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/ui/ButtonBinding.h"

namespace quorvik {

// A control on a canvas. Its picture is a graphic on its own object or below it; a press that
// lands there belongs to the nearest button above the graphic. A click is a press and a
// release on it while it runs, is interactable and its graphic receives touches; the click
// bindings then run in order. The press bindings run on the press itself, for an overlay
// that must act before the click could complete (it may hide itself on that press).
class Button : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    bool interactable = true;
    std::vector<ButtonBinding> clickBindings;
    std::vector<ButtonBinding> pressBindings;

    // Binds operation `operation` of the component `target` (found again by its class name on
    // its object when the button fires).
    Button& bindClick(Behaviour& target, std::string operation, Value argument = {});
    // Binds it on `target`'s component of class `component`, or on every component of
    // `target` that declares it when `component` is empty.
    Button& bindClick(SceneObject& target, std::string component, std::string operation,
                      Value argument = {});
    Button& bindPress(Behaviour& target, std::string operation, Value argument = {});
    Button& bindPress(SceneObject& target, std::string component, std::string operation,
                      Value argument = {});

    // Run the bindings when the button runs and is interactable (the UI service calls them;
    // scripts may too).
    void click();
    void press();

    bool acceptsInput() const { return interactable && isActiveAndEnabled(); }

  private:
    static ButtonBinding binding(SceneObject& target, std::string component, std::string operation,
                                 Value argument);
    void run(const std::vector<ButtonBinding>& bindings);
};

}  // namespace quorvik
