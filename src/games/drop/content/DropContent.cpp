/*
 * Enters the drop game's content in the catalogue under fixed names: meshes with their bounds and
 * builder functions, pictures with their painters, clips with their generators. One call to
 * enterInto makes all the entries, group by group. The numbered families take their counts from
 * DropMeshes and DropPictures, so a new variant there is entered by the loops here.
 */
#include "drop/content/DropContent.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "drop/content/DropClips.h"
#include "drop/content/DropMeshes.h"
#include "drop/content/DropPictures.h"
#include "platform/content/ClipShapes.h"
#include "platform/content/ContentCatalog.h"
#include "shared/content/SharedPictures.h"

namespace quorvik {

namespace {

// One box serves all the variants, since their edges stay within radii 1 and 2. The sides are at 2
// * sin(15°), about 0.52; the nearest z is the inner corner at cos(15°), about 0.97, and the
// farthest is the outer edge's middle at 2.
Bounds ringSegmentBounds() {
    const float halfArc = 15.0f * std::numbers::pi_v<float> / 180.0f;
    const float inner = 1.0f;
    const float outer = 2.0f;
    const float halfThickness = 0.125f;
    return {{-outer * std::sin(halfArc), -halfThickness, inner * std::cos(halfArc)},
            {outer * std::sin(halfArc), halfThickness, outer}};
}

// The lip stands a little proud of the segment above and below.
Bounds ringSegmentTrimBounds() {
    // The lip lies inside the segment's outline, so only the heights differ. They repeat the top
    // and bottom in DropMeshes::ringSegmentTrim and must change with them.
    Bounds b = ringSegmentBounds();
    b.min.y = -0.14f;
    b.max.y = 0.16f;
    return b;
}

void enterMeshes(ContentCatalog& catalog) {
    for (int v = 0; v < DropMeshes::kRingSegmentVariants; ++v) {
        const std::string n = std::to_string(v);
        // The first builder makes the full mesh, the second the coarse one. Both capture the
        // loop's number by value, so each keeps its own variant after the loop moves on.
        catalog.addMesh(
            "ring_segment_" + n, ringSegmentBounds(),
            [v] { return DropMeshes::ringSegment(v, false); },
            [v] { return DropMeshes::ringSegment(v, true); });
        catalog.addMesh("ring_segment_trim_" + n, ringSegmentTrimBounds(),
                        [v] { return DropMeshes::ringSegmentTrim(v); });
    }
    for (int c = 0; c < DropMeshes::kCharacters; ++c) {
        catalog.addMesh("character_" + std::to_string(c), Bounds::around({}, {0.5f, 0.5f, 0.5f}),
                        [c] { return DropMeshes::character(c); });
    }
    // The bend fits: the middle is centred at y 0.07 with radius 0.12, so it reaches 0.19 of the
    // 0.2 allowed.
    catalog.addMesh("banana", Bounds::around({}, {0.5f, 0.2f, 0.2f}), DropMeshes::banana);
    catalog.addMesh("pickup", Bounds::around({}, {0.5f, 0.5f, 0.5f}), DropMeshes::pickup);
}

void enterPictures(ContentCatalog& catalog) {
    using Pattern = ContentCatalog::Pattern;
    catalog.addPicture("stripes", DropPictures::stripes, Pattern::DiagonalStripes);
    catalog.addPicture("segment", DropPictures::segment);
    catalog.addPicture("banana", DropPictures::banana);
    catalog.addPicture("heart_empty", DropPictures::emptyHeart);
    catalog.addPicture("icon_restart", DropPictures::restartIcon);
    catalog.addPicture("disc", DropPictures::disc);
    catalog.addPicture("ring", DropPictures::ring);
    catalog.addPicture("switch_on", [] { return DropPictures::toggle(true); });
    catalog.addPicture("switch_off", [] { return DropPictures::toggle(false); });
    catalog.addPicture("logo_drop", [] { return SharedPictures::dropArtwork(256, 256); });
    std::vector<std::string> posters;
    for (int i = 0; i < DropPictures::kHouseAds; ++i) {
        // The same string names the picture and the poster, so each poster in the list has its
        // picture entered.
        posters.push_back("house_ad_" + std::to_string(i));
        catalog.addPicture(posters.back(), [i] { return DropPictures::houseAd(i); });
    }
    // The move gives the list away, so it has to come after the loop.
    catalog.setAdPosters(std::move(posters));
    catalog.setIconPicture("logo_drop");
}

void enterClips(ContentCatalog& catalog) {
    using Ends = ContentCatalog::ClipEnds;
    catalog.addClip("music", DropClips::music, Ends::Loop);
    catalog.addClip("power_loop", DropClips::hum, Ends::Loop);
    // The chime takes two notes besides the buffer and rate, so a lambda supplies them.
    catalog.addClip("banana", [](std::vector<float>& out, int rate) {
        ClipShapes::chime(out, rate, ClipShapes::midi(88), ClipShapes::midi(95));
    });
    catalog.addClip("power", DropClips::sweep);
    catalog.addClip("move", DropClips::whoosh);
    catalog.addClip("ring", DropClips::bell);
}

}  // namespace

void DropContent::enterInto(ContentCatalog& catalog) {
    enterMeshes(catalog);
    enterPictures(catalog);
    enterClips(catalog);
}

}  // namespace quorvik
