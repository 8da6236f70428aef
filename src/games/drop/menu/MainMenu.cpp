#include "drop/menu/MainMenu.h"

#include <string>

#include "drop/GameData.h"
#include "drop/menu/AudioManager.h"
#include "drop/menu/MenuPages.h"
#include "drop/menu/TubeBackdrop.h"
#include "drop/services/videoads.h"
#include "platform/anim/Animator.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenRequest.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/TextLabel.h"
#include "shared/services/AppAds.h"
#include "shared/services/BuildSettings.h"
#include "shared/services/SceneAds.h"
#include "shared/services/ShareIntent.h"
#include "shared/services/StorePages.h"

namespace quorvik {

namespace {

constexpr int kCharacters = 6;
constexpr int kLastFogColour = 4;
constexpr float kBannerWidth = 520.0f;
constexpr int kBannerLimit = 2;
constexpr float kPopupTime = 0.3f;
constexpr float kPanelTime = 0.5f;
constexpr Vec3 kDropDownOpen{0.0f, -230.0f, 0.0f};
constexpr Vec3 kFlipped{1.0f, -1.0f, 1.0f};
constexpr int kSwitchOff = 1;
constexpr int kSwitchOn = 0;

void setActive(const Handle<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) {
        o->setActive(active);
    }
}

void setText(const Handle<TextLabel>& label, const std::string& text) {
    if (TextLabel* l = label.get()) {
        l->text = text;
    }
}

void setLocalScale(const Handle<SceneObject>& object, const Vec3& scale) {
    if (SceneObject* o = object.get()) {
        o->transform().setLocalScale(scale);
    }
}

void scaleTo(const Handle<SceneObject>& object, const Vec3& to, float time, const char* ease) {
    if (SceneObject* o = object.get()) {
        Tweens::run(TweenRequest::scaleLocal(*o, to, time).setEase(ease));
    }
}

void moveTo(const Handle<SceneObject>& object, const Vec3& to, float time, const char* ease) {
    if (SceneObject* o = object.get()) {
        Tweens::run(TweenRequest::moveLocal(*o, to, time).setEase(ease));
    }
}

// The picture that takes the taps of a main-page button: on the object itself (child < 0) or
// on one of its children.
Image* pictureOf(const Handle<SceneObject>& button, int child) {
    SceneObject* o = button.get();
    if (o != nullptr && child >= 0) {
        o = o->child(static_cast<std::size_t>(child));
    }
    return o != nullptr ? o->get<Image>() : nullptr;
}

// A stored character number that indexes none of the page's arrays (a store written by hand)
// is skipped with a line that says so, never read out of bounds.
template <typename T>
const T* entry(const std::vector<T>& values, int index, const char* field) {
    if (index < 0 || index >= static_cast<int>(values.size())) {
        Log::warningf("MainMenu: no {} entry for character {}", field, index);
        return nullptr;
    }
    return &values[static_cast<std::size_t>(index)];
}

}  // namespace

