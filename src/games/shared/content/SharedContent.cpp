/*
 * Registers the shared pictures and clips in the catalogue by name, handing over functions that
 * make them rather than finished data.
 */
#include "shared/content/SharedContent.h"

#include <vector>

#include "platform/content/ClipShapes.h"
#include "platform/content/ContentCatalog.h"
#include "shared/content/SharedClips.h"
#include "shared/content/SharedPictures.h"

namespace quorvik {

void SharedContent::enterInto(ContentCatalog& catalog) {
    catalog.addPicture("glow_gradient", SharedPictures::glowGradient,
                       ContentCatalog::Pattern::GlowBand);
    catalog.addPicture("heart", SharedPictures::heart);
    // star needs an argument, so a lambda fixes it for each of the two names.
    catalog.addPicture("star_filled", [] { return SharedPictures::star(true); });
    catalog.addPicture("star_empty", [] { return SharedPictures::star(false); });
    catalog.addClip(
        "click", [](std::vector<float>& out, int rate) { ClipShapes::blip(out, rate, 1500.0f); });
    catalog.addClip("crash", SharedClips::crash);
}

}  // namespace quorvik
