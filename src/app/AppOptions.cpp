/*
 * Turns the command line into an AppOptions, or into a message and an exit code. Two scans read
 * the raw words around the CLI11 parse: zeroCount before the options are declared, and emptyValue
 * after, because it needs their names. CLI11 then fills the caller's object directly, with
 * validators refusing badly written numbers. What depends on several options together, or on a
 * text with a form of its own, is judged last. The first failure ends the work, so the order of
 * the checks decides which message the player sees.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

namespace quorvik {

namespace {

// Digits with at most one decimal point, and a leading minus: the one way a number of seconds
// is written (no exponent, no hexadecimal, no blanks), as counts are written in plain digits.
bool plainDecimal(std::string_view text) {
    // The minus is dropped so that "-2" still counts as a number here; refusing it for its value
    // is left to the caller's range check.
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    const auto digits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Without a point, find gives npos and substr(0, npos) takes the whole text, so "12" has an
    // empty fraction.
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // An empty part passes digits, so ".5" and "5." are accepted, and the size test is what
    // refuses "." and "-". A second point is caught as a non-digit: "1.2.3" splits into "1" and
    // "2.3".
    return whole.size() + fraction.size() > 0 && digits(whole) && digits(fraction);
}

// "--frames 0" and the like: the option's own rule in plain words, before the parser's
// general message. Texts that are no number are left to the parser.
std::string zeroCount(int argc, char** argv) {
    struct Rule {
        const char* option;
        const char* message;
    };
    constexpr Rule kRules[] = {{"--frames", "--frames must be 1 or more"},
                               {"--seconds", "--seconds must be above 0"},
                               {"--monkey", "--monkey must be 1 or more"}};
    // The scan starts at 1 to pass over the program's own name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        for (const Rule& rule : kRules) {
            std::string_view value;
            // Both spellings are read, "--frames 0" and "--frames=0". An option that is the last
            // word has no value to look at and is left to the parser.
            if (word == rule.option && i + 1 < argc) {
                value = argv[i + 1];
            } else if (word.starts_with(std::string(rule.option) + "=")) {
                value = word.substr(std::string_view(rule.option).size() + 1);
            } else {
                continue;
            }
            // strtod needs a terminated string, which a string_view does not promise, hence the
            // copy.
            const std::string text(value);
            char* end = nullptr;
            const double number = std::strtod(text.c_str(), &end);
            // Negative numbers get the same message as zero: "--monkey -2" reads as -2.0 and
            // returns "--monkey must be 1 or more". "--frames ten" fails plainDecimal and goes on
            // to the parser.
            if (plainDecimal(text) && end == text.c_str() + text.size() && number <= 0.0) {
                return rule.message;
            }
        }
    }
    return {};
}

// "WxH" written with digits only, whatever their values.
bool digitsBySide(const std::string& text) {
    const auto x = text.find('x');
    const auto digits = [](std::string_view side) {
        return !side.empty() && side.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // The npos test must come first, since x + 1 would otherwise wrap to 0. Only the first x
    // splits the text, so "540x960x2" fails on its right side, "960x2".
    return x != std::string::npos && digits(std::string_view(text).substr(0, x)) &&
           digits(std::string_view(text).substr(x + 1));
}

// A run of its own that only some options act on: the first one given (in this order, which is
// main's) decides the run, and every other option given would be ignored.
struct Mode {
    const char* option;
    const char* why;
    // The options that may accompany this mode. The mode's own option need not be listed, as
    // unusedOption lets it pass by name.
    std::vector<std::string_view> acting;
};

// The list is built once, at the first call. Its order matters: unusedOption stops at the first
// mode that was given.
const std::vector<Mode>& modes() {
    static const std::vector<Mode> kModes = {
        {"--describe", "it describes classes and exits", {}},
        {"--schema", "it prints the schema and exits", {}},
        {"--check-scenes", "it checks the scene files and exits", {}},
        {"--monkey",
         "the monkey makes its own events, headless",
         {"--seed", "--data-dir", "--headless"}},
        {"--scenario", "the scenario sets its own run up", {"--seed", "--data-dir", "--headless"}},
    };
    return kModes;
}

// An option that the chosen mode would silently ignore; empty when every one given acts.
std::string unusedOption(const AppOptions& o, const std::vector<std::string>& given) {
    const auto wasGiven = [&](std::string_view name) {
        return std::find(given.begin(), given.end(), name) != given.end();
    };
    for (const Mode& mode : modes()) {
        if (!wasGiven(mode.option)) {
            continue;
        }
        // The first offender in declaration order is named, whatever order was typed. With
        // "--monkey 100 --scenario a", the monkey is the mode and --scenario is reported, as it is
        // not among the monkey's acting options.
        for (const std::string& name : given) {
            if (name != mode.option &&
                std::find(mode.acting.begin(), mode.acting.end(), name) == mode.acting.end()) {
                return name + " does nothing with " + mode.option + " (" + mode.why + ")";
            }
        }
        // A mode whose companions all act ends the check here, so the rules below concern only
        // ordinary runs.
        return {};
    }
    if (!o.record.empty() && o.headless) {
        return "--record records a session in the window: not with --headless";
    }
    // An absent --demo leaves the text empty, which also differs from "drop", so --bot alone is
    // refused too.
    if (!o.bot.empty() && o.demo != "drop") {
        return "--bot does nothing without --demo drop (the racer's bot rides one way)";
    }
    if (o.seconds && o.demo.empty()) {
        return "--seconds does nothing without --demo (use --frames N to bound a run)";
    }
    if (o.headless) {
        for (const char* windowOnly : {"--render-scale", "--frame-stats"}) {
            if (wasGiven(windowOnly)) {
                return std::string(windowOnly) +
                       " is about the window's drawing: not with --headless";
            }
        }
    }
    return {};
}

// An option given an empty text ("--data-dir ''" would fall back to the player's own profile):
// its name, or an empty text when every value has something in it.
std::string emptyValue(const CLI::App& cli, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        for (const CLI::Option* option : cli.get_options()) {
            // Options that take no value, the flags, cannot be given an empty one.
            if (option->get_expected_max() == 0) {
                continue;
            }
            const std::string name = option->get_name();
            // An empty value shows up either as an empty next word ("--data-dir ''") or as nothing
            // after the equals sign ("--data-dir="). A bare option at the end of the line is left
            // to the parser.
            if ((word == name && i + 1 < argc && argv[i + 1][0] == '\0') || word == name + "=") {
                return name;
            }
        }
    }
    return {};
}

// The names of the options on the command line, in the order they are declared.
std::vector<std::string> givenOptions(const CLI::App& cli) {
    std::vector<std::string> given;
    for (const CLI::Option* option : cli.get_options()) {
        // Counts are filled in by the parse, so this list is only meaningful after cli.parse has
        // returned.
        if (option->count() > 0) {
            given.push_back(option->get_name());
        }
    }
    return given;
}

// CLI11 would read "-1" as a huge seed and a count past 64 bits as the largest one: every
// number here must be written plainly and fit.
CLI::Validator wholeNumber(bool positive) {
    // For CLI11 an empty result accepts the value, and any other text is the error to report.
    return CLI::Validator(
        [positive](std::string& text) -> std::string {
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            const auto r = std::from_chars(text.data(), end, value);
            // Reading into an unsigned type makes from_chars refuse a minus sign,
            // 18446744073709551616 fails as out of range, and the end test refuses trailing text
            // as in "5x".
            if (text.empty() || r.ec != std::errc() || r.ptr != end) {
                return std::string("a whole number from ") + (positive ? "1" : "0") +
                       " to 18446744073709551615 is expected, not " + text;
            }
            if (positive && value == 0) {
                return "a whole number above 0 is expected";
            }
            return {};
        },
        positive ? "POSITIVE" : "UINT");
}

// Game seconds of a demo: a plain decimal number above 0 and at most a day.
CLI::Validator demoLength() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            // strtod alone would also take "1e3", "0x10" and leading blanks, so plainDecimal has
            // to agree. A run of digits too long for a double becomes infinity and fails the upper
            // bound.
            if (!plainDecimal(text) || end != text.c_str() + text.size() || !(value > 0.0) ||
                value > AppOptions::kLongestDemoSeconds) {
                // The cast to int keeps the six decimals that to_string gives a double out of the
                // message.
                return "a plain decimal number of seconds above 0 and at most " +
                       std::to_string(static_cast<int>(AppOptions::kLongestDemoSeconds)) +
                       " is expected, not " + text;
            }
            return {};
        },
        "SECONDS");
}

}  // namespace

// True means the run may go on. On false, exitCode is set and out may already hold some of the
// values, so it should not be used; on true, exitCode is left as it was.
bool AppOptions::parse(int argc, char** argv, AppOptions& out, int& exitCode) {
    if (const std::string plain = zeroCount(argc, argv); !plain.empty()) {
        std::cerr << "quorvik: " << plain << "\n";
        exitCode = 2;
        return false;
    }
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
    cli.add_option("--bot", out.bot,
                   "With --demo drop: expert (the default) or novice, a first-time player")
        ->check(CLI::IsMember({"expert", "novice"}));
    cli.add_option("--seconds", out.seconds, "Length of a demo in seconds of game time")
        ->check(demoLength());
    cli.add_option("--scenario", out.scenario,
                   "Run a scenario file headless and report its checks");
    cli.add_option("--monkey", out.monkey,
                   "Play EVENTS random player, device and network events headless over every "
                   "scene, and report any that threw (repeatable with --seed)")
        ->check(wholeNumber(true));
    // Held as text because one word fills two fields; parseSize splits it after the parse.
    std::string size;
    cli.add_option("--size", size, "Window size in points, WxH (default 540x960)");
    cli.add_option("--screenshot", out.screenshot,
                   "With --frames N: write frame N of the window to this PNG file and exit");
    cli.add_option("--record", out.record,
                   "In the window: write the session to FILE as a scenario that replays it");
    cli.add_flag("--no-effects", out.noEffects,
                 "Draw the cameras without their post effects (F4 switches them in the window)");
    // Held as text because "auto" is a valid answer that is no number.
    std::string renderScale;
    cli.add_option("--render-scale", renderScale,
                   "The share of the window's size the world is drawn at: auto (the default, "
                   "kept within the frame's time) or 0.5 to 1");
    cli.add_flag("--frame-stats", out.frameStats,
                 "End a window run with a line of its frame times and render scale");
    // The class name may be left out (expected 0 to 1), so the option's count, not this text,
    // tells whether it was given.
    std::string describe;
    auto* describeOption =
        cli.add_option("--describe", describe,
                       "List the described classes, or the fields and operations of CLASS")
            ->expected(0, 1);
    cli.add_flag("--schema", out.schema,
                 "Print every class's fields and operations (the schema of the scene files)");
    cli.add_flag("--check-scenes", out.checkScenes,
                 "Build every scene and template file, print what is wrong; exit 0, or 2");
    // This has to stand after the last declaration, or a later option's empty value would go
    // unnoticed, and before the parse, which writes into out.
    if (const std::string name = emptyValue(cli, argc, argv); !name.empty()) {
        std::cerr << "quorvik: " << name << " needs a value, not an empty text\n";
        exitCode = 2;
        return false;
    }
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        exitCode = cli.exit(e);
        return false;
    } catch (const CLI::ParseError& e) {
        std::cerr << "quorvik: " << e.what() << "\nRun with --help for the options.\n";
        exitCode = 2;
        return false;
    }
    if (!size.empty() && !parseSize(size, out.width, out.height)) {
        // The text is already refused; this only picks the message. "0x960" has the right form and
        // a wrong range, while "540" has the wrong form.
        if (digitsBySide(size)) {
            std::cerr << "quorvik: --size " << size << ": each side must be from 1 to "
                      << kLargestSide << "\n";
        } else {
            std::cerr << "quorvik: --size " << size << ": give it as WxH, such as 540x960\n";
        }
        exitCode = 2;
        return false;
    }
    if (!renderScale.empty() && !parseRenderScale(renderScale, out.renderScale)) {
        std::cerr << "quorvik: --render-scale " << renderScale
                  << ": give auto or a scale from 0.5 to 1, such as 0.75\n";
        exitCode = 2;
        return false;
    }
    if (const std::string unused = unusedOption(out, givenOptions(cli)); !unused.empty()) {
        std::cerr << "quorvik: " << unused << "\n";
        exitCode = 2;
        return false;
    }
    // App::frame dereferences the frame count whenever a screenshot is asked for, and takes the
    // picture from the front end, which a headless run does not open.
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

bool AppOptions::parseRenderScale(const std::string& text, std::optional<float>& scale) {
    if (text == "auto") {
        // An empty scale stands for automatic: App::openWindow replaces it with
        // FrontEnd::kAutomaticScale.
        scale.reset();
        return true;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Both bounds are included, and the range is tested on the double, before the narrowing to
    // float. On failure the caller's scale stays as it was.
    if (!plainDecimal(text) || end != text.c_str() + text.size() ||
        !(value >= kSmallestRenderScale && value <= 1.0)) {
        return false;
    }
    scale = static_cast<float>(value);
    return true;
}

bool AppOptions::parseSize(const std::string& text, int& width, int& height) {
    constexpr int kLargest = kLargestSide;
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    int w = 0;
    int h = 0;
    const char* end = text.data() + text.size();
    // For "540x960", x is 3: the first read covers the three characters before it and the second
    // starts at offset 4. An empty side, as in "x960" or "540x", gives from_chars nothing to read
    // and fails.
    const auto first = std::from_chars(text.data(), text.data() + x, w);
    const auto second = std::from_chars(text.data() + x + 1, end, h);
    // Each read must end exactly at its side's end, which refuses "540x960x2". from_chars accepts
    // a minus for an int, so the lower bounds are what refuse "-5x10".
    if (first.ec != std::errc() || first.ptr != text.data() + x || second.ec != std::errc() ||
        second.ptr != end || w < 1 || h < 1 || w > kLargest || h > kLargest) {
        return false;
    }
    // Written only once both sides have passed, so a refused text leaves the caller's size
    // unchanged.
    width = w;
    height = h;
    return true;
}

}  // namespace quorvik