void MainMenu::describe(ClassInfo& c) {
    c.staticField("instance", &MainMenu::instance)
        .field("platformRotateSpeed", &MainMenu::platformRotateSpeed)
        .field("circle_Tube", &MainMenu::circle_Tube)
        .field("titleParticles", &MainMenu::titleParticles)
        .field("tweenTitle", &MainMenu::tweenTitle)
        .field("tweenLife", &MainMenu::tweenLife)
        .field("tweenDimonds", &MainMenu::tweenDimonds)
        .field("tweenPlayerSelection", &MainMenu::tweenPlayerSelection)
        .field("tweenPlayBtn", &MainMenu::tweenPlayBtn)
        .field("tweenDailyRewardBtn", &MainMenu::tweenDailyRewardBtn)
        .field("tweenHourlyRewardBtn", &MainMenu::tweenHourlyRewardBtn)
        .field("tweenSetting", &MainMenu::tweenSetting)
        .field("tweenAchivement", &MainMenu::tweenAchivement)
        .field("tweenLeaderBoardBtn", &MainMenu::tweenLeaderBoardBtn)
        .field("tweenShare", &MainMenu::tweenShare)
        .field("particles", &MainMenu::particles)
        .field("tween_PS_BG", &MainMenu::tween_PS_BG)
        .field("tweenRightArrow", &MainMenu::tweenRightArrow)
        .field("tweenLeftArrow", &MainMenu::tweenLeftArrow)
        .field("tweenSelectBtn", &MainMenu::tweenSelectBtn)
        .field("tweendisplayLock_Price", &MainMenu::tweendisplayLock_Price)
        .field("tweenPlayerName", &MainMenu::tweenPlayerName)
        .field("tweenBackBtn", &MainMenu::tweenBackBtn)
        .field("tweenDailyRewardBG", &MainMenu::tweenDailyRewardBG)
        .field("tweenLifeD_Reward", &MainMenu::tweenLifeD_Reward)
        .field("tweenBananasD_Reward", &MainMenu::tweenBananasD_Reward)
        .field("tweenDRStats", &MainMenu::tweenDRStats)
        .field("tweenDRUnlockBtn", &MainMenu::tweenDRUnlockBtn)
        .field("tweenDRClaimBtn", &MainMenu::tweenDRClaimBtn)
        .field("tweenDR_ADOne", &MainMenu::tweenDR_ADOne)
        .field("tweenDR_ADTwo", &MainMenu::tweenDR_ADTwo)
        .field("tweenDR_ADThree", &MainMenu::tweenDR_ADThree)
        .field("tweenDR_BackBtn", &MainMenu::tweenDR_BackBtn)
        .field("uv", &MainMenu::uv)
        .field("tweenHourlyRewardBG", &MainMenu::tweenHourlyRewardBG)
        .field("tweenLifeH_Reward", &MainMenu::tweenLifeH_Reward)
        .field("tweenBananasH_Reward", &MainMenu::tweenBananasH_Reward)
        .field("tweenHRStats", &MainMenu::tweenHRStats)
        .field("tweenHRUnlockBtn", &MainMenu::tweenHRUnlockBtn)
        .field("tweenHRClaimBtn", &MainMenu::tweenHRClaimBtn)
        .field("tweenHR_watchVideoBanana", &MainMenu::tweenHR_watchVideoBanana)
        .field("tweenHR_watchVideoLife", &MainMenu::tweenHR_watchVideoLife)
        .field("tweenHR_BackBtn", &MainMenu::tweenHR_BackBtn)
        .field("tweenOPBackground", &MainMenu::tweenOPBackground)
        .field("tweenOPMusic", &MainMenu::tweenOPMusic)
        .field("tweenOPSound", &MainMenu::tweenOPSound)
        .field("tweenAd1Sound", &MainMenu::tweenAd1Sound)
        .field("tweenAd2Sound", &MainMenu::tweenAd2Sound)
        .field("tweenAd3Sound", &MainMenu::tweenAd3Sound)
        .field("tweenOPBackBtn", &MainMenu::tweenOPBackBtn)
        .field("tweenExitBg", &MainMenu::tweenExitBg)
        .field("tweenDropDown", &MainMenu::tweenDropDown)
        .field("isDown", &MainMenu::isDown)
        .field("dropDownBtn", &MainMenu::dropDownBtn)
        .field("animArrow", &MainMenu::animArrow)
        .field("bannerAds", &MainMenu::bannerAds)
        .field("bannerNum", &MainMenu::bannerNum)
        .field("mColor", &MainMenu::mColor)
        .field("endColor", &MainMenu::endColor)
        .field("players", &MainMenu::players)
        .field("playerPrices", &MainMenu::playerPrices)
        .field("playerNames", &MainMenu::playerNames)
        .field("lockBtn", &MainMenu::lockBtn)
        .field("selectBtn", &MainMenu::selectBtn)
        .field("SelectedPlayer", &MainMenu::SelectedPlayer)
        .field("playerPrice_T", &MainMenu::playerPrice_T)
        .field("playerNameText", &MainMenu::playerNameText)
        .field("tweenBg", &MainMenu::tweenBg)
        .field("YesnoBtnObj_Music", &MainMenu::YesnoBtnObj_Music)
        .field("YesnoBtnObj_Sound", &MainMenu::YesnoBtnObj_Sound)
        .field("YesnoBtnTextures", &MainMenu::YesnoBtnTextures)
        .field("soundFg", &MainMenu::soundFg)
        .field("musicFb", &MainMenu::musicFb)
        .field("banana_T", &MainMenu::banana_T)
        .field("life_T", &MainMenu::life_T)
        .field("subject", &MainMenu::subject)
        .field("body", &MainMenu::body)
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
    instance = this;
    // First launch only: "once" guards it, so lives are never topped up again here.
    if (GameData::Getonce() == 0) {
        GameData::SetOnce(1);
        GameData::SetLife(3);
    }
    // The Play button's idle animation waits until the button has grown (PlayBtnAnim); a scene
    // file cannot switch a single component off.
    if (Animator* idle = playButtonAnimator()) {
        idle->setEnabled(false);
    }
    TweenMenuPage();
    OnTweenStart();
    soundFg = GameData::GetSound();
    musicFb = GameData::GetMusic();
    if (GameData::GetSound() == kSwitchOff) {
        SetSound_DisplayTexture();
    }
    if (GameData::GetMusic() == kSwitchOff) {
        SetMusic_DisplayTexture();
    }
    UpdateScores();
    if (SceneAds::currenPage == "splashscreen") {
        FirstAd();
    }
}

