/*
 * Reading runs in two steps: a hand-written scan decides where the number ends, then the C library
 * converts exactly that stretch. The scan fixes the accepted syntax, so what strtof and strtod
 * would also take, such as hexadecimal or leading spaces, never reaches them. readAny() does this
 * for both types and reports where it stopped; parseAny() adds the demand that nothing is left
 * over.
 */
#include "platform/core/NumberText.h"

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace quorvik {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only the text is lowered before comparing, so `word` must be given in lower case.
bool startsWithWord(const char* first, const char* last, std::string_view word) {
    if (static_cast<std::size_t>(last - first) < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(first[i])) != word[i]) {
            return false;
        }
    }
    return true;
}

// The end of "nan" and of a closed "(chars)" after it, if there is one.
const char* endOfNan(const char* p, const char* last) {
    p += 3;
    if (p == last || *p != '(') {
        return p;
    }
    const char* q = p + 1;
    while (q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) {
        ++q;
    }
    // An unclosed bracket is not part of the number: "nan(ab" ends after "nan", which makes
    // parseNumber() refuse it for the leftover "(ab".
    return q != last && *q == ')' ? q + 1 : p;
}

struct Decimal {
    const char* end = nullptr;
    // Tells a written zero from a value that rounded to zero, judged by the digits before the
    // exponent.
    bool nonZero = false;
};

// Digits with an optional point, then an exponent only if it has digits; `end` stays null
// when there is no digit before the exponent.
Decimal scanDecimal(const char* p, const char* last) {
    Decimal d;
    int digits = 0;
    for (; p != last && isDigit(*p); ++p, ++digits) {
        d.nonZero = d.nonZero || *p != '0';
    }
    if (p != last && *p == '.') {
        for (++p; p != last && isDigit(*p); ++p, ++digits) {
            d.nonZero = d.nonZero || *p != '0';
        }
    }
    // "5." and ".5" pass with one digit each, while "." alone has none and fails.
    if (digits == 0) {
        return d;
    }
    d.end = p;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) {
            ++q;
        }
        // Without a digit here the exponent is left unread: "1e+" is the number 1, ending before
        // the "e".
        if (q != last && isDigit(*q)) {
            while (q != last && isDigit(*q)) {
                ++q;
            }
            d.end = q;
        }
    }
    return d;
}

// The C library reads with the locale's decimal point; the text we read always uses '.'.
std::string inCLibrarySyntax(const char* first, const char* last) {
    // The copy also supplies the terminating null that strtof and strtod need, and keeps them from
    // reading past `last`: for "0x10" they see only "0".
    std::string text(first, last);
    const char point = *std::localeconv()->decimal_point;
    if (point != '.') {
        for (char& c : text) {
            c = c == '.' ? point : c;
        }
    }
    return text;
}

template <typename T>
T convert(const std::string& text) {
    if constexpr (std::is_same_v<T, float>) {
        // Converted straight to float, since going through double would round twice.
        return std::strtof(text.c_str(), nullptr);
    } else {
        return std::strtod(text.c_str(), nullptr);
    }
}

template <typename T>
std::from_chars_result readAny(const char* first, const char* last, T& out) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    p += negative ? 1 : 0;
    if (startsWithWord(p, last, "inf")) {
        // The longer word needs its own test because "inf" matches both; "infinit" still ends
        // after three characters.
        const char* end = p + (startsWithWord(p, last, "infinity") ? 8 : 3);
        out = negative ? -INFINITY : INFINITY;
        return {end, std::errc()};
    }
    if (startsWithWord(p, last, "nan")) {
        out = negative ? -NAN : NAN;
        return {endOfNan(p, last), std::errc()};
    }
    const Decimal d = scanDecimal(p, last);
    if (d.end == nullptr) {
        return {first, std::errc::invalid_argument};
    }
    // Starts at `first`, not `p`, so the minus sign is converted too and "-0" keeps its sign.
    const T value = convert<T>(inCLibrarySyntax(first, d.end));
    // Written infinities have returned above, so an infinite result here means overflow, as with
    // "1e400". "1e-400" gives 0 with a nonzero digit and is refused, while "0e5" is a true zero
    // and passes.
    if (std::isinf(value) || (value == 0 && d.nonZero)) {
        return {d.end, std::errc::result_out_of_range};
    }
    out = value;
    return {d.end, std::errc()};
}

template <typename T>
bool parseAny(std::string_view text, T& out) {
    const char* last = text.data() + text.size();
    // Read into a local first: "1.5x" converts well but leaves "x", and `out` must not change
    // then.
    T value{};
    const auto r = readAny(text.data(), last, value);
    if (text.empty() || r.ec != std::errc() || r.ptr != last) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

std::from_chars_result readNumber(const char* first, const char* last, float& out) {
    return readAny(first, last, out);
}

std::from_chars_result readNumber(const char* first, const char* last, double& out) {
    return readAny(first, last, out);
}

bool parseNumber(std::string_view text, float& out) {
    return parseAny(text, out);
}

bool parseNumber(std::string_view text, double& out) {
    return parseAny(text, out);
}

}  // namespace quorvik
