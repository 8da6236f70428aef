#include "drop/run/RunFeedback.h"

#include "drop/GameData.h"
#include "drop/menu/AudioManager.h"
#include "drop/run/PlayerController.h"
#include "platform/core/ClassInfo.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneObject.h"

namespace quorvik {

void RunFeedback::describe(ClassInfo& c) {
    c.field("ringBurst", &RunFeedback::ringBurst)
        .field("ringBurstSize", &RunFeedback::ringBurstSize)
        .field("ballPieces", &RunFeedback::ballPieces)
        .op("ButtonSound", &RunFeedback::ButtonSound);
}

void RunFeedback::ButtonSound() {
    if (AudioManager* audio = AudioManager::instance.get()) {
        AudioManager::playEffect(audio->btnSound);
    }
}

void RunFeedback::onTriggerBegin(Collider& other) {
    // Every score gate counts a ring for the run, whatever else is going on.
    if (!other.object().compareTag("score")) {
        return;
    }
    if (AudioManager* audio = AudioManager::instance.get()) {
        AudioManager::playEffect(audio->ringSound);
    }
    if (ParticleEffect* burst = ringBurst.get()) {
        burst->emit(ringBurstSize);
    }
}

void RunFeedback::onFrame() {
    const PlayerController* ball = PlayerController::agent().get();
    const bool falling = ball != nullptr && ball->playerFall;
    // A fall ends only in a crash; the crash particles came on with it this very frame.
    if (wasFalling_ && !falling) {
        colourPieces();
    }
    wasFalling_ = falling;
    followPower(falling && ball->isInPower == 1);
}

void RunFeedback::onDisabled() {
    // Leaving the scene in power mode must not leave the keeper's hum running.
    followPower(false);
}

void RunFeedback::followPower(bool wanted) {
    if (wanted == humming_) {
        return;
    }
    humming_ = wanted;
    AudioManager* audio = AudioManager::instance.get();
    if (audio == nullptr) {
        return;
    }
    if (wanted) {
        AudioManager::playEffect(audio->powerLoop);
    } else {
        AudioManager::stopEffect(audio->powerLoop);
    }
}

void RunFeedback::colourPieces() {
    ParticleEffect* pieces = ballPieces.get();
    SceneObject* model = object().child(static_cast<std::size_t>(GameData::GetPlayingPlayer()));
    MeshRenderer* renderer = model != nullptr ? model->get<MeshRenderer>() : nullptr;
    if (pieces == nullptr || renderer == nullptr) {
        return;
    }
    if (auto material = renderer->sharedMaterial()) {
        pieces->particleColor = material->color();
    }
}

}  // namespace quorvik
