#pragma once

#include "platform/core/Handle.h"

namespace quorvik {

class Animator;
class SceneObject;
class TextLabel;

// The main page of the drop game's menu: the title and its particles, the plates of the lives
// and bananas counters with their texts, and eight buttons that ignore taps while pages move.
// The fields are the menu's scene references and state under the menu's own names.
class MenuMainPage {
  public:
    Handle<SceneObject> titleParticles;
    Handle<SceneObject> tweenTitle;
    Handle<SceneObject> tweenLife;
    Handle<SceneObject> tweenDimonds;
    Handle<SceneObject> tweenPlayerSelection;
    Handle<SceneObject> tweenPlayBtn;
    Handle<SceneObject> tweenDailyRewardBtn;
    Handle<SceneObject> tweenHourlyRewardBtn;
    Handle<SceneObject> tweenSetting;
    Handle<SceneObject> tweenAchivement;
    Handle<SceneObject> tweenLeaderBoardBtn;
    Handle<SceneObject> tweenShare;
    int particles = 0;  // 1 while the page is shown: the title's particles follow it

    Handle<TextLabel> banana_T;
    Handle<TextLabel> life_T;

    // Names the page "Menu" and brings it in; the ends of the title's and the Play button's
    // tweens call TitleParticles and PlayBtnAnim on the component of `menu`.
    void show(SceneObject& menu);
    void hide(SceneObject& menu);

    void setTouchLock(bool locked);
    // At the end of a title tween: the particles on while the page is shown.
    void followTitle();
    // The Play button's idle animation waits until the button has grown.
    void holdPlayButtonIdle();
    void startPlayButtonIdle();

    // The counters show the stored bananas and lives.
    void updateCounters();

  private:
    Animator* playButtonAnimator() const;
};

}  // namespace quorvik
