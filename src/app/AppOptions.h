#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorvik {

// The executable's command line.
struct AppOptions {
    bool headless = false;
    std::optional<std::uint64_t> frames;
    std::string scene;
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    std::string scenario;
    std::string ads;
    // "drop" or "racer": a bot plays that game; `seconds` bounds the demo.
    std::string demo;
    std::optional<double> seconds;
    // --bot: "expert" (the default) or "novice", who drags as a first-time player.
    std::string bot;
    static constexpr double kLongestDemoSeconds = 86400.0;
    // The window's size in points (--size WxH).
    int width = 540;
    int height = 960;
    // With --frames: the last frame is written to this PNG file, then the app exits.
    std::string screenshot;
    // --record FILE: the window session is written there as a scenario that replays it.
    std::string record;
    // --monkey EVENTS: that many random events over every scene, headless.
    std::optional<std::uint64_t> monkey;
    // --no-effects: cameras draw without their post effects.
    bool noEffects = false;
    // --render-scale: the share of the window's game area the world is drawn at (0.5 to 1);
    // none: "auto", chosen as the frames go.
    std::optional<float> renderScale;
    static constexpr float kSmallestRenderScale = 0.5f;
    // --frame-stats: the window run ends with a line of its frame times.
    bool frameStats = false;
    // Set when --describe was given; empty lists the classes.
    std::optional<std::string> describe;
    // --schema: every class's fields and operations. --check-scenes: build every scene and
    // template file and report what is wrong.
    bool schema = false;
    bool checkScenes = false;

    // Parses argv. On --help it prints the help and sets exitCode 0; on a wrong option it prints
    // what is wrong and sets exitCode 2. Returns false when the program should exit.
    static bool parse(int argc, char** argv, AppOptions& out, int& exitCode);
    static constexpr int kLargestSide = 16384;
    // Reads "WxH" (each side 1 to kLargestSide); false for anything else.
    static bool parseSize(const std::string& text, int& width, int& height);
    // Reads "auto" (an empty scale) or a plain decimal from 0.5 to 1; false for anything else.
    static bool parseRenderScale(const std::string& text, std::optional<float>& scale);
};

}  // namespace quorvik
