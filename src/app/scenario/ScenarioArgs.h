#pragma once

#include <cstdint>
#include <string>

#include "app/scenario/ScenarioPath.h"
#include "app/scenario/ScenarioTokenizer.h"

namespace quorvik {

// Checks and conversions of command arguments shared by the scenario commands. Each check
// returns an error text, or an empty one when the words are right.
class ScenarioArgs {
  public:
    static std::string count(const ScenarioWords& args, std::size_t min, std::size_t max,
                             const char* usage);
    static std::string number(const ScenarioToken& token);
    // A number from `low` to `high`: the frame time and the lengths of time a run waits, which
    // must neither be NaN nor hold a run for ever.
    static std::string numberWithin(const ScenarioToken& token, double low, double high);
    static constexpr double kShortestFrame = 0.001;
    static constexpr double kLongestFrame = 10.0;
    static constexpr double kLongestWait = 3600.0;
    static std::string wholeNumber(const ScenarioToken& token);
    // A count of frames, at most kMostFrames: as many as the longest wait runs at the shortest
    // frame time (3600 s at 0.001 s), so that no count holds a run longer than a wait can.
    static std::string frameCount(const ScenarioToken& token);
    static constexpr std::uint64_t kMostFrames = 3'600'000;
    // A 32-bit integer, negative or not.
    static std::string integer(const ScenarioToken& token);
    static std::string oneOf(const ScenarioToken& token, std::initializer_list<const char*> words);
    static std::string op(const ScenarioToken& token);
    static std::string literal(const ScenarioToken& token);
    // A path to a component (no member).
    static std::string componentPath(const ScenarioToken& token);
    // A path to a field of a class.
    static std::string fieldPath(const ScenarioToken& token);
    // A path to an operation of a class.
    static std::string operationPath(const ScenarioToken& token);
    // A field path, a component path, or a quoted object name.
    static std::string objectPath(const ScenarioToken& token);

    static double toNumber(const ScenarioToken& token);
    static std::uint64_t toWhole(const ScenarioToken& token);
    static ScenarioPath toPath(const ScenarioToken& token);
};

}  // namespace quorvik
