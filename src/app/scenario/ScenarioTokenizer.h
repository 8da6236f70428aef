#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvik {

// One word of a scenario line; a quoted text keeps its quotes' meaning (`quoted`).
struct ScenarioToken {
    std::string text;
    bool quoted = false;
};

using ScenarioWords = std::vector<ScenarioToken>;

// Splits a scenario line into words: blanks separate them, `#` outside a text starts a comment,
// texts are in double quotes with \" and \\ escapes.
class ScenarioTokenizer {
  public:
    // False (with `error` set) for an unterminated text or an unknown escape.
    static bool split(std::string_view line, ScenarioWords& out, std::string& error);
};

}  // namespace quorvik
