/*
 * Turns the command line into an AppOptions. parse binds the options to fields or locals, lets
 * CLI11 fill them, then checks what a single option's validator cannot: the window size format and
 * the options that --screenshot depends on. Number options are checked as text before CLI11
 * converts them, by validators that return a message to refuse and an empty string to accept.
 * exitCode is set only when parse returns false.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <iostream>

namespace quorvik {

namespace {

// CLI11 would read "-1" as a huge seed and a count past 64 bits as the largest one: every
// number here must be written plainly and fit.
CLI::Validator wholeNumber(bool positive) {
    // The flag is captured by value because the validator is used after this function has
    // returned. For an unsigned type from_chars takes no sign, so "-1" fails at once; "12x" stops
    // short of the end, and 18446744073709551616 is out of range.
    return CLI::Validator(
        [positive](std::string& text) -> std::string {
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            const auto r = std::from_chars(text.data(), end, value);
            if (text.empty() || r.ec != std::errc() || r.ptr != end) {
                return std::string("a whole number from ") + (positive ? "1" : "0") +
                       " to 18446744073709551615 is expected, not " + text;
            }
            // Zero gets its own message, as it is a well-formed number: --seed 0 is accepted,
            // --frames 0 is not.
            if (positive && value == 0) {
                return "a whole number above 0 is expected";
            }
            return {};
        },
        positive ? "POSITIVE" : "UINT");
}

// Game seconds of a demo: a number (not NaN or infinity) above 0 and at most a day.
CLI::Validator demoLength() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            // The test is !(value > 0.0) rather than value <= 0.0 because NaN compares false
            // either way and would slip through the second form. "1e999" becomes infinity and
            // fails the upper limit, "60s" leaves end on the s, and 86400 itself passes.
            if (text.empty() || end != text.c_str() + text.size() || !(value > 0.0) ||
                value > AppOptions::kLongestDemoSeconds) {
                // The cast makes the message say 86400 instead of 86400.000000.
                return "seconds above 0 and at most " +
                       std::to_string(static_cast<int>(AppOptions::kLongestDemoSeconds)) +
                       " are expected, not " + text;
            }
            return {};
        },
        "SECONDS");
}

}  // namespace

// CLI11 writes straight into out as it parses, so after a false result some fields may already be
// changed.
bool AppOptions::parse(int argc, char** argv, AppOptions& out, int& exitCode) {
    CLI::App cli{"Quorvik: a hub page and two casual games."};
    cli.add_flag("--headless", out.headless, "Run without a window, audio or network");
    cli.add_option("--frames", out.frames, "Run N frames, then exit")->check(wholeNumber(true));
    cli.add_option("--scene", out.scene, "Scene to start in, by name or build index");
    cli.add_option("--data-dir", out.dataDir,
                   "Folder for the save data (default $XDG_DATA_HOME/quorvik, else "
                   "~/.local/share/quorvik)");
    cli.add_option("--seed", out.seed, "Seed of the random generator, for a repeatable run")
        ->check(wholeNumber(false));
    cli.add_option("--ads", out.ads,
                   "Sandbox ad networks: fill, none, error[:text], or items such as "
                   "primary.interstitial=fill,video=none,load=0.5,show=2");
    cli.add_option("--demo", out.demo, "Let a bot play: drop (the drop game) or racer")
        ->check(CLI::IsMember({"drop", "racer"}));
    cli.add_option("--seconds", out.seconds, "Length of a demo in seconds of game time")
        ->check(demoLength());
    cli.add_option("--scenario", out.scenario,
                   "Run a scenario file headless and report its checks");
    cli.add_option("--monkey", out.monkey,
                   "Play EVENTS random player, device and network events headless over every "
                   "scene, and report any that threw (repeatable with --seed)")
        ->check(wholeNumber(true));
    // This string and describe below are bound by reference, so they must stay alive until
    // cli.parse has run.
    std::string size;
    cli.add_option("--size", size, "Window size in points, WxH (default 540x960)");
    cli.add_option("--screenshot", out.screenshot,
                   "With --frames N: write frame N of the window to this PNG file and exit");
    cli.add_flag("--no-effects", out.noEffects,
                 "Draw the cameras without their post effects (F4 switches them in the window)");
    std::string describe;
    // Taking zero or one value makes a bare --describe valid. Its text is then empty, just as when
    // the option is absent, so the count is what tells the two apart later.
    auto* describeOption =
        cli.add_option("--describe", describe,
                       "List the described classes, or the fields and operations of CLASS")
            ->expected(0, 1);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it has to be caught first, or --help would end
        // as an error with status 2. exit prints the help and returns the status.
        exitCode = cli.exit(e);
        return false;
    } catch (const CLI::ParseError& e) {
        std::cerr << "quorvik: " << e.what() << "\nRun with --help for the options.\n";
        exitCode = 2;
        return false;
    }
    if (!size.empty() && !parseSize(size, out.width, out.height)) {
        std::cerr << "quorvik: --size " << size << ": give it as WxH, such as 540x960\n";
        exitCode = 2;
        return false;
    }
    // App::loop reads the frame count without testing it when a screenshot is wanted, and takes
    // the picture only if there is a window. This check guarantees both.
    if (!out.screenshot.empty() && (!out.frames || out.headless)) {
        std::cerr << "quorvik: --screenshot needs the window and --frames N\n";
        exitCode = 2;
        return false;
    }
    if (describeOption->count() > 0) {
        out.describe = describe;
    }
    return true;
}

// width and height are written only once both sides have passed, so a refused text leaves the
// caller's values as they were.
bool AppOptions::parseSize(const std::string& text, int& width, int& height) {
    constexpr int kLargest = 16384;
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    int w = 0;
    int h = 0;
    const char* end = text.data() + text.size();
    const auto first = std::from_chars(text.data(), text.data() + x, w);
    const auto second = std::from_chars(text.data() + x + 1, end, h);
    // Each side must be used up completely. "540x960" splits at index 3 into 540 and 960, "540x"
    // leaves nothing for the second number, and "540x960x2" stops at the second x. The type is
    // signed, so "-5x10" does parse and is turned away by the lower bound.
    if (first.ec != std::errc() || first.ptr != text.data() + x || second.ec != std::errc() ||
        second.ptr != end || w < 1 || h < 1 || w > kLargest || h > kLargest) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

}  // namespace quorvik
