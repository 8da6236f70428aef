/*
 * Turns the input service's pointer state into button names for the menu panels. A panel calls
 * enabled when it is shown; pressed and released then ignore the rest of that frame, and hitName
 * finds the object under the pointer. The static helpers change textures, switch objects on and
 * off and play the click, and they tolerate null handles.
 */
#include "racer/menu/PanelTouch.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "racer/hud/SoundController.h"

namespace quorvik {

void PanelTouch::enabled(const Behaviour& panel) {
    enabledFrame_ = panel.time().frameCount();
    wasEnabled_ = true;
}

// A panel enabled in frame 120 is unsettled throughout that frame and settled from 121 on. One
// that never called enabled counts as settled.
bool PanelTouch::settled(const Behaviour& panel) const {
    return !wasEnabled_ || panel.time().frameCount() != enabledFrame_;
}

bool PanelTouch::pressed(const Behaviour& panel) const {
    const Input* input = panel.runtime().service<Input>();
    return input != nullptr && input->pointerDown() && settled(panel);
}

bool PanelTouch::released(const Behaviour& panel) const {
    const Input* input = panel.runtime().service<Input>();
    return input != nullptr && input->pointerUp() && settled(panel);
}

std::string PanelTouch::hitName(const Behaviour& panel, const Handle<Camera>& camera, float reach) {
    const Input* input = panel.runtime().service<Input>();
    const Camera* cam = camera.get();
    // A missing input service or camera reads the same as a ray that met nothing.
    if (input == nullptr || cam == nullptr) {
        return {};
    }
    // A touch on a UI graphic (a page over the panel, or the shade behind it) is the UI's: the
    // input leaves it out, so it never also presses a panel button hidden under it.
    const SceneObject* hit = input->objectUnderPointer(panel.runtime(), *cam, reach);
    return hit != nullptr ? hit->name() : std::string();
}

void PanelTouch::setTexture(const Handle<MeshRenderer>& renderer,
                            const std::vector<std::string>& textures, std::size_t index) {
    // A null renderer or an index past the end keeps the present texture, so a panel with one
    // texture simply has no pressed look.
    if (MeshRenderer* r = renderer.get(); r != nullptr && index < textures.size()) {
        r->material().setTexture(Material::kMainTexture, textures[index]);
    }
}

void PanelTouch::setTextures(const std::vector<Handle<MeshRenderer>>& renderers,
                             const std::vector<std::string>& textures, std::size_t index) {
    for (const auto& r : renderers) {
        setTexture(r, textures, index);
    }
}

// The panel is switched off even when next is null. The caller's code after this call still runs
// in the same frame.
void PanelTouch::moveTo(Behaviour& panel, const Handle<SceneObject>& next) {
    show(next);
    panel.object().setActive(false);
}

void PanelTouch::show(const Handle<SceneObject>& object) {
    setActive(object, true);
}

void PanelTouch::setActive(const Handle<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) {
        o->setActive(active);
    }
}

void PanelTouch::clickSound(Behaviour&) {
    // A menu scene without the racer's sounds stays silent.
    if (SoundController* sounds = SoundController::Static().get()) {
        sounds->PlayClickSound();
    }
}

std::string PanelTouch::releasedButton(Behaviour& panel, const Handle<Camera>& camera) const {
    // Checked first, so that picking under the pointer is done only in a frame with a release.
    if (!released(panel)) {
        return {};
    }
    std::string name = hitName(panel, camera);
    // A release that met nothing makes no sound and writes no line. Any named object counts as a
    // hit here, whether or not the panel knows the name.
    if (!name.empty()) {
        clickSound(panel);
        logHit(panel, name);
    }
    return name;
}

void PanelTouch::logHit(const Behaviour& panel, const std::string& button) {
    Log::debug(panel.object().name() + "    " + button);
}

}  // namespace quorvik
