/*
 * Builds one keeper object with an AudioManager, hangs a child with an AudioSource under it for
 * the music and for each effect, and stores the children's addresses in the manager's fields.
 * AdPlacement::firstScene runs once the audio is in place.
 */
#include "scenes/FirstLoadingScene.h"

#include <memory>
#include <string>

#include "drop/menu/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "scenes/AdPlacement.h"
#include "scenes/SceneKit.h"

namespace quorvik {

namespace {

// Clip lengths in seconds; the front end makes their sound.
constexpr float kMusicLength = 32.0f;
constexpr float kClickLength = 0.08f;
constexpr float kBananaLength = 0.25f;
constexpr float kPowerLength = 0.6f;
constexpr float kMoveLength = 0.15f;
constexpr float kCrashLength = 0.5f;

// The music flag sets both loop and playOnEnable: with true the track starts when its source is
// enabled and repeats, while with the default false an effect stays silent until something plays
// it.
SceneObject& sound(World& w, SceneObject& keeper, const std::string& name, const std::string& clip,
                   float length, bool music = false) {
    SceneObject& o = SceneKit::object(w, name, &keeper);
    auto& source = o.add<AudioSource>();
    source.clip = std::make_shared<AudioClip>(clip, length);
    source.loop = music;
    source.playOnEnable = music;
    return o;
}

}  // namespace

void FirstLoadingScene::build(World& w) {
    SceneObject& keeper = SceneKit::object(w, "AudioManager");
    auto& audio = keeper.add<AudioManager>();
    audio.BGM = &sound(w, keeper, "BGM", "music", kMusicLength, true);
    audio.btnSound = &sound(w, keeper, "btnSound", "click", kClickLength);
    audio.dimondSound = &sound(w, keeper, "dimondSound", "banana", kBananaLength);
    audio.powerSound = &sound(w, keeper, "powerSound", "power", kPowerLength);
    audio.moveSound = &sound(w, keeper, "moveSound", "move", kMoveLength);
    audio.crashSound = &sound(w, keeper, "crashSound", "crash", kCrashLength);
    AdPlacement::firstScene(w);
}

}  // namespace quorvik
