/*
 * Wraps single scene operations in a check of the handle, so that page code can pass its
 * references untested. The setters act at once, while scaleTo and moveTo hand a request to Tweens
 * and return. Scales and positions are local, so they are relative to the element's parent.
 */
#include "drop/menu/MenuElements.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRequest.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TextLabel.h"

namespace quorvik {

void MenuElements::setActive(const Handle<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) {
        o->setActive(active);
    }
}

void MenuElements::setText(const Handle<TextLabel>& label, const std::string& text) {
    if (TextLabel* l = label.get()) {
        l->text = text;
    }
}

void MenuElements::setLocalScale(const Handle<SceneObject>& object, const Vec3& scale) {
    if (SceneObject* o = object.get()) {
        o->transform().setLocalScale(scale);
    }
}

void MenuElements::scaleTo(const Handle<SceneObject>& object, const Vec3& to, float time,
                           const char* ease) {
    if (SceneObject* o = object.get()) {
        // Sets neither a delay nor a completion callback; page moves that need them go through
        // MenuPages.
        Tweens::run(TweenRequest::scaleLocal(*o, to, time).setEase(ease));
    }
}

void MenuElements::moveTo(const Handle<SceneObject>& object, const Vec3& to, float time,
                          const char* ease) {
    if (SceneObject* o = object.get()) {
        Tweens::run(TweenRequest::moveLocal(*o, to, time).setEase(ease));
    }
}

}  // namespace quorvik
