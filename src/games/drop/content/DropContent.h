#pragma once

namespace quorvik {

class ContentCatalog;

// Enters the drop game's meshes, pictures and sounds in the content catalogue, with the sizes
// the scenes place them by:
//
//   "ring_segment_0..5"      one twelfth of a flat ring about the y axis (inner radius 1, outer
//                            radius 2, 0.25 thick), spanning -15..15 degrees around +z; a
//                            lighter version for far away
//   "ring_segment_trim_0..5" a slim lip along the outer edge of the same variant, 0.06 wide and
//                            standing 0.035 above and 0.015 below the segment
//   "character_0..5"         the six ball characters, each about 1 across, centred
//   "banana"                 1 long along x, 0.4 across, centred
//   "pickup"                 the power pickup, about 1 across, centred
//
// The house ads "house_ad_0" .. "house_ad_11" are also the pictures the sandbox's test ads
// show, and the logo "logo_drop" is the app's icon.
class DropContent {
  public:
    static void enterInto(ContentCatalog& catalog);
};

}  // namespace quorvik
