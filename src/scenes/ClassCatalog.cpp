#include "scenes/ClassCatalog.h"

#include "platform/core/Registry.h"
#include "profile/GameData.h"

namespace quorvik {

void ClassCatalog::registerAll() {
    Registry& r = Registry::shared();
    r.of<GameData>();
}

}  // namespace quorvik
