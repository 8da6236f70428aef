#pragma once

#include <string_view>

namespace quorvik {

// What a rewarded video pays in the drop game, by the watch type set before it was shown:
// "Life_1" one life, "banana" five bananas. "continue" pays nothing here (the continue comes
// from the scene reload after the video), nor does any other text.
class VideoReward {
  public:
    static constexpr int kBananas = 5;
    static constexpr int kLives = 1;

    // Grants the reward of `watchType`; true when something was granted.
    static bool grant(std::string_view watchType);
};

}  // namespace quorvik