void MainMenu::onFrame() {
    TubeBackdrop::step(circle_Tube.get(), platformRotateSpeed, time().frameTime(), uv);
}

// --- pages ----------------------------------------------------------------------------------

void MainMenu::playMoves(const std::vector<PageMove>& moves) {
    for (const PageMove& m : moves) {
        SceneObject* element = (this->*m.element).get();
        if (element == nullptr) {
            continue;
        }
        TweenRequest request = m.property == TweenProperty::LocalScale
                                   ? TweenRequest::scaleLocal(*element, m.to, m.time)
                                   : TweenRequest::moveLocal(*element, m.to, m.time);
        request.setEase(m.ease).setDelay(m.delay);
        if (m.callback != nullptr) {
            request.setOnComplete(object(), m.callback);
        }
        Tweens::run(std::move(request));
    }
}

void MainMenu::TweenMenuPage() {
    GameData::currentScene = "Menu";
    particles = 1;
    playMoves(MenuPages::showMain());
}

void MainMenu::DeTweenMenuPage() {
    particles = 0;
    playMoves(MenuPages::hideMain());
}

void MainMenu::TweenPlayerSelection() {
    GameData::currentScene = "PlayerSelection";
    playMoves(MenuPages::showCharacters());
    callLater("LastSelectedPlayer", 1.4f);
}

void MainMenu::DeTweenPlayerSelection() {
    playMoves(MenuPages::hideCharacters());
}

void MainMenu::TweenDailyReward() {
    GameData::currentScene = "DailyReward";
    playMoves(MenuPages::showDaily());
}

void MainMenu::DeTweenDailyReward() {
    playMoves(MenuPages::hideDaily());
}

void MainMenu::TweenHourlyReward() {
    GameData::currentScene = "HourlyReward";
    playMoves(MenuPages::showHourly());
}

void MainMenu::DeTweenHourlyReward() {
    playMoves(MenuPages::hideHourly());
}

void MainMenu::TweenOptionPage() {
    GameData::currentScene = "Option";
    playMoves(MenuPages::showOptions());
}

void MainMenu::DeTweenOptionPage() {
    playMoves(MenuPages::hideOptions());
}

void MainMenu::TweenAreYouSurePage() {
    // The back key runs this twice in one press (the page name it writes is dispatched too);
    // the second request replaces the first, so the prompt still ends fully open.
    GameData::currentScene = "NotEnoughPopUp";
    setActive(titleParticles, false);
    scaleTo(tweenExitBg, Vec3::one(), kPopupTime, "easeInOutBounce");
}

void MainMenu::DeTweenAreYouSurePage() {
    setActive(titleParticles, true);
    scaleTo(tweenExitBg, Vec3::zero(), kPopupTime, "linear");
}

// --- transitions ----------------------------------------------------------------------------

void MainMenu::OnClickPlayerSelection() {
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
    showModel(GameData::GetCurrentPlayer(), false);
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
    callLater("TweenMenuPage", 1.5f);
}

// --- the touch lock, the title and the Play button -----------------------------------------

void MainMenu::setTouchLock(bool locked) {
    Image* pictures[] = {pictureOf(tweenPlayBtn, -1),        pictureOf(tweenDailyRewardBtn, 0),
                         pictureOf(tweenHourlyRewardBtn, 0), pictureOf(tweenLeaderBoardBtn, 0),
                         pictureOf(tweenPlayerSelection, 0), pictureOf(tweenAchivement, 0),
                         pictureOf(tweenShare, 0),           pictureOf(tweenSetting, 1)};
    for (Image* picture : pictures) {
        if (picture != nullptr) {
            picture->touchReception = !locked;
        }
    }
}

void MainMenu::OnTweenStart() {
    setTouchLock(true);
}

void MainMenu::OnTweenComplete() {
    setTouchLock(false);
}

void MainMenu::TitleParticles() {
    setActive(titleParticles, particles == 1);
}

