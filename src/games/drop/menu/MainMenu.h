#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "shared/services/BuildSettings.h"
#include "shared/services/ShareIntent.h"

namespace quorvik {

class Animator;
class ClassInfo;
class SceneObject;
class TextLabel;
struct PageMove;

// The drop game's menu. Its pages share one screen and are never switched off: a page shows
// by tweening its elements to their on-screen places (local position (0, 0, 0), or scale 1)
// and hides by sending them off screen again. The page on screen is recorded only in
// GameData.currentScene, which the back key of SceneAds acts on. It also runs the tube
// backdrop, the character page, the options switches, the counters and the outward buttons.
class MainMenu : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The menu of the loaded scene.
    static inline Handle<MainMenu> instance;

    // --- the backdrop, the main page and the pages' animated elements ---
    float platformRotateSpeed = 0.0f;  // degrees per second
    Handle<SceneObject> circle_Tube;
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

    Handle<SceneObject> tween_PS_BG;
    Handle<SceneObject> tweenRightArrow;
    Handle<SceneObject> tweenLeftArrow;
    Handle<SceneObject> tweenSelectBtn;
    Handle<SceneObject> tweendisplayLock_Price;
    Handle<SceneObject> tweenPlayerName;
    Handle<SceneObject> tweenBackBtn;

    Handle<SceneObject> tweenDailyRewardBG;
    Handle<SceneObject> tweenLifeD_Reward;
    Handle<SceneObject> tweenBananasD_Reward;
    Handle<SceneObject> tweenDRStats;
    Handle<SceneObject> tweenDRUnlockBtn;
    Handle<SceneObject> tweenDRClaimBtn;
    Handle<SceneObject> tweenDR_ADOne;
    Handle<SceneObject> tweenDR_ADTwo;
    Handle<SceneObject> tweenDR_ADThree;
    Handle<SceneObject> tweenDR_BackBtn;

    Handle<SceneObject> tweenHourlyRewardBG;
    Handle<SceneObject> tweenLifeH_Reward;
    Handle<SceneObject> tweenBananasH_Reward;
    Handle<SceneObject> tweenHRStats;
    Handle<SceneObject> tweenHRUnlockBtn;
    Handle<SceneObject> tweenHRClaimBtn;
    Handle<SceneObject> tweenHR_watchVideoBanana;
    Handle<SceneObject> tweenHR_watchVideoLife;
    Handle<SceneObject> tweenHR_BackBtn;

    Handle<SceneObject> tweenOPBackground;
    Handle<SceneObject> tweenOPMusic;
    Handle<SceneObject> tweenOPSound;
    Handle<SceneObject> tweenAd1Sound;
    Handle<SceneObject> tweenAd2Sound;
    Handle<SceneObject> tweenAd3Sound;
    Handle<SceneObject> tweenOPBackBtn;

    Handle<SceneObject> tweenExitBg;

    Handle<SceneObject> tweenDropDown;
    bool isDown = false;
    Handle<SceneObject> dropDownBtn;
    Handle<SceneObject> animArrow;

    Handle<SceneObject> bannerAds;
    int bannerNum = 0;  // the banner in view, -2 to 2

    std::vector<Color> endColor;  // fog colours, at least 5

    // --- the character page ---
    std::vector<Handle<SceneObject>> players;
    std::vector<int> playerPrices;  // bananas
    std::vector<std::string> playerNames;
    Handle<SceneObject> lockBtn;
    Handle<SceneObject> selectBtn;
    int SelectedPlayer = 0;  // where the arrows stand; not loaded from the stored choice
    Handle<TextLabel> playerPrice_T;
    Handle<TextLabel> playerNameText;
    Handle<SceneObject> tweenBg;  // the not-enough-bananas popup

    // --- the options page: each switch carries a RawImage; pictures are 0 off, 1 on ---
    Handle<SceneObject> YesnoBtnObj_Music;
    Handle<SceneObject> YesnoBtnObj_Sound;
    std::vector<std::string> YesnoBtnTextures;

    // --- the counters ---
    Handle<TextLabel> banana_T;
    Handle<TextLabel> life_T;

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
    void playMoves(const std::vector<PageMove>& moves);
    // After an arrow: the browsed character shown, stored and its lock state set.
    void browsed();
    void runFullScreenAds();
    void setTouchLock(bool locked);
    void showModel(int player, bool on);
    void setSwitchPicture(const Handle<SceneObject>& button, int picture);
    Animator* playButtonAnimator() const;

    int particles = 0;  // 1 while the main page is shown: the title's particles follow it
    float uv = 0.0f;    // scroll of the tube's textures, never wrapped
    int mColor = 0;
    int soundFg = 0;  // switches as last read or written: 1 off, 0 on
    int musicFb = 0;
    std::string subject = ShareIntent::kDropMenuSubject;
    // The drop game's store page: the share text and the rate target.
    std::string body = BuildSettings::kDropStorePage;
};

}  // namespace quorvik
