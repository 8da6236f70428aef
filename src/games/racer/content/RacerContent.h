#pragma once

namespace quorvik {

class ContentCatalog;

// Enters the racer's meshes, pictures and sounds in the content catalogue, with the sizes the
// scenes place them by:
//
//   "bike_0..5"          the six bikes with their riders: 0.9 wide, 1.5 high, 2.3 long, facing
//                        +z, standing on y = 0
//   "car", "van"         traffic facing +z on y = 0: 2 x 1.5 x 4.5 and 2.1 x 2.3 x 5.1
//   "truck", "bus"       heavy traffic: 2.6 x 3.6 x 10.2 and 2.6 x 3.4 x 11.2
//   "street_light"       a 7-high pole at the origin with its lamp 2 towards +x
//   "tree"               3 high from y = 0, 1.2 across
//   "coin"               a disc 1 across in the xy plane, centred
//   "magnet", "nitrous"  the pickups, about 1 high, centred
class RacerContent {
  public:
    static void enterInto(ContentCatalog& catalog);
};

}  // namespace quorvik
