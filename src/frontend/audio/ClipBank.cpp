/*
 * Turns clip names into 16-bit sample buffers, short ones on the spot and long ones through
 * futures kept by name in making_. make() either returns a buffer or leaves a future behind, and
 * collect() must then be called regularly to take the finished ones out. Both ways end in the
 * static synthesize(), which touches no member, so a worker shares no state with the bank.
 */
#include "frontend/audio/ClipBank.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/content/ContentCatalog.h"

namespace quorvik {

namespace {

// Without threads a long clip is made when collected, in a frame after the one that asked.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr std::launch kOffTheFrame = std::launch::deferred;
#else
constexpr std::launch kOffTheFrame = std::launch::async;
#endif

}  // namespace

ClipBank::ClipBank(int rate, int outputChannels) : rate_(rate), outputChannels_(outputChannels) {}

ClipBank::~ClipBank() {
    // A deferred clip was never started and is dropped; a started one is waited for, since its
    // thread must not outlive the bank.
    for (auto& [name, future] : making_) {
        if (future.wait_for(std::chrono::seconds(0)) != std::future_status::deferred) {
            future.wait();
        }
    }
}

std::optional<ClipBank::Samples> ClipBank::make(const std::string& name, float seconds) {
    if (seconds <= kLongSeconds) {
        return synthesize(name, seconds, rate_, outputChannels_);
    }
    if (!making_.contains(name)) {
        // std::async copies the name and the numbers, so the worker holds no reference to the
        // caller's string.
        making_.emplace(
            name, std::async(kOffTheFrame, synthesize, name, seconds, rate_, outputChannels_));
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, ClipBank::Samples>> ClipBank::collect() {
    std::vector<std::pair<std::string, Samples>> done;
    for (auto it = making_.begin(); it != making_.end();) {
        // A deferred future reports deferred, not timeout, so it goes on to get(), which makes the
        // clip here on the calling thread.
        if (it->second.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
            ++it;
            continue;
        }
        done.emplace_back(it->first, it->second.get());
        it = making_.erase(it);
    }
    return done;
}

ClipBank::Samples ClipBank::synthesize(const std::string& name, float seconds, int rate,
                                       int channels) {
    const std::vector<float> mono = ContentCatalog::shared().synthesize(name, seconds, rate);
    Samples samples(mono.size() * static_cast<std::size_t>(channels) * sizeof(std::int16_t));
    auto* out = reinterpret_cast<std::int16_t*>(samples.data());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // Clamped first, so a loud sample cannot wrap round in 16 bits: 0.5 becomes 16000 and 1.7
        // becomes 32000.
        const auto s =
            static_cast<std::int16_t>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32000.0f));
        for (int c = 0; c < channels; ++c) {
            out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = s;
        }
    }
    return samples;
}

}  // namespace quorvik
