#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/math/Vec2.h"

namespace quorvik {

class Runtime;

// Writes a window session as a scenario that replays it headless: the seed, the save data it
// began with, the ad settings, then every frame's time, screen size and input, and at the end
// checks of the scene, the score and every stored value as the session left them.
class SessionRecorder {
  public:
    struct Start {
        std::uint64_t seed = 0;
        double adShowSeconds = 0.0;
        std::string adsOption;
        // The scene requested after the first one, or -1.
        int startScene = -1;
    };

    explicit SessionRecorder(std::filesystem::path file) : file_(std::move(file)) {}

    // False with `error` set when the file cannot be written.
    bool open(std::string& error);
    // Before the first frame, with the first scene loaded and the start scene requested.
    void begin(Runtime& runtime, const Start& start);
    // After each frame, with the time the clock gave it.
    void afterFrame(Runtime& runtime, double frameSeconds);
    // After the last frame; false when the file could not be written completely.
    bool end(Runtime& runtime);

  private:
    // Every stored value as `PREFIX TYPE KEY OPVALUE`.
    void writeStore(Runtime& runtime, const char* prefix, const char* op);
    void writeEvent(const InputEvent& e);

    std::filesystem::path file_;
    std::ofstream out_;
    std::vector<InputEvent> frameEvents_;
    double lastFrameSeconds_ = -1.0;
    Vec2 lastScreen_;
    Vec2 pointer_;
    std::uint64_t frames_ = 0;
};

}  // namespace quorvik
