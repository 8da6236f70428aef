#pragma once

#include <vector>

#include "drop/menu/BannerStrip.h"
#include "drop/menu/CharacterPage.h"
#include "drop/menu/DropDownPanel.h"
#include "drop/menu/MenuBackdrop.h"
#include "drop/menu/MenuLinks.h"
#include "drop/menu/MenuMainPage.h"
#include "drop/menu/OptionsPage.h"
#include "drop/menu/QuitPrompt.h"
#include "drop/menu/RewardPages.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class SceneObject;

// The drop game's menu. Its pages share one screen and are never switched off: a page shows
// by tweening its elements to their on-screen places (local position (0, 0, 0), or scale 1)
// and hides by sending them off screen again. The page on screen is recorded only in
// GameData.currentScene, which the back key of SceneAds acts on.
//
// Each page (and the backdrop, the quit prompt, the drop-down, the banner strip and the outward
// buttons) is an object of its own with its scene references, state and logic. The menu is the
// one component the scene, the buttons and the other games' code know: it describes the parts'
// fields and operations under its own names, starts the menu and moves between the pages.
class MainMenu : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The menu of the loaded scene.
    static Handle<MainMenu>& instance();

    void onStarted() override;
    void onFrame() override;

    // Pages: show and hide.
    void TweenMenuPage();
    void DeTweenMenuPage();
    void TweenPlayerSelection();
    void DeTweenPlayerSelection();
    void TweenDailyReward();
    void DeTweenDailyReward();
    void TweenHourlyReward();
    void DeTweenHourlyReward();
    void TweenOptionPage();
    void DeTweenOptionPage();
    void TweenAreYouSurePage();
    void DeTweenAreYouSurePage();

    // Transitions: hide the page being left, show the next one after a fixed delay.
    void OnClickPlayerSelection();
    void OnClickDailyReward();
    void OnclickHourlyReward();
    void OnClickOptions();
    void OnclickBackFromPlayerSelection();
    void OnclickBackFromDailyreward();
    void OnclickBackFromHourlyreward();
    void OnClickBackFromOptions();

    // The touch lock of the main page's eight buttons.
    void OnTweenStart();
    void OnTweenComplete();
    // Completion callbacks of the title and of the Play button.
    void TitleParticles();
    void PlayBtnAnim();

    void OnClickPlay();
    // Plays with character 0.
    void OnClickPlay1();
    void YesCloseGame();
    void NodontClose();
    void OnClickDropDown();
    void OnClickLeftBanner();
    void OnClickRightBanner();
    void FirstAd();
    // One fog colour step (for a scene control).
    void changeColor();

    // The character page.
    void LastSelectedPlayer();
    void CheckPlayerLock(int player);
    void Left();
    void right();
    void PurchasePalyer();
    void TweenNotEnoughPopUp();
    void DeTweenNotEnoughPopUp();
    void ClosePopUp();
    void WatchVideo();

    // The options page and the menu's sounds (sounds heed the sound switch).
    void OnClickMusicOnOff();
    void OnClicSoundOnOff();
    void SetMusic_DisplayTexture();
    void SetSound_DisplayTexture();
    void MoveSound();
    void buttonSound();
    void JumpSound();

    // Counters, videos and outward buttons.
    void UpdateScores();
    void UpdateAllKindOfScores();
    void WatchVideo_Banana();
    void WatchVideo_life();
    void LoadRewardVideos();
    void OfflineAd(int no);
    void OnClickBannerAds();
    void Share();
    void Rate();

  private:
    MenuBackdrop backdrop_;
    MenuMainPage main_;
    CharacterPage characters_;
    RewardPages rewards_;
    OptionsPage options_;
    QuitPrompt quit_;
    DropDownPanel dropDown_;
    BannerStrip banners_;
    MenuLinks links_;

  public:
    // Scene data that code reads through the menu itself, under the menu's names. Declared
    // after the parts they belong to.
    std::vector<Color>& endColor = backdrop_.endColor;
    Handle<SceneObject>& circle_Tube = backdrop_.circle_Tube;
    std::vector<Handle<SceneObject>>& players = characters_.players;
    std::vector<int>& playerPrices = characters_.playerPrices;
    Handle<SceneObject>& lockBtn = characters_.lockBtn;
    Handle<SceneObject>& selectBtn = characters_.selectBtn;
};

}  // namespace quorvik
