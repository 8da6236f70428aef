#include "scenes/GameContent.h"

#include "drop/content/DropContent.h"
#include "hub/content/HubContent.h"
#include "platform/content/ContentCatalog.h"
#include "racer/content/RacerContent.h"
#include "shared/content/SharedContent.h"

namespace quorvik {

void GameContent::registerAll() {
    // Once per process: the catalogue is only read after that, also by the audio worker.
    static const bool entered = [] {
        ContentCatalog& catalog = ContentCatalog::shared();
        SharedContent::enterInto(catalog);
        DropContent::enterInto(catalog);
        RacerContent::enterInto(catalog);
        HubContent::enterInto(catalog);
        return true;
    }();
    (void)entered;
}

}  // namespace quorvik
