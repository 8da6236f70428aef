#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class SceneObject;

// The audio keeper: survives scene loads and holds the background music and the sound-effect
// objects that the play scene plays.
class AudioManager : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The latest audio keeper created.
    static inline Handle<AudioManager> instance;

    Handle<SceneObject> BGM;
    Handle<SceneObject> btnSound;
    Handle<SceneObject> dimondSound;
    Handle<SceneObject> powerSound;
    Handle<SceneObject> moveSound;
    Handle<SceneObject> crashSound;
    // The run's feedback beyond the ball's own three sounds: a ring passed, and the hum that
    // loops while power mode lasts (RunFeedback plays and stops them).
    Handle<SceneObject> ringSound;
    Handle<SceneObject> powerLoop;

    void onCreated() override;

    // Plays the sound-effect object `sound` unless the player turned sound off.
    static void playEffect(const Handle<SceneObject>& sound);
    // Silences `sound` (a loop that must end with what it accompanies).
    static void stopEffect(const Handle<SceneObject>& sound);
};

}  // namespace quorvik
