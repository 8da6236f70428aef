/*
 * Registers the racer's content by name, pairing each name with the function that produces it
 * rather than with finished data. Meshes also carry bounds, and clips may say how their ends
 * behave. The names are plain strings, so renaming one here means renaming it wherever it is
 * looked up.
 */
#include "racer/content/RacerContent.h"

#include <string>
#include <vector>

#include "platform/content/ClipShapes.h"
#include "platform/content/ContentCatalog.h"
#include "racer/content/RacerClips.h"
#include "racer/content/RacerPictures.h"
#include "racer/content/RoadMeshes.h"

namespace quorvik {

namespace {

// Bounds are given as a centre and half sizes, written by hand rather than measured from the mesh,
// so a change of shape in RoadMeshes needs its bounds changed here too. For the car, centre height
// 0.75 with half height 0.75 spans y from 0 to 1.5, which stands it on the road.
void enterMeshes(ContentCatalog& catalog) {
    for (int look = 0; look < RoadMeshes::kBikes; ++look) {
        // look is captured by value, so each builder keeps its own bike number after the loop has
        // moved on.
        catalog.addMesh("bike_" + std::to_string(look),
                        Bounds::around({0.0f, 0.75f, 0.0f}, {0.45f, 0.75f, 1.15f}),
                        [look] { return RoadMeshes::bike(look); });
    }
    catalog.addMesh("car", Bounds::around({0.0f, 0.75f, 0.0f}, {1.0f, 0.75f, 2.25f}),
                    RoadMeshes::car);
    catalog.addMesh("van", Bounds::around({0.0f, 1.15f, 0.0f}, {1.06f, 1.15f, 2.55f}),
                    RoadMeshes::van);
    catalog.addMesh("truck", Bounds::around({0.0f, 1.8f, 0.0f}, {1.32f, 1.8f, 5.1f}),
                    RoadMeshes::truck);
    catalog.addMesh("bus", Bounds::around({0.0f, 1.68f, 0.0f}, {1.32f, 1.68f, 5.6f}),
                    RoadMeshes::bus);
    // The centre is shifted to x = 1 so that the box, from -0.3 to 2.3, holds both the pole at the
    // origin and the lamp at 2.
    catalog.addMesh("street_light", Bounds::around({1.0f, 3.6f, 0.0f}, {1.3f, 3.6f, 0.3f}),
                    RoadMeshes::streetLight);
    catalog.addMesh("tree", Bounds::around({0.0f, 1.5f, 0.0f}, {0.6f, 1.5f, 0.6f}),
                    RoadMeshes::tree);
    catalog.addMesh("coin", Bounds::around({}, {0.5f, 0.5f, 0.07f}), RoadMeshes::coin);
    catalog.addMesh("magnet", Bounds::around({}, {0.5f, 0.5f, 0.15f}), RoadMeshes::magnet);
    catalog.addMesh("nitrous", Bounds::around({}, {0.25f, 0.5f, 0.25f}), RoadMeshes::nitrous);
}

void enterPictures(ContentCatalog& catalog) {
    catalog.addPicture("road", RacerPictures::road);
    catalog.addPicture("windows", RacerPictures::windows);
    catalog.addPicture("skyline", RacerPictures::skyline);
    catalog.addPicture("button_pressed", RacerPictures::pressedButton);
    catalog.addPicture("diamond", RacerPictures::diamond);
    catalog.addPicture("chest", RacerPictures::chest);
    // The first flag picks the gem instead of the heart, the second the selected look; the "_on"
    // names are the selected ones.
    catalog.addPicture("choice_life", [] { return RacerPictures::choice(false, false); });
    catalog.addPicture("choice_life_on", [] { return RacerPictures::choice(false, true); });
    catalog.addPicture("choice_diamonds", [] { return RacerPictures::choice(true, false); });
    catalog.addPicture("choice_diamonds_on", [] { return RacerPictures::choice(true, true); });
}

void enterClips(ContentCatalog& catalog) {
    // Marked as a loop because the engine clip is built from whole cycles and joins up end to
    // start.
    catalog.addClip("boost", RacerClips::engine, ContentCatalog::ClipEnds::Loop);
    // The wrapper fixes the chime's two notes, 93 and 100, seven semitones apart, leaving the
    // buffer and rate that a clip function takes.
    catalog.addClip("coin", [](std::vector<float>& out, int rate) {
        ClipShapes::chime(out, rate, ClipShapes::midi(93), ClipShapes::midi(100));
    });
    catalog.addClip("pickup", RacerClips::arpeggio);
}

}  // namespace

void RacerContent::enterInto(ContentCatalog& catalog) {
    enterMeshes(catalog);
    enterPictures(catalog);
    enterClips(catalog);
}

}  // namespace quorvik
