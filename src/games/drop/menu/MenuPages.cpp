#include "drop/menu/MenuPages.h"

#include <array>
#include <cstddef>

#include "drop/menu/MainMenu.h"

namespace quorvik {

namespace {

using Element = Handle<SceneObject> MainMenu::*;

constexpr TweenProperty kMove = TweenProperty::LocalPosition;
constexpr TweenProperty kScale = TweenProperty::LocalScale;
constexpr Vec3 kHome{0.0f, 0.0f, 0.0f};
constexpr Vec3 kRight{1400.0f, 0.0f, 0.0f};
constexpr Vec3 kFarRight{1600.0f, 0.0f, 0.0f};
constexpr Vec3 kLeft{-1400.0f, 0.0f, 0.0f};
// The sound switch leaves a little short of the others.
constexpr Vec3 kSoundLeft{-1371.0f, 0.0f, 0.0f};

PageMove move(Element element, const Vec3& to, float time, const char* ease) {
    return {element, kMove, to, time, ease};
}

// The reward pages' rows, in the daily page's order; the hourly page fills the same rows.
struct RewardRow {
    float showTime;
    Vec3 hideTo;
    float hideTime;
    const char* hideEase;
};
constexpr std::array<RewardRow, 10> kRewardRows = {{
    {1.0f, kLeft, 2.0f, "linear"},
    {2.0f, kRight, 2.8f, "easeInSine"},
    {2.0f, kLeft, 2.8f, "easeInSine"},
    {2.5f, kRight, 2.7f, "easeInOutBack"},
    {2.5f, kRight, 2.5f, "easeInOutBack"},
    {2.5f, kRight, 2.5f, "easeInOutBack"},
    {2.6f, kRight, 2.0f, "easeInOutBack"},
    {2.7f, kRight, 1.5f, "easeInOutBack"},
    {2.8f, kRight, 1.0f, "easeInOutBack"},
    {2.9f, kRight, 1.0f, "easeInSine"},
}};

constexpr std::array<Element, 10> kDailyElements = {
    &MainMenu::tweenDailyRewardBG, &MainMenu::tweenLifeD_Reward, &MainMenu::tweenBananasD_Reward,
    &MainMenu::tweenDRStats,       &MainMenu::tweenDRClaimBtn,   &MainMenu::tweenDRUnlockBtn,
    &MainMenu::tweenDR_ADOne,      &MainMenu::tweenDR_ADTwo,     &MainMenu::tweenDR_ADThree,
    &MainMenu::tweenDR_BackBtn};
constexpr std::array<Element, 10> kHourlyElements = {&MainMenu::tweenHourlyRewardBG,
                                                     &MainMenu::tweenLifeH_Reward,
                                                     &MainMenu::tweenBananasH_Reward,
                                                     &MainMenu::tweenHRStats,
                                                     &MainMenu::tweenHRClaimBtn,
                                                     &MainMenu::tweenHRUnlockBtn,
                                                     &MainMenu::tweenHR_watchVideoBanana,
                                                     &MainMenu::tweenHR_watchVideoLife,
                                                     nullptr,
                                                     &MainMenu::tweenHR_BackBtn};

std::vector<PageMove> rewardPage(const std::array<Element, 10>& elements, bool show) {
    std::vector<PageMove> out;
    for (std::size_t i = 0; i < kRewardRows.size(); ++i) {
        if (elements[i] == nullptr) {
            continue;
        }
        const RewardRow& row = kRewardRows[i];
        out.push_back(show ? move(elements[i], kHome, row.showTime, "easeInBack")
                           : move(elements[i], row.hideTo, row.hideTime, row.hideEase));
    }
    return out;
}

}  // namespace

const std::vector<PageMove>& MenuPages::showMain() {
    static const std::vector<PageMove> moves = {
        {&MainMenu::tweenTitle,
         kScale,
         {1.0f, 1.0f, 1.0f},
         1.0f,
         "easeOutSine",
         0.0f,
         "TitleParticles"},
        move(&MainMenu::tweenLife, kHome, 1.5f, "easeInBack"),
        move(&MainMenu::tweenDimonds, kHome, 1.5f, "easeInBack"),
        move(&MainMenu::tweenPlayerSelection, kHome, 1.6f, "easeInBack"),
        move(&MainMenu::tweenDailyRewardBtn, kHome, 1.7f, "easeInBack"),
        move(&MainMenu::tweenHourlyRewardBtn, kHome, 1.8f, "easeInBack"),
        move(&MainMenu::tweenSetting, kHome, 1.9f, "easeInBack"),
        move(&MainMenu::tweenAchivement, kHome, 2.0f, "easeInBack"),
        move(&MainMenu::tweenLeaderBoardBtn, kHome, 2.1f, "easeInBack"),
        move(&MainMenu::tweenShare, kHome, 2.2f, "easeInBack"),
        // The Play button grows last; its end unlocks the page's buttons.
        {&MainMenu::tweenPlayBtn, kScale, {1.0f, 1.0f, 1.0f}, 0.8f, "spring", 2.4f, "PlayBtnAnim"},
    };
    return moves;
}

const std::vector<PageMove>& MenuPages::hideMain() {
    static const std::vector<PageMove> moves = {
        {&MainMenu::tweenPlayBtn, kScale, {0.0f, 0.0f, 0.0f}, 1.0f, "spring"},
        move(&MainMenu::tweenShare, kFarRight, 1.5f, "easeInBack"),
        move(&MainMenu::tweenLeaderBoardBtn, kFarRight, 1.6f, "easeInBack"),
        move(&MainMenu::tweenAchivement, kFarRight, 1.7f, "easeInBack"),
        move(&MainMenu::tweenSetting, kFarRight, 1.8f, "easeInBack"),
        move(&MainMenu::tweenHourlyRewardBtn, kLeft, 1.9f, "easeInBack"),
        move(&MainMenu::tweenDailyRewardBtn, kLeft, 2.0f, "easeInBack"),
        move(&MainMenu::tweenPlayerSelection, kLeft, 2.1f, "easeInBack"),
        move(&MainMenu::tweenDimonds, kLeft, 2.2f, "easeInBack"),
        move(&MainMenu::tweenLife, kRight, 2.3f, "easeInBack"),
        {&MainMenu::tweenTitle,
         kScale,
         {1.0f, 0.0f, 1.0f},
         2.4f,
         "easeInSine",
         0.0f,
         "TitleParticles"},
    };
    return moves;
}

const std::vector<PageMove>& MenuPages::showCharacters() {
    // The select button gets two requests; the second, on the same property, replaces the
    // first, so it travels with the later timing.
    static const std::vector<PageMove> moves = {
        move(&MainMenu::tween_PS_BG, kHome, 1.5f, "easeInBack"),
        move(&MainMenu::tweenRightArrow, kHome, 1.6f, "easeInBack"),
        move(&MainMenu::tweenLeftArrow, kHome, 1.7f, "easeInBack"),
        move(&MainMenu::tweenSelectBtn, kHome, 1.8f, "easeInBack"),
        move(&MainMenu::tweendisplayLock_Price, kHome, 1.9f, "easeInBack"),
        move(&MainMenu::tweenSelectBtn, kHome, 2.0f, "easeInBack"),
        move(&MainMenu::tweenPlayerName, kHome, 2.1f, "easeInBack"),
        move(&MainMenu::tweenBackBtn, kHome, 2.2f, "easeInBack"),
    };
    return moves;
}

const std::vector<PageMove>& MenuPages::hideCharacters() {
    static const std::vector<PageMove> moves = {
        move(&MainMenu::tween_PS_BG, kFarRight, 1.5f, "easeInBack"),
        move(&MainMenu::tweenRightArrow, kFarRight, 1.6f, "easeInBack"),
        move(&MainMenu::tweenLeftArrow, kFarRight, 1.7f, "easeInBack"),
        move(&MainMenu::tweenSelectBtn, kFarRight, 1.8f, "easeInBack"),
        move(&MainMenu::tweendisplayLock_Price, kLeft, 1.9f, "easeInBack"),
        move(&MainMenu::tweenSelectBtn, kLeft, 2.0f, "easeInBack"),
        move(&MainMenu::tweenPlayerName, kLeft, 2.1f, "easeInBack"),
        move(&MainMenu::tweenBackBtn, kLeft, 2.2f, "easeInBack"),
    };
    return moves;
}

const std::vector<PageMove>& MenuPages::showDaily() {
    static const std::vector<PageMove> moves = rewardPage(kDailyElements, true);
    return moves;
}

const std::vector<PageMove>& MenuPages::hideDaily() {
    static const std::vector<PageMove> moves = rewardPage(kDailyElements, false);
    return moves;
}

const std::vector<PageMove>& MenuPages::showHourly() {
    static const std::vector<PageMove> moves = rewardPage(kHourlyElements, true);
    return moves;
}

const std::vector<PageMove>& MenuPages::hideHourly() {
    static const std::vector<PageMove> moves = rewardPage(kHourlyElements, false);
    return moves;
}

const std::vector<PageMove>& MenuPages::showOptions() {
    static const std::vector<PageMove> moves = {
        move(&MainMenu::tweenOPBackground, kHome, 1.0f, "easeInBack"),
        move(&MainMenu::tweenOPMusic, kHome, 1.5f, "easeInBack"),
        move(&MainMenu::tweenOPSound, kHome, 2.0f, "easeInBack"),
        move(&MainMenu::tweenAd1Sound, kHome, 2.2f, "easeInBack"),
        move(&MainMenu::tweenAd2Sound, kHome, 2.3f, "easeInBack"),
        move(&MainMenu::tweenAd3Sound, kHome, 2.4f, "easeInBack"),
        move(&MainMenu::tweenOPBackBtn, kHome, 2.5f, "easeInBack"),
    };
    return moves;
}

const std::vector<PageMove>& MenuPages::hideOptions() {
    static const std::vector<PageMove> moves = {
        move(&MainMenu::tweenOPBackground, kRight, 2.0f, "easeInBack"),
        move(&MainMenu::tweenOPMusic, kRight, 1.5f, "easeInBack"),
        move(&MainMenu::tweenOPSound, kSoundLeft, 1.5f, "easeInBack"),
        move(&MainMenu::tweenAd1Sound, kRight, 2.2f, "easeInBack"),
        move(&MainMenu::tweenAd2Sound, kRight, 2.3f, "easeInBack"),
        move(&MainMenu::tweenAd3Sound, kRight, 2.4f, "easeInBack"),
        move(&MainMenu::tweenOPBackBtn, kRight, 2.3f, "easeInBack"),
    };
    return moves;
}

}  // namespace quorvik
