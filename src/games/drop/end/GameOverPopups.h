#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace quorvik {

class SceneObject;

// The popups over the game-over panel: they open by growing from nothing and close by
// shrinking back; the rating popup's stars show how many were chosen; the house-ad popup steps
// through the stored promotional pictures.
class GameOverPopups {
  public:
    // Seconds of the grow and shrink.
    static constexpr float kScaleSeconds = 0.5f;
    // Pictures the house-ad popup cycles through.
    static constexpr int kHouseAdPictures = 12;

    static void open(const Handle<SceneObject>& popup);
    static void close(const Handle<SceneObject>& popup);

    // Entries 1 to 5 of `stars` show `filled` up to `chosen` and `empty` above it; entry 0 is
    // not a star and stays as it is.
    static void paintStars(const std::vector<Handle<SceneObject>>& stars, int chosen,
                           const std::string& filled, const std::string& empty);

    // Shows picture `index` of `pictures` on the popup's child 0 (a missing picture is logged
    // and leaves the popup as it is).
    static void showPicture(const Handle<SceneObject>& popup,
                            const std::vector<std::string>& pictures, int index);
};

}  // namespace quorvik
