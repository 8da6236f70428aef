/*
 * Registers the two game tiles by name, giving the catalogue a function to paint each rather than
 * a finished picture.
 */
#include "hub/content/HubContent.h"

#include "hub/content/HubPictures.h"
#include "platform/content/ContentCatalog.h"
#include "shared/content/SharedPictures.h"

namespace quorvik {

void HubContent::enterInto(ContentCatalog& catalog) {
    catalog.addPicture("tile_drop", [] { return SharedPictures::dropArtwork(360, 208); });
    catalog.addPicture("tile_racer", HubPictures::racerTile);
}

}  // namespace quorvik
