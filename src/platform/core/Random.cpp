/*
 * Each draw advances one shared engine, so results depend on the seed and on the order of calls.
 */
#include "platform/core/Random.h"

#include <limits>

namespace quorvik {

void Random::reseed(std::uint64_t seed) {
    seed_ = seed;
    // Folds the upper half in, since the engine's seed keeps 32 bits.
    engine_.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
}

int Random::range(int min, int max) {
    // An empty range uses up no draw.
    if (max <= min) {
        return min;
    }
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(engine_);
}

float Random::range(float min, float max) {
    // Dividing by the largest draw makes both ends reachable.
    const double unit = static_cast<double>(engine_()) /
                        static_cast<double>(std::numeric_limits<std::mt19937::result_type>::max());
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

}  // namespace quorvik
