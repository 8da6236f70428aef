#include "drop/menu/randomscenes.h"

#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneManager.h"

namespace quorvik {

namespace {
constexpr int kRacerMenu = 1;
}  // namespace

void randomscenes::describe(ClassInfo& c) {
    c.op("Scenes", &randomscenes::Scenes);
}

void randomscenes::onStarted() {
    Scenes();
}

void randomscenes::Scenes() {
    scenes().load(kRacerMenu);
}

}  // namespace quorvik
