/*
 * Judges the words of a scenario command before it runs, and converts them when it does. A check
 * returns an empty string to go on, so callers chain checks and stop at the first text that is not
 * empty. The conversions at the end report nothing, so they count on the matching check having
 * accepted the same word.
 */
#include "app/scenario/ScenarioArgs.h"

#include <charconv>
#include <cstdlib>

#include <spdlog/fmt/fmt.h>

#include "app/scenario/ScenarioCompare.h"
#include "platform/core/ClassInfo.h"

namespace quorvik {

std::string ScenarioArgs::count(const ScenarioWords& args, std::size_t min, std::size_t max,
                                const char* usage) {
    if (args.size() < min || args.size() > max) {
        return std::string("usage: ") + usage;
    }
    return {};
}

std::string ScenarioArgs::number(const ScenarioToken& token) {
    char* end = nullptr;
    std::strtod(token.text.c_str(), &end);
    // strtod stops at the first character it cannot use, so `1.5x` leaves `end` short of the
    // finish. Empty text needs its own test, because there `end` is already at the finish.
    if (token.quoted || token.text.empty() || end != token.text.c_str() + token.text.size()) {
        return "\"" + token.text + "\" is not a number";
    }
    return {};
}

std::string ScenarioArgs::numberWithin(const ScenarioToken& token, double low, double high) {
    if (auto e = number(token); !e.empty()) {
        return e;
    }
    const double value = toNumber(token);
    // strtod reads `nan` as a number. Comparisons with NaN are false, so the negated range refuses
    // it, where `value < low || value > high` would let it through.
    if (!(value >= low && value <= high)) {
        return fmt::format("\"{}\" is not from {} to {}", token.text, low, high);
    }
    return {};
}

std::string ScenarioArgs::wholeNumber(const ScenarioToken& token) {
    std::uint64_t v = 0;
    const auto r = std::from_chars(token.text.data(), token.text.data() + token.text.size(), v);
    // An unsigned from_chars takes no sign or leading space, so `-1` fails. A number past 64 bits
    // sets `ec`, and `12a` leaves `ptr` before the end.
    if (token.quoted || r.ec != std::errc() || r.ptr != token.text.data() + token.text.size()) {
        return "\"" + token.text + "\" is not a whole number";
    }
    return {};
}

std::string ScenarioArgs::frameCount(const ScenarioToken& token) {
    if (auto e = wholeNumber(token); !e.empty()) {
        return e;
    }
    // The limit itself passes: 3600000 is accepted and 3600001 refused.
    if (toWhole(token) > kMostFrames) {
        return fmt::format("\"{}\" is not from 0 to {} frames", token.text, kMostFrames);
    }
    return {};
}

std::string ScenarioArgs::integer(const ScenarioToken& token) {
    int v = 0;
    const auto r = std::from_chars(token.text.data(), token.text.data() + token.text.size(), v);
    if (token.quoted || r.ec != std::errc() || r.ptr != token.text.data() + token.text.size()) {
        return "\"" + token.text + "\" is not an integer";
    }
    return {};
}

// Collects the words it has passed for the message, so `yes` against true and false ends in `is
// not one of true|false`. Quotes make no difference here.
std::string ScenarioArgs::oneOf(const ScenarioToken& token,
                                std::initializer_list<const char*> words) {
    std::string list;
    for (const char* w : words) {
        if (token.text == w) {
            return {};
        }
        list += list.empty() ? w : std::string("|") + w;
    }
    return "\"" + token.text + "\" is not one of " + list;
}

std::string ScenarioArgs::op(const ScenarioToken& token) {
    CompareOp op;
    return ScenarioCompare::parseOp(token.text, op)
               ? std::string()
               : "\"" + token.text + "\" is not one of == != < <= > >=";
}

std::string ScenarioArgs::literal(const ScenarioToken& token) {
    Value v;
    return ScenarioCompare::parseLiteral(token, v) ? std::string()
                                                   : "\"" + token.text + "\" is not a value";
}

std::string ScenarioArgs::componentPath(const ScenarioToken& token) {
    ScenarioPath path;
    std::string error;
    if (!ScenarioPath::parse(token.text, path, error)) {
        return error;
    }
    if (path.hasMember()) {
        return "expected a class, not " + token.text;
    }
    path.classInfo(error);
    return error;
}

std::string ScenarioArgs::fieldPath(const ScenarioToken& token) {
    ScenarioPath path;
    std::string error;
    if (!ScenarioPath::parse(token.text, path, error)) {
        return error;
    }
    if (!path.hasMember() && path.onMember.empty()) {
        return "expected CLASS.FIELD, not " + token.text;
    }
    if (path.hasMember()) {
        path.field(error);
    }
    // A path can name a field of the class, a field on what it refers to, or both. The second is
    // looked up only when the first gave no error.
    if (error.empty() && !path.onMember.empty()) {
        path.onField(error);
    }
    return error;
}

std::string ScenarioArgs::operationPath(const ScenarioToken& token) {
    ScenarioPath path;
    std::string error;
    if (!ScenarioPath::parse(token.text, path, error)) {
        return error;
    }
    // An operation is named on the class alone, so an index or child steps are refused.
    if (!path.hasMember() || path.index >= 0 || !path.childSteps.empty()) {
        return "expected CLASS.OPERATION, not " + token.text;
    }
    const ClassInfo* info = path.classInfo(error);
    if (info != nullptr && info->findOperation(path.member) == nullptr) {
        error = path.className + " has no operation " + path.member;
    }
    return error;
}

std::string ScenarioArgs::objectPath(const ScenarioToken& token) {
    // A quoted word is an object name, which can only be looked up in a running scene, so it
    // passes here unchecked.
    if (token.quoted) {
        return {};
    }
    ScenarioPath path;
    std::string error;
    if (!ScenarioPath::parse(token.text, path, error)) {
        return error;
    }
    return path.hasMember() || !path.onMember.empty() ? fieldPath(token) : componentPath(token);
}

double ScenarioArgs::toNumber(const ScenarioToken& token) {
    return std::strtod(token.text.c_str(), nullptr);
}

// Gives 0 for text that does not start with a digit, and 12 for `12a`, so wholeNumber or
// frameCount must come first.
std::uint64_t ScenarioArgs::toWhole(const ScenarioToken& token) {
    std::uint64_t v = 0;
    std::from_chars(token.text.data(), token.text.data() + token.text.size(), v);
    return v;
}

// Drops the parse error, so the word must have passed one of the path checks.
ScenarioPath ScenarioArgs::toPath(const ScenarioToken& token) {
    ScenarioPath path;
    std::string error;
    ScenarioPath::parse(token.text, path, error);
    return path;
}

}  // namespace quorvik
