#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace quorvik {

class SceneObject;

// The options page of the drop game's menu and its two switches, background music and sound
// effects, stored 1 for off and 0 for on. Each switch carries a RawImage that shows its state;
// the pictures are 0 off, 1 on. The fields are the menu's scene references and state under the
// menu's own names.
class OptionsPage {
  public:
    Handle<SceneObject> tweenOPBackground;
    Handle<SceneObject> tweenOPMusic;
    Handle<SceneObject> tweenOPSound;
    Handle<SceneObject> tweenAd1Sound;
    Handle<SceneObject> tweenAd2Sound;
    Handle<SceneObject> tweenAd3Sound;
    Handle<SceneObject> tweenOPBackBtn;

    Handle<SceneObject> YesnoBtnObj_Music;
    Handle<SceneObject> YesnoBtnObj_Sound;
    std::vector<std::string> YesnoBtnTextures;
    int soundFg = 0;  // switches as last read or written: 1 off, 0 on
    int musicFb = 0;

    // Names the page "Option" and brings it in.
    void show(SceneObject& menu);
    void hide(SceneObject& menu);

    // Reads both stored switches; one that is off shows its "off" picture, one that is on keeps
    // the scene's.
    void readSwitches();
    // A switch with a value other than 0 or 1 does nothing.
    void toggleMusic();
    void toggleSound();
    void showMusicOff();
    void showSoundOff();

  private:
    void setSwitchPicture(const Handle<SceneObject>& button, int picture);
};

}  // namespace quorvik
