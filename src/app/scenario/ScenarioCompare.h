#pragma once

#include <string>
#include <string_view>

#include "app/scenario/ScenarioTokenizer.h"
#include "platform/core/Value.h"

namespace quorvik {

enum class CompareOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

// The literals and comparisons of scenario checks.
class ScenarioCompare {
  public:
    static bool parseOp(std::string_view text, CompareOp& out);
    // true/false, an integer, a decimal number, a quoted text, or `none` (an empty reference).
    static bool parseLiteral(const ScenarioToken& token, Value& out);
    // Numbers compare as numbers (decimals equal within 1e-4), texts as texts, references by
    // their object's name or against none, booleans with == and != only.
    static bool compare(const Value& found, CompareOp op, const Value& expected);
    // The same with the operator and the literal as a check's words (already validated).
    static bool compare(const Value& found, const ScenarioToken& op, const ScenarioToken& expected);
    static CompareOp opOf(const ScenarioToken& token);
    static Value literalOf(const ScenarioToken& token);
};

}  // namespace quorvik
