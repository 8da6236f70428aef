#pragma once

#include <array>

#include "platform/core/Handle.h"

namespace quorvik {

class SceneObject;

// The game-over panel's six pieces and the moves that bring them in and send them out. The
// pieces fly in together from where the scene parks them; on the way out the background leaves
// to the right, the score and continue pieces to the left and the three buttons upwards.
class GameOverPanel {
  public:
    // In this order: background, score block, continue, Home, Rate, Retry.
    using Pieces = std::array<Handle<SceneObject>, 6>;

    static void bringIn(const Pieces& pieces);
    // The last piece's landing calls operation `onLanded` on `receiver`'s components.
    static void sendOut(const Pieces& pieces, SceneObject& receiver, const char* onLanded);
};

}  // namespace quorvik
