#pragma once

#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "racer/menu/PanelTouch.h"
#include "shared/RacerLevelChoice.h"

namespace quorvik {

class Camera;
class ClassInfo;
class SceneObject;

// The racer's level picker: a level button names the level and shows the loading screen, which
// loads it by that name.
class levelSelection : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The racer level scene to load next: the shared choice, which the loading screen reads.
    static inline std::string& levelName = RacerLevelChoice::levelName;

    std::string hit;
    Handle<Camera> uiCamera;
    Handle<SceneObject> BIKESelection;
    Handle<SceneObject> LadingSpin;

    void onEnabled() override;
    void onFrame() override;

  private:
    void press(const std::string& name);
    void release(const std::string& name);
    void punch(const std::string& name);

    PanelTouch touch_;
};

}  // namespace quorvik
