/*
 * Turns the show or hide of a page into tween requests taken from fixed tables. Each list function
 * builds its vector on the first call and returns a reference to that same vector afterwards. play
 * walks a list in order, finds each element through its member pointer on the given page, and
 * passes those present to run, which builds the request and submits it. The daily and hourly pages
 * share one table of rows and differ only in their element arrays.
 */
#include "drop/menu/MenuPages.h"

#include <array>
#include <cstddef>

#include "drop/menu/CharacterPage.h"
#include "drop/menu/MenuMainPage.h"
#include "drop/menu/OptionsPage.h"
#include "drop/menu/RewardPages.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace quorvik {

namespace {

// Points to a member of the page class, not to an object. The lists can therefore be built once
// and still work with whichever page instance play receives.
template <typename Page>
using Element = Handle<SceneObject> Page::*;

constexpr TweenProperty kMove = TweenProperty::LocalPosition;
constexpr TweenProperty kScale = TweenProperty::LocalScale;
// All position targets are local and differ only in x, so home is the origin of an element's
// parent and the pages slide sideways. To move an element's resting place, move its parent in the
// scene, not this constant.
constexpr Vec3 kHome{0.0f, 0.0f, 0.0f};
constexpr Vec3 kRight{1400.0f, 0.0f, 0.0f};
constexpr Vec3 kFarRight{1600.0f, 0.0f, 0.0f};
constexpr Vec3 kLeft{-1400.0f, 0.0f, 0.0f};
// The sound switch leaves a little short of the others.
constexpr Vec3 kSoundLeft{-1371.0f, 0.0f, 0.0f};

// Covers the plain slide: delay and callback keep the defaults of PageTween, 0 and none. Scale
// tweens and tweens with a callback are written out in full in the lists.
template <typename Page>
PageMove<Page> move(Element<Page> element, const Vec3& to, float time, const char* ease) {
    return {element, {kMove, to, time, ease}};
}

// The reward pages' rows, in the daily page's order; the hourly page fills the same rows.
struct RewardRow {
    // Showing uses only this field, since its target and curve are the same for all rows; the
    // other three fields describe the hide.
    float showTime;
    Vec3 hideTo;
    float hideTime;
    const char* hideEase;
};
// Rows pair with the element arrays by index. Index 6, for example, is tweenDR_ADOne on the daily
// page and tweenHR_watchVideoBanana on the hourly one: it arrives in 2.6 and leaves to the right
// in 2.0. A row added or moved here needs the same change in both arrays.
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

constexpr std::array<Element<RewardPages>, 10> kDailyElements = {
    &RewardPages::tweenDailyRewardBG,   &RewardPages::tweenLifeD_Reward,
    &RewardPages::tweenBananasD_Reward, &RewardPages::tweenDRStats,
    &RewardPages::tweenDRClaimBtn,      &RewardPages::tweenDRUnlockBtn,
    &RewardPages::tweenDR_ADOne,        &RewardPages::tweenDR_ADTwo,
    &RewardPages::tweenDR_ADThree,      &RewardPages::tweenDR_BackBtn};
// The null entry holds the place of the third ad tile. Without it the back button would slide up
// to index 8 and arrive in 2.8 with the wrong hide curve, instead of using row 9 with 2.9 and
// easeInSine.
constexpr std::array<Element<RewardPages>, 10> kHourlyElements = {
    &RewardPages::tweenHourlyRewardBG,
    &RewardPages::tweenLifeH_Reward,
    &RewardPages::tweenBananasH_Reward,
    &RewardPages::tweenHRStats,
    &RewardPages::tweenHRClaimBtn,
    &RewardPages::tweenHRUnlockBtn,
    &RewardPages::tweenHR_watchVideoBanana,
    &RewardPages::tweenHR_watchVideoLife,
    nullptr,
    &RewardPages::tweenHR_BackBtn};

std::vector<PageMove<RewardPages>> rewardPage(const std::array<Element<RewardPages>, 10>& elements,
                                              bool show) {
    std::vector<PageMove<RewardPages>> out;
    for (std::size_t i = 0; i < kRewardRows.size(); ++i) {
        // play applies the member pointer without testing it, so a null one must not get into a
        // list. The hourly lists end up with nine moves, the daily ones with ten.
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

void MenuPages::run(SceneObject& element, const PageTween& tween, SceneObject& menu) {
    // Anything that is not LocalScale is treated as a move, so another kind of property needs a
    // branch of its own here.
    TweenRequest request = tween.property == TweenProperty::LocalScale
                               ? TweenRequest::scaleLocal(element, tween.to, tween.time)
                               : TweenRequest::moveLocal(element, tween.to, tween.time);
    request.setEase(tween.ease).setDelay(tween.delay);
    // The callback is a name, not a function pointer. Renaming TitleParticles or PlayBtnAnim in
    // MainMenu means changing the strings in these lists too, and the compiler won't point out a
    // mismatch.
    if (tween.callback != nullptr) {
        request.setOnComplete(menu, tween.callback);
    }
    Tweens::run(std::move(request));
}

const std::vector<PageMove<MenuMainPage>>& MenuPages::showMain() {
    // The elements without a delay start together and arrive one after another because their
    // durations differ: the title at 1.0, the share button at 2.2. Play waits 2.4 and grows for
    // 0.8, so PlayBtnAnim is due at 3.2, when the others have arrived.
    static const std::vector<PageMove<MenuMainPage>> moves = {
        {&MenuMainPage::tweenTitle,
         {kScale, {1.0f, 1.0f, 1.0f}, 1.0f, "easeOutSine", 0.0f, "TitleParticles"}},
        move(&MenuMainPage::tweenLife, kHome, 1.5f, "easeInBack"),
        move(&MenuMainPage::tweenDimonds, kHome, 1.5f, "easeInBack"),
        move(&MenuMainPage::tweenPlayerSelection, kHome, 1.6f, "easeInBack"),
        move(&MenuMainPage::tweenDailyRewardBtn, kHome, 1.7f, "easeInBack"),
        move(&MenuMainPage::tweenHourlyRewardBtn, kHome, 1.8f, "easeInBack"),
        move(&MenuMainPage::tweenSetting, kHome, 1.9f, "easeInBack"),
        move(&MenuMainPage::tweenAchivement, kHome, 2.0f, "easeInBack"),
        move(&MenuMainPage::tweenLeaderBoardBtn, kHome, 2.1f, "easeInBack"),
        move(&MenuMainPage::tweenShare, kHome, 2.2f, "easeInBack"),
        // The Play button grows last; its end unlocks the page's buttons.
        {&MenuMainPage::tweenPlayBtn,
         {kScale, {1.0f, 1.0f, 1.0f}, 0.8f, "spring", 2.4f, "PlayBtnAnim"}},
    };
    return moves;
}

const std::vector<PageMove<MenuMainPage>>& MenuPages::hideMain() {
    // Play shrinks without a callback, so PlayBtnAnim follows a show only. The title is flattened
    // in y alone and takes longest, 2.4, so its particles are updated at the end of the hide.
    static const std::vector<PageMove<MenuMainPage>> moves = {
        {&MenuMainPage::tweenPlayBtn, {kScale, {0.0f, 0.0f, 0.0f}, 1.0f, "spring"}},
        move(&MenuMainPage::tweenShare, kFarRight, 1.5f, "easeInBack"),
        move(&MenuMainPage::tweenLeaderBoardBtn, kFarRight, 1.6f, "easeInBack"),
        move(&MenuMainPage::tweenAchivement, kFarRight, 1.7f, "easeInBack"),
        move(&MenuMainPage::tweenSetting, kFarRight, 1.8f, "easeInBack"),
        move(&MenuMainPage::tweenHourlyRewardBtn, kLeft, 1.9f, "easeInBack"),
        move(&MenuMainPage::tweenDailyRewardBtn, kLeft, 2.0f, "easeInBack"),
        move(&MenuMainPage::tweenPlayerSelection, kLeft, 2.1f, "easeInBack"),
        move(&MenuMainPage::tweenDimonds, kLeft, 2.2f, "easeInBack"),
        move(&MenuMainPage::tweenLife, kRight, 2.3f, "easeInBack"),
        {&MenuMainPage::tweenTitle,
         {kScale, {1.0f, 0.0f, 1.0f}, 2.4f, "easeInSine", 0.0f, "TitleParticles"}},
    };
    return moves;
}

const std::vector<PageMove<CharacterPage>>& MenuPages::showCharacters() {
    // The select button gets two requests; the second, on the same property, replaces the
    // first, so it travels with the later timing.
    static const std::vector<PageMove<CharacterPage>> moves = {
        move(&CharacterPage::tween_PS_BG, kHome, 1.5f, "easeInBack"),
        move(&CharacterPage::tweenRightArrow, kHome, 1.6f, "easeInBack"),
        move(&CharacterPage::tweenLeftArrow, kHome, 1.7f, "easeInBack"),
        move(&CharacterPage::tweenSelectBtn, kHome, 1.8f, "easeInBack"),
        move(&CharacterPage::tweendisplayLock_Price, kHome, 1.9f, "easeInBack"),
        move(&CharacterPage::tweenSelectBtn, kHome, 2.0f, "easeInBack"),
        move(&CharacterPage::tweenPlayerName, kHome, 2.1f, "easeInBack"),
        move(&CharacterPage::tweenBackBtn, kHome, 2.2f, "easeInBack"),
    };
    return moves;
}

const std::vector<PageMove<CharacterPage>>& MenuPages::hideCharacters() {
    // The select button is listed twice here as well. With the later request replacing the
    // earlier, it leaves to the left in 2.0, not to the right in 1.8; swapping the two entries
    // would change its side.
    static const std::vector<PageMove<CharacterPage>> moves = {
        move(&CharacterPage::tween_PS_BG, kFarRight, 1.5f, "easeInBack"),
        move(&CharacterPage::tweenRightArrow, kFarRight, 1.6f, "easeInBack"),
        move(&CharacterPage::tweenLeftArrow, kFarRight, 1.7f, "easeInBack"),
        move(&CharacterPage::tweenSelectBtn, kFarRight, 1.8f, "easeInBack"),
        move(&CharacterPage::tweendisplayLock_Price, kLeft, 1.9f, "easeInBack"),
        move(&CharacterPage::tweenSelectBtn, kLeft, 2.0f, "easeInBack"),
        move(&CharacterPage::tweenPlayerName, kLeft, 2.1f, "easeInBack"),
        move(&CharacterPage::tweenBackBtn, kLeft, 2.2f, "easeInBack"),
    };
    return moves;
}

const std::vector<PageMove<RewardPages>>& MenuPages::showDaily() {
    static const std::vector<PageMove<RewardPages>> moves = rewardPage(kDailyElements, true);
    return moves;
}

const std::vector<PageMove<RewardPages>>& MenuPages::hideDaily() {
    static const std::vector<PageMove<RewardPages>> moves = rewardPage(kDailyElements, false);
    return moves;
}

const std::vector<PageMove<RewardPages>>& MenuPages::showHourly() {
    static const std::vector<PageMove<RewardPages>> moves = rewardPage(kHourlyElements, true);
    return moves;
}

const std::vector<PageMove<RewardPages>>& MenuPages::hideHourly() {
    static const std::vector<PageMove<RewardPages>> moves = rewardPage(kHourlyElements, false);
    return moves;
}

const std::vector<PageMove<OptionsPage>>& MenuPages::showOptions() {
    // No entry has a callback, so the menu is not told when this page has arrived; the back button
    // is last, at 2.5.
    static const std::vector<PageMove<OptionsPage>> moves = {
        move(&OptionsPage::tweenOPBackground, kHome, 1.0f, "easeInBack"),
        move(&OptionsPage::tweenOPMusic, kHome, 1.5f, "easeInBack"),
        move(&OptionsPage::tweenOPSound, kHome, 2.0f, "easeInBack"),
        move(&OptionsPage::tweenAd1Sound, kHome, 2.2f, "easeInBack"),
        move(&OptionsPage::tweenAd2Sound, kHome, 2.3f, "easeInBack"),
        move(&OptionsPage::tweenAd3Sound, kHome, 2.4f, "easeInBack"),
        move(&OptionsPage::tweenOPBackBtn, kHome, 2.5f, "easeInBack"),
    };
    return moves;
}

const std::vector<PageMove<OptionsPage>>& MenuPages::hideOptions() {
    // The two switches leave first, both in 1.5 but to opposite sides, before the background is
    // gone at 2.0. The third ad tile is last, at 2.4.
    static const std::vector<PageMove<OptionsPage>> moves = {
        move(&OptionsPage::tweenOPBackground, kRight, 2.0f, "easeInBack"),
        move(&OptionsPage::tweenOPMusic, kRight, 1.5f, "easeInBack"),
        move(&OptionsPage::tweenOPSound, kSoundLeft, 1.5f, "easeInBack"),
        move(&OptionsPage::tweenAd1Sound, kRight, 2.2f, "easeInBack"),
        move(&OptionsPage::tweenAd2Sound, kRight, 2.3f, "easeInBack"),
        move(&OptionsPage::tweenAd3Sound, kRight, 2.4f, "easeInBack"),
        move(&OptionsPage::tweenOPBackBtn, kRight, 2.3f, "easeInBack"),
    };
    return moves;
}

}  // namespace quorvik
