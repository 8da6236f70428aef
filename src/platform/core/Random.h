#pragma once

#include <cstdint>
#include <random>

namespace quorvik {

// The app's one random generator. Seeded once at start (or by a test or scenario), so a run can
// be reproduced exactly.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }
    // Uniform integer in [min, max): max itself is never drawn. Returns min when max <= min.
    int range(int min, int max);
    // Uniform float in [min, max], both ends included.
    float range(float min, float max);
    // Uniform float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

  private:
    // The engine's next 32 bits.
    std::uint32_t draw();

    std::mt19937 engine_;
    std::uint64_t seed_ = 1;
};

}  // namespace quorvik
