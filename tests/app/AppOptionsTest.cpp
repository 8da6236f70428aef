/*
 * Runs the command-line parser on word lists and checks its verdict, exit code and the text it
 * writes to stderr. One table holds refused lines with their exact messages, the other holds
 * combinations that must pass silently. Both go through the parse helper, which supplies the
 * program name and captures the output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace quorvik::test {
namespace {

struct Parsed {
    bool run;
    int exitCode;
    std::string message;
};

// Takes the words by value because argv points into these very strings, which must be writable and
// outlive the call.
Parsed parse(std::vector<std::string> words) {
    // The program name takes the place of argv[0]. It goes in before any pointer is taken, since
    // inserting can move the strings.
    words.insert(words.begin(), "quorvik");
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    AppOptions options;
    int exitCode = 0;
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
    // Both spellings of an option's value are covered. 20000 is over the side limit of 16384, and
    // 99999999999 does not even fit a 32-bit int, yet both must get the same range message.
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
        {{"--scenario", "a.scn", "--screenshot", "a.png"},
         "quorvik: --screenshot does nothing with --scenario (the scenario sets its own run up)\n"},
        {{"--scenario", "a.scn", "--frames", "3"},
         "quorvik: --frames does nothing with --scenario (the scenario sets its own run up)\n"},
    };
    for (const Case& c : cases) {
        const Parsed p = parse(c.words);
        EXPECT_FALSE(p.run) << c.message;
        // Each refusal must also set exit code 2; the helper starts it at 0, so a parser that left
        // it alone would fail here.
        EXPECT_EQ(p.exitCode, 2) << c.message;
        EXPECT_EQ(p.message, c.message);
    }
}

TEST(AppOptionsTest, OptionsThatActInTheirModeAreAccepted) {
    // 16384x1 holds both ends of the allowed side range at once. On failure the captured message
    // is printed, showing which option was refused.
    for (const std::vector<std::string>& words : {
             std::vector<std::string>{"--demo", "drop", "--headless", "--seconds", "0.5"},
             std::vector<std::string>{"--scenario", "a.scn", "--seed", "4", "--data-dir", "d"},
             std::vector<std::string>{"--frames", "3", "--size", "16384x1", "--screenshot", "f"},
         }) {
        const Parsed p = parse(words);
        EXPECT_TRUE(p.run) << p.message;
        EXPECT_EQ(p.message, "");
    }
}

}  // namespace
}  // namespace quorvik::test
