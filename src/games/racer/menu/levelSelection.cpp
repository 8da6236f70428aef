/*
 * Turns touches on the level panel into a scene name and a change of panel. Each frame looks up
 * the touched button's name on press and on release and handles the two separately: BACK leaves on
 * press, while a level is chosen on release.
 */
#include "racer/menu/levelSelection.h"

#include <array>
#include <utility>
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text3D.h"

#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenRequest.h"
#include "platform/tween/Tweens.h"

namespace quorvik {

namespace {

constexpr float kPunchSeconds = 0.3f;
const Vec3 kPunch{1.0f, 1.0f, 0.0f};

// The level buttons and the scenes they name.
constexpr std::array<std::pair<const char*, const char*>, 4> kLevels = {{
    {"highway", "highWayGameplay"},
    {"city", "cityGameplay"},
    {"NightCity", "NightGameplay"},
    {"UrbanCity", "UrbanGameplay"},
}};

}  // namespace

void levelSelection::describe(ClassInfo& c) {
    c.staticField("levelName", &levelSelection::levelName)
        .field("hit", &levelSelection::hit)
        .field("uiCamera", &levelSelection::uiCamera)
        .field("BIKESelection", &levelSelection::BIKESelection)
        .field("LadingSpin", &levelSelection::LadingSpin);
}

void levelSelection::onEnabled() {
    touch_.enabled(*this);
}

void levelSelection::onFrame() {
    if (touch_.pressed(*this)) {
        press(PanelTouch::hitName(*this, uiCamera));
    }
    if (touch_.released(*this)) {
        release(PanelTouch::hitName(*this, uiCamera));
    }
}

void levelSelection::press(const std::string& name) {
    if (name.empty()) {
        return;
    }
    // Both handlers record the last button touched here; a touch that hits nothing returns earlier
    // and leaves the old name in place.
    hit = name;
    PanelTouch::clickSound(*this);
    if (name == "BACK") {
        PanelTouch::moveTo(*this, BIKESelection);
    } else if (name == "dayLight" || name == "Sunny") {
        punch(name);
    }
}

void levelSelection::release(const std::string& name) {
    if (name.empty()) {
        return;
    }
    hit = name;
    if (name == "BACK") {
        punch(name);
        return;
    }
    // The whole name must match, so "city" does not pick "NightCity". The scene is stored before
    // the loading screen is shown, because that screen reads it.
    for (const auto& [button, scene] : kLevels) {
        if (name == button) {
            levelName = scene;
            PanelTouch::moveTo(*this, LadingSpin);
            return;
        }
    }
}

// Finds the button by its name in the world, so renaming the scene object stops its animation; a
// name that is not found is ignored.
void levelSelection::punch(const std::string& name) {
    if (SceneObject* button = world().find(name)) {
        Tweens::run(TweenRequest::punchScale(*button, kPunch, kPunchSeconds));
    }
}

}  // namespace quorvik
