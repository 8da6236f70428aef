#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvik {

// The clips' samples in the mixer's form (16-bit, the same sample on each output channel),
// asked for by name: each is made on the first ask. A long clip (the music) is made off the
// frame, so that the frame that first asks for it does not wait for it: on a worker thread, or,
// where the build has no threads (the browser), at the next collect() after that frame. The
// samples are the same either way, only when they are ready differs.
class ClipBank {
  public:
    using Samples = std::vector<std::uint8_t>;
    // Clips longer than this are made off the frame; a shorter one takes a millisecond or two.
    static constexpr float kLongSeconds = 2.0f;

    ClipBank(int rate, int outputChannels);
    ClipBank(const ClipBank&) = delete;
    ClipBank& operator=(const ClipBank&) = delete;
    // Waits for the clips still being made.
    ~ClipBank();

    // The samples of clip `name`, `seconds` long, made now; or nothing for a long clip, which
    // is being made from then on (asking again meanwhile starts nothing new).
    std::optional<Samples> make(const std::string& name, float seconds);
    bool isMaking(const std::string& name) const { return making_.contains(name); }
    // The long clips finished since the last call, by name; each is handed over once.
    std::vector<std::pair<std::string, Samples>> collect();

  private:
    static Samples synthesize(const std::string& name, float seconds, int rate, int channels);

    int rate_;
    int outputChannels_;
    std::map<std::string, std::future<Samples>> making_;
};

}  // namespace quorvik
