/*
 * Finds the graphic under the pointer and turns a press and its release into button calls. A press
 * walks the canvases from bottom to top, keeps the last object hit and looks upward from it for a
 * button. The button that took the press is remembered by handle until the next press or release,
 * so pointerReleased has an effect only after a pointerPressed that stored one.
 */
#include "platform/ui/Ui.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TouchTarget.h"
#include "platform/ui/UiRect.h"

namespace quorvik {

namespace {

// One enabled graphic that takes touches is enough, even if others on the same object let them
// through.
bool receivesTouches(const SceneObject& object) {
    for (Behaviour* b : object.getAll<Behaviour>()) {
        const auto* target = dynamic_cast<const TouchTarget*>(b);
        if (target != nullptr && b->isActiveAndEnabled() && target->receivesTouches()) {
            return true;
        }
    }
    return false;
}

bool catches(const SceneObject& object, const Canvas& canvas, const Vec2& point) {
    const UiRect* rect = object.get<UiRect>();
    return rect != nullptr && rect->isActiveAndEnabled() && receivesTouches(object) &&
           rect->contains(canvas, point);
}

// Depth first in drawing order, so the last object that catches the point is the topmost.
void findTopmost(SceneObject& object, const Canvas& canvas, const Vec2& point,
                 SceneObject*& topmost) {
    // Returning before the children are visited takes the whole subtree out of the search.
    if (!object.activeInHierarchy() || object.isDestroyRequested()) {
        return;
    }
    if (catches(object, canvas, point)) {
        topmost = &object;
    }
    for (SceneObject* child : object.children()) {
        findTopmost(*child, canvas, point, topmost);
    }
}

}  // namespace

SceneObject* Ui::elementAt(const World& world, const Vec2& screenPoint) const {
    SceneObject* topmost = nullptr;
    for (Canvas* canvas : canvasesBottomUp(world)) {
        findTopmost(canvas->object(), *canvas, screenPoint, topmost);
    }
    return topmost;
}

// Buttons that are not running are passed over and the search goes on upward. One that runs but
// refuses input still ends it, so an outer button never gets the press in its place.
Button* Ui::buttonFor(SceneObject& element) {
    for (SceneObject* o = &element; o != nullptr; o = o->parent()) {
        for (Button* b : o->getAll<Button>()) {
            if (b->isActiveAndEnabled()) {
                return b;
            }
        }
    }
    return nullptr;
}

bool Ui::pointerPressed(Runtime& runtime, const Vec2& screenPoint) {
    // Cleared first, so a press that misses or is refused leaves no earlier button waiting for a
    // click.
    pressed_.reset();
    SceneObject* hit = elementAt(runtime.world(), screenPoint);
    if (hit == nullptr) {
        return false;
    }
    Button* button = buttonFor(*hit);
    if (button != nullptr && button->acceptsInput()) {
        // Stored before the call, so pressedButton() already gives this button while its press
        // bindings run.
        pressed_ = button;
        button->press();
    }
    return true;
}

void Ui::pointerReleased(Runtime& runtime, const Vec2& screenPoint) {
    Button* button = pressed_.get();
    // Cleared before the click, so code run by the click finds no button still pressed.
    pressed_.reset();
    if (button == nullptr) {
        return;
    }
    SceneObject* hit = elementAt(runtime.world(), screenPoint);
    // Buttons are compared, not graphics: pressing a button's icon and releasing on its caption
    // still clicks.
    if (hit != nullptr && buttonFor(*hit) == button) {
        button->click();
    }
}

std::vector<Canvas*> Ui::canvasesBottomUp(const World& world) {
    std::vector<Canvas*> out = world.findComponents<Canvas>(true);
    // A nested canvas is dropped because the walk from the outer one reaches its objects as
    // children; listing it too would visit them twice.
    std::erase_if(out, [](const Canvas* c) {
        const SceneObject* parent = c->object().parent();
        return !c->isActiveAndEnabled() || (parent != nullptr && parent->getInParent<Canvas>());
    });
    // Stability keeps ties in found order: orders 1, 0, 1 become the 0, then the first 1, then the
    // second.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

}  // namespace quorvik
