#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace quorvik {

class SceneObject;
class TextLabel;

// The character page of the drop game's menu: the arrows browse six characters, each stored as
// the choice at once, bought or not; a locked one shows its price and the buy button, and
// buying with too few bananas opens the not-enough-bananas popup. The fields are the menu's
// scene references and state under the menu's own names.
class CharacterPage {
  public:
    Handle<SceneObject> tween_PS_BG;
    Handle<SceneObject> tweenRightArrow;
    Handle<SceneObject> tweenLeftArrow;
    Handle<SceneObject> tweenSelectBtn;
    Handle<SceneObject> tweendisplayLock_Price;
    Handle<SceneObject> tweenPlayerName;
    Handle<SceneObject> tweenBackBtn;

    std::vector<Handle<SceneObject>> players;
    std::vector<int> playerPrices;  // bananas
    std::vector<std::string> playerNames;
    Handle<SceneObject> lockBtn;
    Handle<SceneObject> selectBtn;
    int SelectedPlayer = 0;  // where the arrows stand; not loaded from the stored choice
    Handle<TextLabel> playerPrice_T;
    Handle<TextLabel> playerNameText;
    Handle<SceneObject> tweenBg;  // the not-enough-bananas popup

    // Names the page "PlayerSelection" and brings it in.
    void show(SceneObject& menu);
    void hide(SceneObject& menu);

    // Once the page has arrived: the stored character's model, name and lock state.
    void showStored();
    void checkLock(int player);
    void left();
    void right();
    // Buys the stored character, or opens the popup when the bananas fall short of its price.
    // True when it was bought.
    bool purchase();
    void openPopup();
    void closePopup();
    static void watchVideo();
    // On leaving the page: the stored character's model goes.
    void hideStored();

  private:
    // After an arrow: the browsed character shown, stored and its lock state set.
    void browsed();
    void showModel(int player, bool on);
};

}  // namespace quorvik
