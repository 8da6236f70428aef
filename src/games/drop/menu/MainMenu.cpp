/*
 * Acts as the scene-facing object of the drop game's menu and hands nearly all work to part
 * objects: main page, characters, rewards, options, quit prompt, drop-down, banners, backdrop and
 * links. Scene fields and calls arrive by registered name and are forwarded to the part that owns
 * them. Page changes follow one pattern: lock touches, send the current page out, and bring the
 * next one in through a delayed call by name. Steps that cross parts, such as refreshing the
 * counters after a purchase, are joined here.
 */
#include "drop/menu/MainMenu.h"

#include "drop/DropSession.h"
#include "drop/GameData.h"
#include "drop/menu/AudioManager.h"
#include "platform/core/ClassInfo.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/TextLabel.h"
#include "shared/scenes/GameScenes.h"
#include "shared/services/SceneAds.h"

namespace quorvik {

namespace {

// Does nothing when no SceneAds object exists, so callers need no check of their own.
void runFullScreenAds() {
    if (SceneAds* ads = SceneAds::instance.get()) {
        ads->FullScreenAds();
    }
}

}  // namespace

// Three-argument fields publish a member of a part under the menu's own flat name: scene data for
// "tweenTitle" lands in main_.tweenTitle. The op names are equally binding, because callLater
// finds its target by string; renaming "TweenMenuPage" here without changing the delayed calls
// would break the return to the main page. Odd spellings such as "PurchasePalyer" must stay
// matched with their users too.
void MainMenu::describe(ClassInfo& c) {
    c.staticField("instance", &MainMenu::instance)
        .field("platformRotateSpeed", &MainMenu::backdrop_, &MenuBackdrop::platformRotateSpeed)
        .field("circle_Tube", &MainMenu::backdrop_, &MenuBackdrop::circle_Tube)
        .field("titleParticles", &MainMenu::main_, &MenuMainPage::titleParticles)
        .field("tweenTitle", &MainMenu::main_, &MenuMainPage::tweenTitle)
        .field("tweenLife", &MainMenu::main_, &MenuMainPage::tweenLife)
        .field("tweenDimonds", &MainMenu::main_, &MenuMainPage::tweenDimonds)
        .field("tweenPlayerSelection", &MainMenu::main_, &MenuMainPage::tweenPlayerSelection)
        .field("tweenPlayBtn", &MainMenu::main_, &MenuMainPage::tweenPlayBtn)
        .field("tweenDailyRewardBtn", &MainMenu::main_, &MenuMainPage::tweenDailyRewardBtn)
        .field("tweenHourlyRewardBtn", &MainMenu::main_, &MenuMainPage::tweenHourlyRewardBtn)
        .field("tweenSetting", &MainMenu::main_, &MenuMainPage::tweenSetting)
        .field("tweenAchivement", &MainMenu::main_, &MenuMainPage::tweenAchivement)
        .field("tweenLeaderBoardBtn", &MainMenu::main_, &MenuMainPage::tweenLeaderBoardBtn)
        .field("tweenShare", &MainMenu::main_, &MenuMainPage::tweenShare)
        .field("particles", &MainMenu::main_, &MenuMainPage::particles)
        .field("tween_PS_BG", &MainMenu::characters_, &CharacterPage::tween_PS_BG)
        .field("tweenRightArrow", &MainMenu::characters_, &CharacterPage::tweenRightArrow)
        .field("tweenLeftArrow", &MainMenu::characters_, &CharacterPage::tweenLeftArrow)
        .field("tweenSelectBtn", &MainMenu::characters_, &CharacterPage::tweenSelectBtn)
        .field("tweendisplayLock_Price", &MainMenu::characters_,
               &CharacterPage::tweendisplayLock_Price)
        .field("tweenPlayerName", &MainMenu::characters_, &CharacterPage::tweenPlayerName)
        .field("tweenBackBtn", &MainMenu::characters_, &CharacterPage::tweenBackBtn)
        .field("tweenDailyRewardBG", &MainMenu::rewards_, &RewardPages::tweenDailyRewardBG)
        .field("tweenLifeD_Reward", &MainMenu::rewards_, &RewardPages::tweenLifeD_Reward)
        .field("tweenBananasD_Reward", &MainMenu::rewards_, &RewardPages::tweenBananasD_Reward)
        .field("tweenDRStats", &MainMenu::rewards_, &RewardPages::tweenDRStats)
        .field("tweenDRUnlockBtn", &MainMenu::rewards_, &RewardPages::tweenDRUnlockBtn)
        .field("tweenDRClaimBtn", &MainMenu::rewards_, &RewardPages::tweenDRClaimBtn)
        .field("tweenDR_ADOne", &MainMenu::rewards_, &RewardPages::tweenDR_ADOne)
        .field("tweenDR_ADTwo", &MainMenu::rewards_, &RewardPages::tweenDR_ADTwo)
        .field("tweenDR_ADThree", &MainMenu::rewards_, &RewardPages::tweenDR_ADThree)
        .field("tweenDR_BackBtn", &MainMenu::rewards_, &RewardPages::tweenDR_BackBtn)
        .field("uv", &MainMenu::backdrop_, &MenuBackdrop::uv)
        .field("tweenHourlyRewardBG", &MainMenu::rewards_, &RewardPages::tweenHourlyRewardBG)
        .field("tweenLifeH_Reward", &MainMenu::rewards_, &RewardPages::tweenLifeH_Reward)
        .field("tweenBananasH_Reward", &MainMenu::rewards_, &RewardPages::tweenBananasH_Reward)
        .field("tweenHRStats", &MainMenu::rewards_, &RewardPages::tweenHRStats)
        .field("tweenHRUnlockBtn", &MainMenu::rewards_, &RewardPages::tweenHRUnlockBtn)
        .field("tweenHRClaimBtn", &MainMenu::rewards_, &RewardPages::tweenHRClaimBtn)
        .field("tweenHR_watchVideoBanana", &MainMenu::rewards_,
               &RewardPages::tweenHR_watchVideoBanana)
        .field("tweenHR_watchVideoLife", &MainMenu::rewards_, &RewardPages::tweenHR_watchVideoLife)
        .field("tweenHR_BackBtn", &MainMenu::rewards_, &RewardPages::tweenHR_BackBtn)
        .field("tweenOPBackground", &MainMenu::options_, &OptionsPage::tweenOPBackground)
        .field("tweenOPMusic", &MainMenu::options_, &OptionsPage::tweenOPMusic)
        .field("tweenOPSound", &MainMenu::options_, &OptionsPage::tweenOPSound)
        .field("tweenAd1Sound", &MainMenu::options_, &OptionsPage::tweenAd1Sound)
        .field("tweenAd2Sound", &MainMenu::options_, &OptionsPage::tweenAd2Sound)
        .field("tweenAd3Sound", &MainMenu::options_, &OptionsPage::tweenAd3Sound)
        .field("tweenOPBackBtn", &MainMenu::options_, &OptionsPage::tweenOPBackBtn)
        .field("tweenExitBg", &MainMenu::quit_, &QuitPrompt::tweenExitBg)
        .field("tweenDropDown", &MainMenu::dropDown_, &DropDownPanel::tweenDropDown)
        .field("isDown", &MainMenu::dropDown_, &DropDownPanel::isDown)
        .field("dropDownBtn", &MainMenu::dropDown_, &DropDownPanel::dropDownBtn)
        .field("animArrow", &MainMenu::dropDown_, &DropDownPanel::animArrow)
        .field("bannerAds", &MainMenu::banners_, &BannerStrip::bannerAds)
        .field("bannerNum", &MainMenu::banners_, &BannerStrip::bannerNum)
        .field("mColor", &MainMenu::backdrop_, &MenuBackdrop::mColor)
        .field("endColor", &MainMenu::backdrop_, &MenuBackdrop::endColor)
        .field("players", &MainMenu::characters_, &CharacterPage::players)
        .field("playerPrices", &MainMenu::characters_, &CharacterPage::playerPrices)
        .field("playerNames", &MainMenu::characters_, &CharacterPage::playerNames)
        .field("lockBtn", &MainMenu::characters_, &CharacterPage::lockBtn)
        .field("selectBtn", &MainMenu::characters_, &CharacterPage::selectBtn)
        .field("SelectedPlayer", &MainMenu::characters_, &CharacterPage::SelectedPlayer)
        .field("playerPrice_T", &MainMenu::characters_, &CharacterPage::playerPrice_T)
        .field("playerNameText", &MainMenu::characters_, &CharacterPage::playerNameText)
        .field("tweenBg", &MainMenu::characters_, &CharacterPage::tweenBg)
        .field("YesnoBtnObj_Music", &MainMenu::options_, &OptionsPage::YesnoBtnObj_Music)
        .field("YesnoBtnObj_Sound", &MainMenu::options_, &OptionsPage::YesnoBtnObj_Sound)
        .field("YesnoBtnTextures", &MainMenu::options_, &OptionsPage::YesnoBtnTextures)
        .field("soundFg", &MainMenu::options_, &OptionsPage::soundFg)
        .field("musicFb", &MainMenu::options_, &OptionsPage::musicFb)
        .field("banana_T", &MainMenu::main_, &MenuMainPage::banana_T)
        .field("life_T", &MainMenu::main_, &MenuMainPage::life_T)
        .field("subject", &MainMenu::links_, &MenuLinks::subject)
        .field("body", &MainMenu::links_, &MenuLinks::body)
        .op("TweenMenuPage", &MainMenu::TweenMenuPage)
        .op("DeTweenMenuPage", &MainMenu::DeTweenMenuPage)
        .op("TweenPlayerSelection", &MainMenu::TweenPlayerSelection)
        .op("DeTweenPlayerSelection", &MainMenu::DeTweenPlayerSelection)
        .op("TweenDailyReward", &MainMenu::TweenDailyReward)
        .op("DeTweenDailyReward", &MainMenu::DeTweenDailyReward)
        .op("TweenHourlyReward", &MainMenu::TweenHourlyReward)
        .op("DeTweenHourlyReward", &MainMenu::DeTweenHourlyReward)
        .op("TweenOptionPage", &MainMenu::TweenOptionPage)
        .op("DeTweenOptionPage", &MainMenu::DeTweenOptionPage)
        .op("TweenAreYouSurePage", &MainMenu::TweenAreYouSurePage)
        .op("DeTweenAreYouSurePage", &MainMenu::DeTweenAreYouSurePage)
        .op("OnClickPlayerSelection", &MainMenu::OnClickPlayerSelection)
        .op("OnClickDailyReward", &MainMenu::OnClickDailyReward)
        .op("OnclickHourlyReward", &MainMenu::OnclickHourlyReward)
        .op("OnClickOptions", &MainMenu::OnClickOptions)
        .op("OnclickBackFromPlayerSelection", &MainMenu::OnclickBackFromPlayerSelection)
        .op("OnclickBackFromDailyreward", &MainMenu::OnclickBackFromDailyreward)
        .op("OnclickBackFromHourlyreward", &MainMenu::OnclickBackFromHourlyreward)
        .op("OnClickBackFromOptions", &MainMenu::OnClickBackFromOptions)
        .op("OnTweenStart", &MainMenu::OnTweenStart)
        .op("OnTweenComplete", &MainMenu::OnTweenComplete)
        .op("TitleParticles", &MainMenu::TitleParticles)
        .op("PlayBtnAnim", &MainMenu::PlayBtnAnim)
        .op("OnClickPlay", &MainMenu::OnClickPlay)
        .op("OnClickPlay1", &MainMenu::OnClickPlay1)
        .op("YesCloseGame", &MainMenu::YesCloseGame)
        .op("NodontClose", &MainMenu::NodontClose)
        .op("OnClickDropDown", &MainMenu::OnClickDropDown)
        .op("OnClickLeftBanner", &MainMenu::OnClickLeftBanner)
        .op("OnClickRightBanner", &MainMenu::OnClickRightBanner)
        .op("FirstAd", &MainMenu::FirstAd)
        .op("changeColor", &MainMenu::changeColor)
        .op("LastSelectedPlayer", &MainMenu::LastSelectedPlayer)
        .op("CheckPlayerLock", &MainMenu::CheckPlayerLock)
        .op("Left", &MainMenu::Left)
        .op("right", &MainMenu::right)
        .op("PurchasePalyer", &MainMenu::PurchasePalyer)
        .op("TweenNotEnoughPopUp", &MainMenu::TweenNotEnoughPopUp)
        .op("DeTweenNotEnoughPopUp", &MainMenu::DeTweenNotEnoughPopUp)
        .op("ClosePopUp", &MainMenu::ClosePopUp)
        .op("WatchVideo", &MainMenu::WatchVideo)
        .op("OnClickMusicOnOff", &MainMenu::OnClickMusicOnOff)
        .op("OnClicSoundOnOff", &MainMenu::OnClicSoundOnOff)
        .op("SetMusic_DisplayTexture", &MainMenu::SetMusic_DisplayTexture)
        .op("SetSound_DisplayTexture", &MainMenu::SetSound_DisplayTexture)
        .op("MoveSound", &MainMenu::MoveSound)
        .op("buttonSound", &MainMenu::buttonSound)
        .op("JumpSound", &MainMenu::JumpSound)
        .op("UpdateScores", &MainMenu::UpdateScores)
        .op("UpdateAllKindOfScores", &MainMenu::UpdateAllKindOfScores)
        .op("WatchVideo_Banana", &MainMenu::WatchVideo_Banana)
        .op("WatchVideo_life", &MainMenu::WatchVideo_life)
        .op("LoadRewardVideos", &MainMenu::LoadRewardVideos)
        .op("OfflineAd", &MainMenu::OfflineAd)
        .op("OnClickBannerAds", &MainMenu::OnClickBannerAds)
        .op("Share", &MainMenu::Share)
        .op("Rate", &MainMenu::Rate);
}

// --- start and backdrop ---------------------------------------------------------------------

void MainMenu::onStarted() {
    // instance() returns a reference into the current DropSession, so this assignment replaces the
    // menu handle stored there.
    instance() = this;
    // First launch only: "once" guards it, so lives are never topped up again here.
    if (GameData::Getonce() == 0) {
        GameData::SetOnce(1);
        GameData::SetLife(3);
    }
    // Holds the play button's idle animation back while the page comes in; PlayBtnAnim starts it.
    main_.holdPlayButtonIdle();
    TweenMenuPage();
    // Touches are locked while the page arrives, as on a page change; PlayBtnAnim releases the
    // lock through OnTweenComplete.
    OnTweenStart();
    options_.readSwitches();
    UpdateScores();
    // LoadingSplashScreen sets this name before it loads the menu, so the opening ad runs when the
    // menu follows the splash and is skipped once the name has changed.
    if (SceneAds::currenPage == "splashscreen") {
        FirstAd();
    }
}

void MainMenu::onFrame() {
    // Passing the frame time lets the backdrop advance by elapsed time rather than by frame count.
    backdrop_.step(time().frameTime());
}

// --- pages ----------------------------------------------------------------------------------

void MainMenu::TweenMenuPage() {
    // Reached directly at start and by name from the delayed calls of the back buttons.
    main_.show(object());
}

void MainMenu::DeTweenMenuPage() {
    main_.hide(object());
}

void MainMenu::TweenPlayerSelection() {
    characters_.show(object());
    // The model, name and lock state wait for the page to arrive. After a click there are 0.5
    // seconds before this method and 1.4 after it, so the character appears about 1.9 seconds
    // later.
    callLater("LastSelectedPlayer", 1.4f);
}

void MainMenu::DeTweenPlayerSelection() {
    characters_.hide(object());
}

void MainMenu::TweenDailyReward() {
    rewards_.showDaily(object());
}

void MainMenu::DeTweenDailyReward() {
    rewards_.hideDaily(object());
}

void MainMenu::TweenHourlyReward() {
    rewards_.showHourly(object());
}

void MainMenu::DeTweenHourlyReward() {
    rewards_.hideHourly(object());
}

void MainMenu::TweenOptionPage() {
    options_.show(object());
}

void MainMenu::DeTweenOptionPage() {
    options_.hide(object());
}

void MainMenu::TweenAreYouSurePage() {
    // The title particles belong to the main page, so their handle is passed to the prompt, which
    // does not hold it; closing passes the same handle.
    quit_.open(main_.titleParticles);
}

void MainMenu::DeTweenAreYouSurePage() {
    quit_.close(main_.titleParticles);
}

// --- transitions ----------------------------------------------------------------------------

void MainMenu::OnClickPlayerSelection() {
    // The lock comes before anything moves, so a second press during the change can't start
    // another one. Nothing in this handler releases it, so it holds through the delay as well.
    OnTweenStart();
    DeTweenMenuPage();
    callLater("TweenPlayerSelection", 0.5f);
}

void MainMenu::OnClickDailyReward() {
    OnTweenStart();
    DeTweenMenuPage();
    callLater("TweenDailyReward", 0.5f);
}

void MainMenu::OnclickHourlyReward() {
    OnTweenStart();
    DeTweenMenuPage();
    // The hourly and options pages wait a full second, twice as long as the character and daily
    // pages, while the main page leaves.
    callLater("TweenHourlyReward", 1.0f);
}

void MainMenu::OnClickOptions() {
    OnTweenStart();
    DeTweenMenuPage();
    callLater("TweenOptionPage", 1.0f);
}

void MainMenu::OnclickBackFromPlayerSelection() {
    DeTweenPlayerSelection();
    callLater("TweenMenuPage", 1.4f);
    OnTweenStart();
    // Switches the model off at once instead of after the 1.4 seconds, so it does not linger while
    // the page leaves and the main page returns.
    characters_.hideStored();
}

void MainMenu::OnclickBackFromDailyreward() {
    OnTweenStart();
    DeTweenDailyReward();
    callLater("TweenMenuPage", 1.4f);
}

void MainMenu::OnclickBackFromHourlyreward() {
    OnTweenStart();
    DeTweenHourlyReward();
    callLater("TweenMenuPage", 1.4f);
}

void MainMenu::OnClickBackFromOptions() {
    OnTweenStart();
    DeTweenOptionPage();
    // Waits 1.5 seconds, a little longer than the 1.4 of the other back buttons.
    callLater("TweenMenuPage", 1.5f);
}

// --- the main page, its overlays and the backdrop -------------------------------------------

void MainMenu::OnTweenStart() {
    // Set at the menu's start and on page changes; a lock without a later OnTweenComplete would
    // leave the menu unresponsive.
    main_.setTouchLock(true);
}

// Registered by name as well as called from PlayBtnAnim, so an animation can release the lock when
// it ends.
void MainMenu::OnTweenComplete() {
    main_.setTouchLock(false);
}

void MainMenu::TitleParticles() {
    main_.followTitle();
}

// Ends the main page's arrival: the idle animation starts and, in the same step, touches are
// accepted again.
void MainMenu::PlayBtnAnim() {
    main_.startPlayButtonIdle();
    OnTweenComplete();
}

// Leaves the stored character as it is, unlike OnClickPlay1.
void MainMenu::OnClickPlay() {
    scenes().load(GameScenes::kDropPlay);
}

void MainMenu::OnClickPlay1() {
    // Stored before the load so that the new scene finds character 0. The earlier choice is
    // overwritten, so the character page will start from 0 next time too.
    GameData::SetCurrentPlayer(0);
    scenes().load(GameScenes::kDropPlay);
}

void MainMenu::YesCloseGame() {
    QuitPrompt::quitApp(runtime());
}

// Refusing to quit starts closing the prompt and then runs the full-screen ads.
void MainMenu::NodontClose() {
    DeTweenAreYouSurePage();
    runFullScreenAds();
}

void MainMenu::OnClickDropDown() {
    // One handler serves both directions: the panel's isDown decides which, and the scene name
    // follows it.
    dropDown_.toggle();
}

void MainMenu::OnClickLeftBanner() {
    // The bounds are checked inside the strip, so repeated presses at an end need no guard here.
    banners_.left();
}

void MainMenu::OnClickRightBanner() {
    banners_.right();
}

void MainMenu::FirstAd() {
    runFullScreenAds();
}

void MainMenu::changeColor() {
    // The render settings are a runtime service, so they are fetched here and handed to the
    // backdrop part.
    backdrop_.changeColor(runtime().service<RenderSettings>());
}

// --- the character page ---------------------------------------------------------------------

void MainMenu::LastSelectedPlayer() {
    // Reads the choice from GameData on arrival, so it shows what was stored last and not where
    // the arrows stand.
    characters_.showStored();
}

void MainMenu::CheckPlayerLock(int player) {
    characters_.checkLock(player);
}

void MainMenu::Left() {
    characters_.left();
}

void MainMenu::right() {
    characters_.right();
}

void MainMenu::PurchasePalyer() {
    // A purchase lowers the stored banana count but does not touch the main page's counters, which
    // would keep the old number without this refresh. A false result means nothing was spent, so
    // there is nothing to redraw.
    if (characters_.purchase()) {
        UpdateScores();
    }
}

void MainMenu::TweenNotEnoughPopUp() {
    characters_.openPopup();
}

void MainMenu::DeTweenNotEnoughPopUp() {
    characters_.closePopup();
}

void MainMenu::ClosePopUp() {
    // Takes the same path as DeTweenNotEnoughPopUp, so the hidden character model comes back too.
    DeTweenNotEnoughPopUp();
}

void MainMenu::WatchVideo() {
    CharacterPage::watchVideo();
}

// --- options and sounds ---------------------------------------------------------------------

void MainMenu::OnClickMusicOnOff() {
    options_.toggleMusic();
}

void MainMenu::OnClicSoundOnOff() {
    options_.toggleSound();
}

void MainMenu::SetMusic_DisplayTexture() {
    options_.showMusicOff();
}

void MainMenu::SetSound_DisplayTexture() {
    options_.showSoundOff();
}

void MainMenu::MoveSound() {
    // The handle is empty until an audio keeper has been created, and the menu then stays silent.
    // The player's sound setting is applied beyond playEffect, so it needs no check here.
    if (AudioManager* audio = AudioManager::instance.get()) {
        AudioManager::playEffect(audio->moveSound);
    }
}

void MainMenu::buttonSound() {
    if (AudioManager* audio = AudioManager::instance.get()) {
        AudioManager::playEffect(audio->btnSound);
    }
}

void MainMenu::JumpSound() {
    // The menu has nothing that jumps; the hook stays for scene bindings.
}

// --- counters, videos and outward buttons ---------------------------------------------------

void MainMenu::UpdateScores() {
    main_.updateCounters();
}

void MainMenu::UpdateAllKindOfScores() {}

void MainMenu::WatchVideo_Banana() {
    // The string tells watchVideoFor which reward the video is for; the life button takes the same
    // route with "Life_1".
    RewardPages::watchVideoFor("banana");
}

void MainMenu::WatchVideo_life() {
    RewardPages::watchVideoFor("Life_1");
}

void MainMenu::LoadRewardVideos() {
    RewardPages::loadRewardVideos();
}

void MainMenu::OfflineAd(int no) {
    // The number is passed on unchanged, so scene bindings must use one that openHouseAd handles.
    MenuLinks::openHouseAd(runtime(), no);
}

void MainMenu::OnClickBannerAds() {
    MenuLinks::openBanner(runtime());
}

void MainMenu::Share() {
    // Called on links_ and not on the class, as this part holds the subject and body texts set in
    // the scene.
    links_.share(runtime());
}

void MainMenu::Rate() {
    links_.rate(runtime());
}

// Keeps the handle in the current DropSession instead of a static member, so it follows whichever
// session is current. Returning a reference is what lets onStarted assign through it.
Handle<MainMenu>& MainMenu::instance() {
    return DropSession::current().menu;
}

}  // namespace quorvik
