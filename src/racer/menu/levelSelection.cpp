/*
 * Registers the static level name so it can be reached by name.
 */
#include "racer/menu/levelSelection.h"

#include "platform/core/ClassInfo.h"

namespace quorvik {

void levelSelection::describe(ClassInfo& c) {
    c.staticField("levelName", &levelSelection::levelName);
}

}  // namespace quorvik
