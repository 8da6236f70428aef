#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Vec2.h"
#include "platform/runtime/RuntimeService.h"

namespace quorvik {

class Button;
class Canvas;
class SceneObject;
class World;

// Routes the pointer to the canvases. The input service offers it every press and release
// before the world: a press that lands on a graphic that receives touches belongs to the UI
// (and reaches no collider under it), whether or not a button takes it.
class Ui : public RuntimeService {
  public:
    // True when the UI took the press. The nearest running, interactable button above the
    // graphic hit runs its press bindings and waits for the release.
    bool pointerPressed(Runtime& runtime, const Vec2& screenPoint);
    // The waiting button is clicked when the release lands on it again.
    void pointerReleased(Runtime& runtime, const Vec2& screenPoint);

    // The topmost object under the point with a UiRect and a graphic that receives touches,
    // or nullptr. Later canvases by sort order and creation, and within a canvas later
    // objects in hierarchy order, lie on top.
    SceneObject* elementAt(const World& world, const Vec2& screenPoint) const;
    // Top-level running canvases, lowest sort order first (drawn first, so lying below);
    // equal orders keep creation order.
    static std::vector<Canvas*> canvasesBottomUp(const World& world);
    // The nearest running button at or above `element`, or nullptr.
    static Button* buttonFor(SceneObject& element);
    Button* pressedButton() const { return pressed_.get(); }

  private:
    Handle<Button> pressed_;
};

}  // namespace quorvik
