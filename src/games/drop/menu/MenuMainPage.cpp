/*
 * Runs the main page by giving its handles to the tween lists of MenuPages, and keeps the state
 * those tweens depend on. show and hide set particles before they issue any tween, because the
 * title's tween ends in TitleParticles in both directions and followTitle decides by that value.
 */
#include "drop/menu/MenuMainPage.h"

#include <cstddef>
#include <string>

#include "drop/GameData.h"
#include "drop/menu/MenuElements.h"
#include "drop/menu/MenuPages.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace quorvik {

namespace {

// The picture that takes the taps of a button: on the object itself (child < 0) or on one of
// its children.
Image* pictureOf(const Handle<SceneObject>& button, int child) {
    SceneObject* o = button.get();
    if (o != nullptr && child >= 0) {
        o = o->child(static_cast<std::size_t>(child));
    }
    return o != nullptr ? o->get<Image>() : nullptr;
}

}  // namespace

void MenuMainPage::show(SceneObject& menu) {
    GameData::currentScene() = "Menu";
    particles = 1;
    MenuPages::play(*this, MenuPages::showMain(), menu);
}

void MenuMainPage::hide(SceneObject& menu) {
    particles = 0;
    MenuPages::play(*this, MenuPages::hideMain(), menu);
}

void MenuMainPage::setTouchLock(bool locked) {
    // Play carries its picture on itself (-1), the settings button on its second child and the
    // other six on their first. Reordering children in the scene means changing these indices.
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

void MenuMainPage::followTitle() {
    // Reads the current state, not the tween that ended: if hide has already set particles to 0, a
    // late callback from the show still switches them off.
    MenuElements::setActive(titleParticles, particles == 1);
}

Animator* MenuMainPage::playButtonAnimator() const {
    SceneObject* button = tweenPlayBtn.get();
    // The animator belongs to the button's parent, while the page tweens scale the button itself.
    SceneObject* holder = button != nullptr ? button->parent() : nullptr;
    return holder != nullptr ? holder->get<Animator>() : nullptr;
}

void MenuMainPage::holdPlayButtonIdle() {
    // A scene file cannot switch a single component off.
    if (Animator* idle = playButtonAnimator()) {
        idle->setEnabled(false);
    }
}

void MenuMainPage::startPlayButtonIdle() {
    if (Animator* idle = playButtonAnimator()) {
        idle->setEnabled(true);
    }
}

void MenuMainPage::updateCounters() {
    MenuElements::setText(banana_T, std::to_string(GameData::GetBanana()));
    MenuElements::setText(life_T, std::to_string(GameData::GetLife()));
}

}  // namespace quorvik
