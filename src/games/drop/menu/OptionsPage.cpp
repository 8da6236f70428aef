/*
 * Slides the options page through MenuPages and keeps each switch in three places: the stored
 * setting, the field soundFg or musicFb, and the button's picture. readSwitches has to run before
 * the first toggle, because the toggles decide by the field and not by the store. Toggling music
 * also switches the BGM object of AudioManager, while toggling sound changes no scene object but
 * the picture.
 */
#include "drop/menu/OptionsPage.h"

#include "drop/GameData.h"
#include "drop/menu/AudioManager.h"
#include "drop/menu/MenuElements.h"
#include "drop/menu/MenuPages.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RawImage.h"

namespace quorvik {

namespace {

// Stored values and picture indices run in opposite directions: off is stored as 1 but drawn with
// entry 0, so one must not be passed for the other.
constexpr int kSwitchOff = 1;
constexpr int kSwitchOn = 0;
constexpr int kOffPicture = 0;
constexpr int kOnPicture = 1;

}  // namespace

void OptionsPage::show(SceneObject& menu) {
    GameData::currentScene() = "Option";
    MenuPages::play(*this, MenuPages::showOptions(), menu);
}

void OptionsPage::hide(SceneObject& menu) {
    MenuPages::play(*this, MenuPages::hideOptions(), menu);
}

void OptionsPage::readSwitches() {
    soundFg = GameData::GetSound();
    musicFb = GameData::GetMusic();
    if (GameData::GetSound() == kSwitchOff) {
        showSoundOff();
    }
    if (GameData::GetMusic() == kSwitchOff) {
        showMusicOff();
    }
}

void OptionsPage::setSwitchPicture(const Handle<SceneObject>& button, int picture) {
    SceneObject* o = button.get();
    RawImage* image = o != nullptr ? o->get<RawImage>() : nullptr;
    const std::string* name = MenuElements::entry(YesnoBtnTextures, picture, "YesnoBtnTextures");
    if (image != nullptr && name != nullptr) {
        image->picture = *name;
    }
}

void OptionsPage::toggleMusic() {
    // Without an AudioManager the choice is still stored and drawn; only the BGM step is skipped.
    AudioManager* audio = AudioManager::instance.get();
    if (musicFb == kSwitchOn) {
        setSwitchPicture(YesnoBtnObj_Music, kOffPicture);
        GameData::SetMusic(kSwitchOff);
        if (audio != nullptr) {
            MenuElements::setActive(audio->BGM, false);
        }
        // The branches must stay an if and else-if pair: a separate second test would see this new
        // value and turn the music straight back on.
        musicFb = kSwitchOff;
    } else if (musicFb == kSwitchOff) {
        setSwitchPicture(YesnoBtnObj_Music, kOnPicture);
        GameData::SetMusic(kSwitchOn);
        if (audio != nullptr) {
            MenuElements::setActive(audio->BGM, true);
        }
        musicFb = kSwitchOn;
    }
}

void OptionsPage::toggleSound() {
    if (soundFg == kSwitchOn) {
        setSwitchPicture(YesnoBtnObj_Sound, kOffPicture);
        GameData::SetSound(kSwitchOff);
        soundFg = kSwitchOff;
    } else if (soundFg == kSwitchOff) {
        setSwitchPicture(YesnoBtnObj_Sound, kOnPicture);
        GameData::SetSound(kSwitchOn);
        soundFg = kSwitchOn;
    }
}

void OptionsPage::showMusicOff() {
    setSwitchPicture(YesnoBtnObj_Music, kOffPicture);
}

void OptionsPage::showSoundOff() {
    setSwitchPicture(YesnoBtnObj_Sound, kOffPicture);
}

}  // namespace quorvik
