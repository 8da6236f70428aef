/*
 * Builds the scene library and hands it to the scene table for installing.
 */
#include "scenes/BuildTable.h"

#include <memory>

#include "platform/scene/SceneManager.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/scenefile/SceneTable.h"
#include "scenes/PlatformSets.h"
#include "scenes/RoadBlocks.h"

namespace quorvik {

std::shared_ptr<SceneLibrary> BuildTable::library() {
    // Each call makes a new library; both generator sets are defined before it is returned, so no
    // caller gets one without them.
    auto library = std::make_shared<SceneLibrary>(SceneLibrary::defaultFolder());
    PlatformSets::define(*library);
    RoadBlocks::define(*library);
    return library;
}

bool BuildTable::install(SceneManager& scenes) {
    return SceneTable::install(BuildTable::library(), scenes);
}

}  // namespace quorvik
