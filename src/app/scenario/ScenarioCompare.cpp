/*
 * Turns the words of a check into an operator and a typed value, and decides whether a found value
 * satisfies them. A token goes through parseOp or parseLiteral, and compare then picks a rule from
 * the types held by the two values: none first, then numbers, booleans and texts. A pair of types
 * without a rule gives false for every operator, != included. Nothing is kept between calls.
 */
#include "app/scenario/ScenarioCompare.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/scene/SceneObject.h"

namespace quorvik {

namespace {

// Absorbs float rounding: 0.50005 counts as equal to 0.5, while 0.5002 does not.
constexpr double kDecimalTolerance = 1e-4;

// Only int and float count as numbers; a bool gives nullopt and so never compares with 1 or 0.
std::optional<double> asNumber(const Value& v) {
    if (const int* i = std::get_if<int>(&v)) {
        return *i;
    }
    if (const float* f = std::get_if<float>(&v)) {
        return *f;
    }
    return std::nullopt;
}

template <typename T>
bool ordered(const T& a, CompareOp op, const T& b) {
    switch (op) {
        case CompareOp::Equal:
            return a == b;
        case CompareOp::NotEqual:
            return a != b;
        case CompareOp::Less:
            return a < b;
        case CompareOp::LessOrEqual:
            return a <= b;
        case CompareOp::Greater:
            return a > b;
        case CompareOp::GreaterOrEqual:
            return a >= b;
    }
    return false;
}

// With `exact` unset, <= and >= also accept a near miss, so 0.50005 <= 0.5 holds. Strict < and >
// go to ordered() and ignore the tolerance.
bool compareNumbers(double a, CompareOp op, double b, bool exact) {
    const bool near = exact ? a == b : std::abs(a - b) <= kDecimalTolerance;
    switch (op) {
        case CompareOp::Equal:
            return near;
        case CompareOp::NotEqual:
            return !near;
        case CompareOp::LessOrEqual:
            return a <= b || near;
        case CompareOp::GreaterOrEqual:
            return a >= b || near;
        default:
            return ordered(a, op, b);
    }
}

// Two forms count as none: a value holding nothing and a null object reference.
bool isNone(const Value& v) {
    if (std::holds_alternative<std::monostate>(v)) {
        return true;
    }
    const auto* o = std::get_if<SceneObject*>(&v);
    return o != nullptr && *o == nullptr;
}

// Ordering operators give false here whatever the operands are, since these values have no order.
bool equalityOnly(bool equal, CompareOp op) {
    if (op == CompareOp::Equal) {
        return equal;
    }
    if (op == CompareOp::NotEqual) {
        return !equal;
    }
    return false;
}

}  // namespace

bool ScenarioCompare::parseOp(std::string_view text, CompareOp& out) {
    static constexpr std::pair<std::string_view, CompareOp> kOps[] = {
        {"==", CompareOp::Equal},  {"!=", CompareOp::NotEqual},
        {"<", CompareOp::Less},    {"<=", CompareOp::LessOrEqual},
        {">", CompareOp::Greater}, {">=", CompareOp::GreaterOrEqual}};
    for (const auto& [name, op] : kOps) {
        if (name == text) {
            out = op;
            return true;
        }
    }
    return false;
}

// Tries the forms from strictest to loosest and leaves `out` untouched when none fits. Quoting is
// tested first, so "true" or "12" in quotes stays a text.
bool ScenarioCompare::parseLiteral(const ScenarioToken& token, Value& out) {
    if (token.quoted) {
        out = token.text;
        return true;
    }
    const std::string& t = token.text;
    if (t == "true" || t == "false") {
        out = t == "true";
        return true;
    }
    if (t == "none") {
        // The cast makes the value hold a null SceneObject*, the form isNone looks for.
        out = static_cast<SceneObject*>(nullptr);
        return true;
    }
    int i = 0;
    const auto ri = std::from_chars(t.data(), t.data() + t.size(), i);
    // The whole word has to be used up: for 1.5 the integer parse stops at the point, so the word
    // falls through to the decimal parse. An integer too large for int also ends up there and
    // becomes a float.
    if (ri.ec == std::errc() && ri.ptr == t.data() + t.size()) {
        out = i;
        return true;
    }
    char* end = nullptr;
    const double d = std::strtod(t.c_str(), &end);
    // For an empty word `end` would equal the end of the text as well, so emptiness has to be
    // ruled out separately.
    if (!t.empty() && end == t.c_str() + t.size()) {
        out = static_cast<float>(d);
        return true;
    }
    return false;
}

bool ScenarioCompare::compare(const Value& found, CompareOp op, const Value& expected) {
    // Handled before the other types, so the object branch below can dereference its pointer: a
    // null reference never gets that far.
    if (isNone(expected) || isNone(found)) {
        return equalityOnly(isNone(expected) == isNone(found) &&
                                (isNone(found) || std::holds_alternative<SceneObject*>(found)),
                            op);
    }
    const auto a = asNumber(found);
    const auto b = asNumber(expected);
    if (a && b) {
        // Two ints compare exactly; one float on either side brings in the tolerance.
        const bool exact =
            std::holds_alternative<int>(found) && std::holds_alternative<int>(expected);
        return compareNumbers(*a, op, *b, exact);
    }
    if (const bool* fb = std::get_if<bool>(&found)) {
        if (const bool* eb = std::get_if<bool>(&expected)) {
            return equalityOnly(*fb == *eb, op);
        }
        return false;
    }
    const auto* es = std::get_if<std::string>(&expected);
    if (es == nullptr) {
        return false;
    }
    if (const auto* fs = std::get_if<std::string>(&found)) {
        return ordered(*fs, op, *es);
    }
    if (const auto* fo = std::get_if<SceneObject*>(&found)) {
        return equalityOnly((*fo)->name() == *es, op);
    }
    return false;
}

bool ScenarioCompare::compare(const Value& found, const ScenarioToken& op,
                              const ScenarioToken& expected) {
    return compare(found, opOf(op), literalOf(expected));
}

// A word that is not an operator leaves the default Equal, so this relies on parseOp having
// accepted the word during validation.
CompareOp ScenarioCompare::opOf(const ScenarioToken& token) {
    CompareOp op = CompareOp::Equal;
    parseOp(token.text, op);
    return op;
}

Value ScenarioCompare::literalOf(const ScenarioToken& token) {
    Value v;
    parseLiteral(token, v);
    return v;
}

}  // namespace quorvik
