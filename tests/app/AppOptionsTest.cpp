/*
 * Checks how AppOptions::parse judges a command line by three results: whether to run, the exit
 * code and the text on standard error. One helper turns a list of words into argc and argv and
 * collects all three, and the tests send tables of command lines through it. A refusal must give
 * run false and, where the tests look further, exit code 2 and the exact message. Accepted render
 * scales are the exception: they go straight to parseRenderScale, so that the stored value can be
 * compared.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace quorvik::test {
namespace {

// The exit code stays 0 unless parse writes one, because the helper starts it there.
struct Parsed {
    bool run;
    int exitCode;
    std::string message;
};

// Takes the words by value, since it adds the program name and hands out writable pointers into
// the strings.
Parsed parse(std::vector<std::string> words) {
    // Fills argv[0], so {"--frames", "0"} arrives as three arguments. This has to come before the
    // pointers are taken, because inserting moves the strings.
    words.insert(words.begin(), "quorvik");
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    AppOptions options;
    int exitCode = 0;
    // GoogleTest allows one stderr capture at a time, so each call opens its own here and closes
    // it when it collects the text below.
    testing::internal::CaptureStderr();
    const bool run =
        AppOptions::parse(static_cast<int>(argv.size()), argv.data(), options, exitCode);
    return {run, exitCode, testing::internal::GetCapturedStderr()};
}

TEST(AppOptionsTest, RefusedCommandLinesSayWhyInPlainWords) {
    struct Case {
        std::vector<std::string> words;
        const char* message;
    };
    // The --seconds rows carry --demo drop, because without it the missing demo is what gets
    // reported. 99999999999 does not fit in 32 bits, yet it must get the same range message as
    // 20000.
    const std::vector<Case> cases = {
        {{"--frames", "0"}, "quorvik: --frames must be 1 or more\n"},
        {{"--frames=0"}, "quorvik: --frames must be 1 or more\n"},
        {{"--demo", "drop", "--seconds", "0"}, "quorvik: --seconds must be above 0\n"},
        {{"--demo", "drop", "--seconds", "-2.5"}, "quorvik: --seconds must be above 0\n"},
        {{"--size", "20000x960"}, "quorvik: --size 20000x960: each side must be from 1 to 16384\n"},
        {{"--size", "99999999999x1"},
         "quorvik: --size 99999999999x1: each side must be from 1 to 16384\n"},
        {{"--seconds", "5"},
         "quorvik: --seconds does nothing without --demo (use --frames N to bound a run)\n"},
        {{"--bot", "novice"},
         "quorvik: --bot does nothing without --demo drop (the racer's bot rides one way)\n"},
        {{"--demo", "racer", "--bot", "novice"},
         "quorvik: --bot does nothing without --demo drop (the racer's bot rides one way)\n"},
        {{"--scenario", "a.scn", "--screenshot", "a.png"},
         "quorvik: --screenshot does nothing with --scenario (the scenario sets its own run up)\n"},
        {{"--scenario", "a.scn", "--frames", "3"},
         "quorvik: --frames does nothing with --scenario (the scenario sets its own run up)\n"},
        {{"--headless", "--render-scale", "0.5"},
         "quorvik: --render-scale is about the window's drawing: not with --headless\n"},
        {{"--headless", "--demo", "drop", "--frame-stats"},
         "quorvik: --frame-stats is about the window's drawing: not with --headless\n"},
        {{"--scenario", "a.scn", "--frame-stats"},
         "quorvik: --frame-stats does nothing with --scenario (the scenario sets its own run "
         "up)\n"},
    };
    for (const Case& c : cases) {
        const Parsed p = parse(c.words);
        EXPECT_FALSE(p.run) << c.message;
        EXPECT_EQ(p.exitCode, 2) << c.message;
        // Compares the whole text, so an extra line on standard error fails the case as well.
        EXPECT_EQ(p.message, c.message);
    }
}

// A render scale is "auto" or a plain decimal from 0.5 to 1.
TEST(AppOptionsTest, RenderScaleIsAutoOrFromAHalfToOne) {
    // 0.49 and 1.01 lie just outside the range. 1e0 equals 1 but is refused for its exponent, and
    // nan would pass a check made only of "below 0.5" and "above 1", as both are false for it.
    for (const char* bad :
         {"0.49", "1.01", "0", "-0.7", "2", "fast", "Auto", "1e0", "0.5 ", "nan"}) {
        const Parsed p = parse({"--render-scale", bad});
        EXPECT_FALSE(p.run) << bad;
        EXPECT_EQ(p.exitCode, 2) << bad;
        // The message repeats the value exactly as typed, including the trailing space of "0.5 ".
        EXPECT_EQ(p.message, "quorvik: --render-scale " + std::string(bad) +
                                 ": give auto or a scale from 0.5 to 1, such as 0.75\n");
    }
    struct Case {
        const char* text;
        std::optional<float> scale;
    };
    for (const Case& c :
         {Case{"auto", std::nullopt}, Case{"0.5", 0.5f}, Case{"1", 1.0f}, Case{".75", 0.75f}}) {
        // Starts from a value that no case expects, so auto has to clear it and a number has to
        // replace it.
        std::optional<float> scale = 0.6f;
        EXPECT_TRUE(AppOptions::parseRenderScale(c.text, scale)) << c.text;
        // Exact comparison works here because 0.5, 0.75 and 1 have exact binary forms.
        EXPECT_EQ(scale, c.scale) << c.text;
    }
}

// An empty text would quietly mean the default (for --data-dir, the player's own profile).
TEST(AppOptionsTest, EmptyValuesAreRefusedNamingTheOption) {
    for (const char* option : {"--data-dir", "--scenario", "--scene", "--size", "--ads",
                               "--describe", "--screenshot", "--record"}) {
        // Tries both spellings, for example "--size" followed by an empty word and the single word
        // "--size=". Both must give the same message.
        for (const std::vector<std::string>& words :
             {std::vector<std::string>{option, ""},
              std::vector<std::string>{option + std::string("=")}}) {
            const Parsed p = parse(words);
            EXPECT_FALSE(p.run) << option;
            EXPECT_EQ(p.exitCode, 2) << option;
            EXPECT_EQ(p.message,
                      "quorvik: " + std::string(option) + " needs a value, not an empty text\n");
        }
    }
}

// The run an option chooses ignores the options of another; each such pair is refused.
TEST(AppOptionsTest, OptionsOfAnotherModeAreRefusedNamingBoth) {
    // In the first table below, message holds just the refused option, and the loop adds the rest
    // of the sentence. In the second table it holds the full text.
    struct Case {
        std::vector<std::string> words;
        const char* message;
    };
    const char* monkey =
        " does nothing with --monkey (the monkey makes its own events, headless)\n";
    const char* check = " does nothing with --check-scenes (it checks the scene files and exits)\n";
    // The first row puts --monkey last and --scenario is still the option refused, so the order of
    // the words does not decide which mode wins.
    const std::vector<Case> cases = {
        {{"--scenario", "f.scn", "--monkey", "5"}, "--scenario"},
        {{"--monkey", "5", "--demo", "drop"}, "--demo"},
        {{"--monkey", "5", "--frames", "3"}, "--frames"},
        {{"--monkey", "5", "--scene", "8"}, "--scene"},
        {{"--monkey", "5", "--ads", "none"}, "--ads"},
        {{"--monkey", "5", "--record", "f.scn"}, "--record"},
        {{"--check-scenes", "--demo", "drop"}, "--demo"},
        {{"--check-scenes", "--frames", "3"}, "--frames"},
    };
    for (const Case& c : cases) {
        const Parsed p = parse(c.words);
        EXPECT_FALSE(p.run) << c.words[0] << " " << c.message;
        EXPECT_EQ(p.exitCode, 2);
        // The ending is picked by the first word alone, so a --check-scenes row must begin with
        // that option, while a --monkey row may hold it anywhere.
        EXPECT_EQ(p.message, "quorvik: " + std::string(c.message) +
                                 (c.words[0] == "--check-scenes" ? check : monkey));
    }
    const Case others[] = {
        {{"--describe", "Ball", "--frames", "2"},
         "quorvik: --frames does nothing with --describe (it describes classes and exits)\n"},
        {{"--schema", "--describe"},
         "quorvik: --schema does nothing with --describe (it describes classes and exits)\n"},
        {{"--scenario", "f.scn", "--no-effects"},
         "quorvik: --no-effects does nothing with --scenario (the scenario sets its own run up)\n"},
    };
    for (const Case& c : others) {
        const Parsed p = parse(c.words);
        EXPECT_FALSE(p.run);
        EXPECT_EQ(p.exitCode, 2);
        EXPECT_EQ(p.message, c.message);
    }
}

// Counts and seconds are written the same way: plain decimal digits.
TEST(AppOptionsTest, NumbersArePlainDecimals) {
    // A lenient reader such as strtod would take 0x1p3 as 8 and 1e3 as 1000, skip the space before
    // 5, and stop early in "1.2.3" with 1.2. The lone point has no digits at all.
    for (const char* seconds : {"0x1p3", "1e3", " 5", "5 ", "+5", "1.2.3", "."}) {
        const Parsed p = parse({"--demo", "drop", "--seconds", seconds});
        EXPECT_FALSE(p.run) << seconds;
        EXPECT_EQ(p.exitCode, 2) << seconds;
    }
    // Guards against reading 0x10 as 16, or as 0 by stopping at the x.
    EXPECT_FALSE(parse({"--frames", "0x10"}).run);
    EXPECT_TRUE(parse({"--demo", "drop", "--seconds", "8"}).run);
    EXPECT_TRUE(parse({"--demo", "drop", "--seconds", ".5"}).run);
}

// The counterpart of the refusals: the same options pass once the mode they belong to is present,
// such as --bot with --demo drop. The size 16384x1 sits on both limits at once, and an empty
// message shows that acceptance prints no warning either.
TEST(AppOptionsTest, OptionsThatActInTheirModeAreAccepted) {
    for (const std::vector<std::string>& words : {
             std::vector<std::string>{"--demo", "drop", "--headless", "--seconds", "0.5"},
             std::vector<std::string>{"--demo", "drop", "--bot", "novice", "--headless"},
             std::vector<std::string>{"--scenario", "a.scn", "--seed", "4", "--data-dir", "d"},
             std::vector<std::string>{"--frames", "3", "--size", "16384x1", "--screenshot", "f"},
             std::vector<std::string>{"--demo", "drop", "--frames", "600", "--render-scale", "0.75",
                                      "--frame-stats"},
             std::vector<std::string>{"--monkey", "9", "--seed", "2", "--data-dir", "d",
                                      "--headless"},
             std::vector<std::string>{"--describe"},
             std::vector<std::string>{"--describe", "Ball"},
             std::vector<std::string>{"--schema"},
             std::vector<std::string>{"--check-scenes"},
         }) {
        const Parsed p = parse(words);
        EXPECT_TRUE(p.run) << p.message;
        EXPECT_EQ(p.message, "");
    }
}

}  // namespace
}  // namespace quorvik::test
