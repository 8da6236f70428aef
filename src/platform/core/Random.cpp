#include "platform/core/Random.h"

namespace quorvik {

void Random::reseed(std::uint64_t seed) {
    seed_ = seed;
    // Folds the upper half in, since the engine's seed keeps 32 bits.
    engine_.seed(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
}

// The draw is spelt out rather than left to std::uniform_int_distribution, whose algorithm each
// standard library chooses for itself: the browser build's library would draw other numbers
// from the same seed. This is the multiply-and-shift method with rejection of the biased low
// part (the one the desktop's library uses, so a seed plays as it always has).
int Random::range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t product = std::uint64_t{draw()} * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold) {
            product = std::uint64_t{draw()} * span;
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(product >> 32));
}

float Random::range(float min, float max) {
    // Dividing by the largest draw makes both ends reachable.
    const double unit = static_cast<double>(draw()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

std::uint32_t Random::draw() {
    return static_cast<std::uint32_t>(engine_());
}

}  // namespace quorvik