Animator* MainMenu::playButtonAnimator() const {
    SceneObject* button = tweenPlayBtn.get();
    SceneObject* holder = button != nullptr ? button->parent() : nullptr;
    return holder != nullptr ? holder->get<Animator>() : nullptr;
}

void MainMenu::PlayBtnAnim() {
    if (Animator* animator = playButtonAnimator()) {
        animator->setEnabled(true);
    }
    OnTweenComplete();
}

// --- buttons of the main page ---------------------------------------------------------------

void MainMenu::OnClickPlay() {
    scenes().load("GamePlay");
}

void MainMenu::OnClickPlay1() {
    GameData::SetCurrentPlayer(0);
    scenes().load("GamePlay");
}

void MainMenu::YesCloseGame() {
    if (Device* device = runtime().service<Device>()) {
        device->quit();
    }
}

void MainMenu::NodontClose() {
    DeTweenAreYouSurePage();
    runFullScreenAds();
}

void MainMenu::OnClickDropDown() {
    if (!isDown) {
        isDown = true;
        moveTo(tweenDropDown, kDropDownOpen, kPanelTime, "spring");
        setLocalScale(dropDownBtn, kFlipped);
        setLocalScale(animArrow, kFlipped);
        GameData::currentScene = "dropDown";
    } else {
        isDown = false;
        setLocalScale(dropDownBtn, Vec3::one());
        moveTo(tweenDropDown, Vec3::zero(), kPanelTime, "spring");
        setLocalScale(animArrow, Vec3::one());
        GameData::currentScene = "Menu";
    }
}

void MainMenu::OnClickLeftBanner() {
    bannerNum += 1;
    if (bannerNum <= kBannerLimit) {
        moveTo(bannerAds, {-kBannerWidth * static_cast<float>(bannerNum), 0.0f, 0.0f}, kPanelTime,
               "spring");
    } else {
        bannerNum = kBannerLimit;
    }
}

void MainMenu::OnClickRightBanner() {
    bannerNum -= 1;
    if (bannerNum >= -kBannerLimit) {
        moveTo(bannerAds, {-kBannerWidth * static_cast<float>(bannerNum), 0.0f, 0.0f}, kPanelTime,
               "spring");
    } else {
        bannerNum = -kBannerLimit;
    }
}

void MainMenu::FirstAd() {
    runFullScreenAds();
}

void MainMenu::changeColor() {
    mColor = mColor + 1 > kLastFogColour ? 0 : mColor + 1;
    const Color* colour = entry(endColor, mColor, "endColor");
    RenderSettings* settings = runtime().service<RenderSettings>();
    if (colour == nullptr || settings == nullptr) {
        return;
    }
    settings->fogColor = *colour;
    settings->fogEnabled = true;
}

// --- the character page ---------------------------------------------------------------------

void MainMenu::showModel(int player, bool on) {
    if (const Handle<SceneObject>* model = entry(players, player, "players")) {
        setActive(*model, on);
    }
}

void MainMenu::LastSelectedPlayer() {
    const int c = GameData::GetCurrentPlayer();
    showModel(c, true);
    if (const std::string* name = entry(playerNames, c, "playerNames")) {
        setText(playerNameText, *name);
    }
    CheckPlayerLock(c);
}

void MainMenu::CheckPlayerLock(int player) {
    const bool bought = GameData::GetPlayerLock(player) == 1;
    setActive(tweendisplayLock_Price, !bought);
    if (!bought) {
        if (const int* price = entry(playerPrices, player, "playerPrices")) {
            setText(playerPrice_T, std::to_string(*price));
        }
    }
    setActive(lockBtn, !bought);
    setActive(selectBtn, bought);
}

void MainMenu::Left() {
    if (SelectedPlayer <= 0) {
        SelectedPlayer = kCharacters;
    }
    SelectedPlayer -= 1;
    browsed();
}

void MainMenu::right() {
    if (SelectedPlayer > kCharacters - 2) {
        SelectedPlayer = -1;
    }
    SelectedPlayer += 1;
    browsed();
}

void MainMenu::browsed() {
    for (const Handle<SceneObject>& model : players) {
        setActive(model, false);
    }
    showModel(SelectedPlayer, true);
    // Stored at once, bought or not: the buy button acts on the stored character.
    GameData::SetCurrentPlayer(SelectedPlayer);
    CheckPlayerLock(SelectedPlayer);
    if (const std::string* name = entry(playerNames, GameData::GetCurrentPlayer(), "playerNames")) {
        setText(playerNameText, *name);
    }
}

