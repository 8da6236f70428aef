#include "drop/menu/AudioManager.h"

#include "drop/GameData.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "shared/audio/EffectSound.h"

namespace quorvik {

void AudioManager::describe(ClassInfo& c) {
    c.staticField("instance", &AudioManager::instance)
        .field("BGM", &AudioManager::BGM)
        .field("btnSound", &AudioManager::btnSound)
        .field("dimondSound", &AudioManager::dimondSound)
        .field("powerSound", &AudioManager::powerSound)
        .field("moveSound", &AudioManager::moveSound)
        .field("crashSound", &AudioManager::crashSound)
        .field("ringSound", &AudioManager::ringSound)
        .field("powerLoop", &AudioManager::powerLoop);
}

void AudioManager::onCreated() {
    // A later keeper replaces the handle; earlier ones stay with their own music.
    instance = this;
    object().setSurvivesLoads(true);
    if (GameData::GetMusic() == 1) {
        Log::debug("off");
        if (SceneObject* music = BGM.get()) {
            music->setActive(false);
        }
    }
}

namespace {

AudioSource* sourceOf(const Handle<SceneObject>& sound) {
    SceneObject* o = sound.get();
    return o != nullptr ? o->get<AudioSource>() : nullptr;
}

}  // namespace

void AudioManager::playEffect(const Handle<SceneObject>& sound) {
    // A player who turns sound off expects silence from every effect, the menu's included.
    EffectSound::play(sourceOf(sound));
}

void AudioManager::stopEffect(const Handle<SceneObject>& sound) {
    if (AudioSource* source = sourceOf(sound)) {
        source->stop();
    }
}

}  // namespace quorvik
