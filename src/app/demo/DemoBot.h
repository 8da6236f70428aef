#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace quorvik {

class Runtime;

// A player that acts only through the input, as a person would: before every frame it reads
// the scene and decides the frame's input. It never changes the scene and runs no loop.
class DemoBot {
  public:
    virtual ~DemoBot() = default;
    virtual void beforeFrame(Runtime& runtime) = 0;

    // The bot for game "drop" or "racer"; nullptr for another name. `novice` makes the drop
    // game's bot play as a first-time player, its errors drawn from `seed`.
    static std::unique_ptr<DemoBot> forGame(std::string_view game, bool novice = false,
                                            std::uint64_t seed = 1);
};

}  // namespace quorvik
