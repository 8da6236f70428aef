#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Bounds.h"

namespace quorvik {

// The named meshes a renderer can show. The front end builds each one procedurally to the
// sizes written here; the runtime needs only their local bounds (to tell what a camera sees).
//
//   "quad"              1 x 1 in the xy plane, centred, facing -z
//   "plane"             10 x 10 in the xz plane, centred, facing +y
//   "box"               1 x 1 x 1, centred
//   "sphere"            diameter 1, centred
//   "cylinder"          diameter 1, 2 high along y, centred
//   "tube"              open tube: diameter 1, 1 high along y, centred
//   "ring_segment_0..5" one twelfth of a flat ring about the y axis (inner radius 1, outer
//                       radius 2, 0.25 thick), spanning -15..15 degrees around +z; the six
//                       variants differ only in the shape of their edges
//   "ring_segment_trim_0..5" a slim lip along the outer edge of the same variant, 0.06 wide
//                       and standing 0.035 above and 0.015 below the segment
//   "character_0..5"    the drop game's six ball characters, each about 1 across, centred
//   "banana"            1 long along x, 0.4 across, centred
//   "pickup"            the power pickup, about 1 across, centred
//   "bike_0..5"         the racer's six bikes with their riders: 0.9 wide, 1.5 high, 2.3 long,
//                       facing +z, standing on y = 0
//   "car", "van"        traffic facing +z on y = 0: 2 x 1.5 x 4.5 and 2.1 x 2.3 x 5.1
//   "truck", "bus"      heavy traffic: 2.6 x 3.6 x 10.2 and 2.6 x 3.4 x 11.2
//   "street_light"      a 7-high pole at the origin with its lamp 2 towards +x
//   "tree"              3 high from y = 0, 1.2 across
//   "coin"              a disc 1 across in the xy plane, centred
//   "magnet", "nitrous" the racer's pickups, about 1 high, centred
class MeshCatalog {
  public:
    static constexpr int kRingSegmentVariants = 6;
    static constexpr int kCharacters = 6;
    static constexpr int kBikes = 6;

    static bool has(std::string_view name) { return bounds(name).has_value(); }
    // The local bounds of mesh `name`, or nothing for a name that is not in the catalogue.
    static std::optional<Bounds> bounds(std::string_view name);
    static std::vector<std::string> names();
    // "character_<index>".
    static std::string character(int index);
    // "bike_<look>".
    static std::string bike(int look);
    // "ring_segment_<variant>".
    static std::string ringSegment(int variant);
};

}  // namespace quorvik
