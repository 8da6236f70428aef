#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/tween/TweenRequest.h"

namespace quorvik {

class CharacterPage;
class MenuMainPage;
class OptionsPage;
class RewardPages;
class SceneObject;

// What one element of a page does in a show or hide: what it animates, where to, how long and
// along which curve, and the menu operation to call when it ends.
struct PageTween {
    TweenProperty property;
    Vec3 to;
    float time;
    const char* ease;
    float delay = 0.0f;
    const char* callback = nullptr;
};

// One tween request of a page's show or hide: which element of the page, and its tween.
template <typename Page>
struct PageMove {
    Handle<SceneObject> Page::*element;
    PageTween tween;
};

// The menu's pages as tables of tween requests, each list in the order its operation issues
// them. On screen an element stands at local position (0, 0, 0) or at scale 1; the hide targets
// lie off the screen, which is 1080 canvas units wide.
class MenuPages {
  public:
    static const std::vector<PageMove<MenuMainPage>>& showMain();
    // In the reverse order of the show list.
    static const std::vector<PageMove<MenuMainPage>>& hideMain();
    static const std::vector<PageMove<CharacterPage>>& showCharacters();
    static const std::vector<PageMove<CharacterPage>>& hideCharacters();
    static const std::vector<PageMove<RewardPages>>& showDaily();
    static const std::vector<PageMove<RewardPages>>& hideDaily();
    // The hourly page moves like the daily one, element for element; it has no third ad tile.
    static const std::vector<PageMove<RewardPages>>& showHourly();
    static const std::vector<PageMove<RewardPages>>& hideHourly();
    static const std::vector<PageMove<OptionsPage>>& showOptions();
    static const std::vector<PageMove<OptionsPage>>& hideOptions();

    // Issues `moves` on the elements of `page`, skipping those the scene left empty; the
    // callbacks are operations of the component on `menu`.
    template <typename Page>
    static void play(const Page& page, const std::vector<PageMove<Page>>& moves,
                     SceneObject& menu) {
        for (const PageMove<Page>& m : moves) {
            if (SceneObject* element = (page.*m.element).get()) {
                run(*element, m.tween, menu);
            }
        }
    }

  private:
    static void run(SceneObject& element, const PageTween& tween, SceneObject& menu);
};

}  // namespace quorvik
