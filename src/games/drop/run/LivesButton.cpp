#include "drop/run/LivesButton.h"

#include "drop/GameData.h"
#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace quorvik {

void LivesButton::describe(ClassInfo&) {}

void LivesButton::show() {
    if (auto* button = object().get<Button>()) {
        // The same test as the continue itself: with no life the press changes nothing.
        button->interactable = GameData::GetLife() >= 1;
    }
}

}  // namespace quorvik
