#include "scenes/ClassCatalog.h"

#include "drop/run/Destroyer.h"
#include "drop/run/GamePlayUi.h"
#include "drop/run/ScoreAnimDestroyer.h"
#include "drop/run/WheelHandler.h"
#include "drop/run/crossrotate.h"
#include "drop/run/mov.h"
#include "drop/run/obsrotate.h"
#include "drop/run/obsrotate1.h"
#include "drop/run/rigidbodyTravel.h"
#include "drop/run/rockRotate.h"
#include "drop/run/rotatedai.h"
#include "drop/run/sideStaticObjects.h"
#include "platform/core/Registry.h"
#include "profile/GameData.h"
#include "services/AdProbe.h"

namespace quorvik {

void ClassCatalog::registerAll() {
    Registry& r = Registry::shared();
    r.of<GameData>();
    r.of<AdProbe>();
    r.of<Destroyer>();
    r.of<GamePlayUi>();
    r.of<ScoreAnimDestroyer>();
    r.of<WheelHandler>();
    r.of<crossrotate>();
    r.of<mov>();
    r.of<obsrotate>();
    r.of<obsrotate1>();
    r.of<rigidbodyTravel>();
    r.of<rockRotate>();
    r.of<rotatedai>();
    r.of<sideStaticObjects>();
}

}  // namespace quorvik
