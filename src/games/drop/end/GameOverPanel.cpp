/*
 * Starts a separate local-position tween for each panel piece, pairing the handle at an index with
 * the table row at the same index for its target, duration and ease. Empty handles are skipped,
 * and the way out also hangs a completion callback on the final piece.
 */
#include "drop/end/GameOverPanel.h"

#include <cstddef>

#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRequest.h"
#include "platform/tween/Tweens.h"

namespace quorvik {

namespace {

struct Move {
    Vec3 to;
    float seconds;
    const char* ease;
};

// Everything lands at the panel's own place; the longer, elastic moves of the buttons make
// them arrive last, after the score block.
constexpr std::array<Move, 6> kIn = {{
    {Vec3::zero(), 1.0f, "easeInBack"},
    {Vec3::zero(), 2.0f, "easeInBack"},
    {Vec3::zero(), 2.5f, "easeInBack"},
    {Vec3::zero(), 2.5f, "easeInElastic"},
    {Vec3::zero(), 2.5f, "easeInElastic"},
    {Vec3::zero(), 2.5f, "easeInElastic"},
}};

// Rows must stay in the order of Pieces, or a piece flies along another's path.
constexpr std::array<Move, 6> kOut = {{
    {{1600.0f, 0.0f, 0.0f}, 1.0f, "easeInBack"},
    {{-1600.0f, 0.0f, 0.0f}, 2.0f, "easeInBack"},
    {{-1600.0f, 0.0f, 0.0f}, 2.5f, "easeInBack"},
    {{0.0f, 1300.0f, 0.0f}, 2.5f, "easeInElastic"},
    {{0.0f, 1300.0f, 0.0f}, 2.5f, "easeInElastic"},
    {{0.0f, 1300.0f, 0.0f}, 2.5f, "easeInElastic"},
}};

// No row of kOut lasts longer than this one's 2.5 s, so its landing can stand for the whole
// panel's.
constexpr std::size_t kLastPiece = 5;

}  // namespace

void GameOverPanel::bringIn(const Pieces& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (SceneObject* piece = pieces[i].get()) {
            Tweens::run(
                TweenRequest::moveLocal(*piece, kIn[i].to, kIn[i].seconds).setEase(kIn[i].ease));
        }
    }
}

void GameOverPanel::sendOut(const Pieces& pieces, SceneObject& receiver, const char* onLanded) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SceneObject* piece = pieces[i].get();
        if (piece == nullptr) {
            continue;
        }
        auto request =
            TweenRequest::moveLocal(*piece, kOut[i].to, kOut[i].seconds).setEase(kOut[i].ease);
        // An empty last handle was already skipped above, so onLanded is then not called.
        if (i == kLastPiece) {
            request.setOnComplete(receiver, onLanded);
        }
        Tweens::run(std::move(request));
    }
}

}  // namespace quorvik
