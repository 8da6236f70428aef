/*
 * Picks a bot by the game's exact name; skill and seed reach only the drop bot, and the racer's is
 * built without them.
 */
#include "app/demo/DemoBot.h"

#include "app/demo/DropBot.h"
#include "app/demo/RacerBot.h"

namespace quorvik {

std::unique_ptr<DemoBot> DemoBot::forGame(std::string_view game, bool novice, std::uint64_t seed) {
    if (game == "drop") {
        return std::make_unique<DropBot>(novice ? DropBot::Skill::Novice : DropBot::Skill::Expert,
                                         seed);
    }
    if (game == "racer") {
        return std::make_unique<RacerBot>();
    }
    return nullptr;
}

}  // namespace quorvik
