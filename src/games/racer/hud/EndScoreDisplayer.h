#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class TextLabel;

// The end menu's score: the race's distance and the best distance, which it raises as soon as
// the race passes it. It also banks the race's coins into the wallet.
class EndScoreDisplayer : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<TextLabel> distext;
    Handle<TextLabel> bestdis;
    float coins = 0.0f;
    float distance = 0.0f;
    std::vector<Vec3> originalPositions;
    // Never raised.
    static inline Event<> showFullScreenAd;
    // How many of this race's coins are in the wallet already; 0 when a race starts.
    static int& bankedCoins();

    // Adds the race's coins not banked yet to "TotalCoins". Called when the race ends (and
    // again when its end menu comes up, for a bonus paid in between), so every coin of a race
    // is banked once, also when no other level follows in this app run.
    static void bankRaceCoins();

    void onEnabled() override;
    void onFrame() override;
};

}  // namespace quorvik