void MainMenu::PurchasePalyer() {
    const int c = GameData::GetCurrentPlayer();
    const int* price = entry(playerPrices, c, "playerPrices");
    if (price == nullptr) {
        return;
    }
    const int bananas = GameData::GetBanana();
    // Exactly the price is enough: the popup says "not enough", which would be false then.
    if (*price <= bananas) {
        GameData::SetBanana(bananas - *price);
        GameData::SetPlayerLock(c);
        setActive(lockBtn, false);
        setActive(selectBtn, true);
        UpdateScores();
    } else {
        showModel(c, false);
        TweenNotEnoughPopUp();
    }
}

void MainMenu::TweenNotEnoughPopUp() {
    GameData::currentScene = "NotEnoughPopUp";
    scaleTo(tweenBg, Vec3::one(), kPopupTime, "linear");
}

void MainMenu::DeTweenNotEnoughPopUp() {
    showModel(GameData::GetCurrentPlayer(), true);
    scaleTo(tweenBg, Vec3::zero(), kPopupTime, "linear");
}

void MainMenu::ClosePopUp() {
    DeTweenNotEnoughPopUp();
}

void MainMenu::WatchVideo() {
    Log::debug("watchVideo");
}

// --- options and sounds ---------------------------------------------------------------------

void MainMenu::setSwitchPicture(const Handle<SceneObject>& button, int picture) {
    SceneObject* o = button.get();
    RawImage* image = o != nullptr ? o->get<RawImage>() : nullptr;
    const std::string* name = entry(YesnoBtnTextures, picture, "YesnoBtnTextures");
    if (image != nullptr && name != nullptr) {
        image->picture = *name;
    }
}

void MainMenu::OnClickMusicOnOff() {
    AudioManager* audio = AudioManager::instance.get();
    if (musicFb == kSwitchOn) {
        setSwitchPicture(YesnoBtnObj_Music, 0);
        GameData::SetMusic(kSwitchOff);
        if (audio != nullptr) {
            setActive(audio->BGM, false);
        }
        musicFb = kSwitchOff;
    } else if (musicFb == kSwitchOff) {
        setSwitchPicture(YesnoBtnObj_Music, 1);
        GameData::SetMusic(kSwitchOn);
        if (audio != nullptr) {
            setActive(audio->BGM, true);
        }
        musicFb = kSwitchOn;
    }
}

void MainMenu::OnClicSoundOnOff() {
    if (soundFg == kSwitchOn) {
        setSwitchPicture(YesnoBtnObj_Sound, 0);
        GameData::SetSound(kSwitchOff);
        soundFg = kSwitchOff;
    } else if (soundFg == kSwitchOff) {
        setSwitchPicture(YesnoBtnObj_Sound, 1);
        GameData::SetSound(kSwitchOn);
        soundFg = kSwitchOn;
    }
}

void MainMenu::SetMusic_DisplayTexture() {
    setSwitchPicture(YesnoBtnObj_Music, 0);
}

void MainMenu::SetSound_DisplayTexture() {
    setSwitchPicture(YesnoBtnObj_Sound, 0);
}

void MainMenu::MoveSound() {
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
    setText(banana_T, std::to_string(GameData::GetBanana()));
    setText(life_T, std::to_string(GameData::GetLife()));
}

void MainMenu::UpdateAllKindOfScores() {}

void MainMenu::WatchVideo_Banana() {
    GameData::reward = "banana";
    LoadRewardVideos();
}

void MainMenu::WatchVideo_life() {
    GameData::reward = "Life_1";
    LoadRewardVideos();
}

}  // namespace quorvik

namespace quorvik {

void MainMenu::LoadRewardVideos() {
    AppAds* ads = AppAds::instance.get();
    PrimaryRewardedVideo* video = ads != nullptr ? ads->rewardBasedVideo.get() : nullptr;
    if (video != nullptr && video->isLoaded()) {
        video->show();
        Log::debug("first videoad");
    } else if (videoads* network = videoads::instance.get()) {
        network->ShowRewardedAd();
    }
}

void MainMenu::OfflineAd(int no) {
    StorePages::openHouseAd(runtime(), no);
}

void MainMenu::OnClickBannerAds() {
    // The banners advertise the publisher's other games.
    StorePages::open(runtime(), BuildSettings::kPublisherPage);
}

void MainMenu::Share() {
    ShareIntent::share(runtime(), subject, body);
}

void MainMenu::Rate() {
    StorePages::open(runtime(), body);
}

void MainMenu::runFullScreenAds() {
    if (SceneAds* ads = SceneAds::instance.get()) {
        ads->FullScreenAds();
    }
}

}  // namespace quorvik
