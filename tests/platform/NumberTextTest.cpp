/*
 * Checks the reading of numbers from text: which characters are taken, which error is given and
 * what is left in the value. One table of texts serves two tests, first against written results
 * and then against the standard library's from_chars, where the build has it. The other tests
 * cover the stricter call that must use up the whole text, and reading under a locale with a
 * decimal comma.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/NumberText.h"

namespace quorvik {
namespace {

struct Case {
    const char* text;
    // Text that is no number uses nothing, but a number out of range is still read to its end:
    // "1e400" reports 5 characters along with its error.
    long used;  // characters read
    std::errc ec;
    double value;  // what a double holds after the read (42 when left as it was)
};

// Built on first use and shared, so a row added here is also compared with the standard library.
const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        {"", 0, std::errc::invalid_argument, 42},
        {"+1", 0, std::errc::invalid_argument, 42},
        {" 1", 0, std::errc::invalid_argument, 42},
        {"-", 0, std::errc::invalid_argument, 42},
        {".", 0, std::errc::invalid_argument, 42},
        {"-1", 2, std::errc(), -1},
        {"1.5", 3, std::errc(), 1.5},
        {"1.", 2, std::errc(), 1},
        {".5", 2, std::errc(), 0.5},
        {"-.5", 3, std::errc(), -0.5},
        {"00012", 5, std::errc(), 12},
        {"1e3", 3, std::errc(), 1000},
        {"1E-2", 4, std::errc(), 0.01},
        {"1e", 1, std::errc(), 1},
        {"1e+", 1, std::errc(), 1},
        {"0x1p3", 1, std::errc(), 0},  // no hexadecimal: a 0 and then garbage
        {"1.5x", 3, std::errc(), 1.5},
        {"1,5", 1, std::errc(), 1},
        {"inf", 3, std::errc(), INFINITY},
        {"-INF", 4, std::errc(), -INFINITY},
        {"Infinity", 8, std::errc(), INFINITY},
        {"infinit", 3, std::errc(), INFINITY},
        {"nan", 3, std::errc(), NAN},
        {"NaN(12_a)", 9, std::errc(), NAN},
        {"nan(", 3, std::errc(), NAN},
        {"1e400", 5, std::errc::result_out_of_range, 42},
        {"-1e400", 6, std::errc::result_out_of_range, 42},
        {"1e-400", 6, std::errc::result_out_of_range, 42},
        {"5e-324", 6, std::errc(), 4.9406564584124654e-324},
        {"-0.0", 4, std::errc(), -0.0},
    };
    return table;
}

// Plain equality is not enough here: NaN never equals itself, and -0.0 equals 0.0 although their
// signs differ.
bool sameValue(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

TEST(NumberTextTest, ReadsLikeTheGeneralFormat) {
    for (const Case& c : cases()) {
        double value = 42;
        // The reader works on a range with an explicit end, so the returned pointer minus the
        // start is the number of characters used.
        const auto r = readNumber(c.text, c.text + std::strlen(c.text), value);
        EXPECT_EQ(r.ptr - c.text, c.used) << c.text;
        EXPECT_EQ(r.ec, c.ec) << c.text;
        EXPECT_TRUE(sameValue(value, c.value)) << c.text << " gave " << value;
    }
}

// Where the standard library has floating-point from_chars, the two agree on every case, in
// both widths (a float's range ends sooner: 1e39 and 1e-50 are out of it).
TEST(NumberTextTest, AgreesWithTheStandardLibraryWhereItHasOne) {
#if defined(__cpp_lib_to_chars) || defined(__GLIBCXX__)
    // These texts probe the edges of a float: 3.4028235e38 is its largest value, 1.0e-45 rounds to
    // the smallest one above zero, and thirty digits are more than either width can hold exactly.
    std::vector<std::string> texts = {"1e39",         "1e-50", "1.0e-45",
                                      "3.4028235e38", "0.1",   "123456789012345678901234567890",
                                      "-7.25e-3"};
    for (const Case& c : cases()) {
        texts.emplace_back(c.text);
    }
    for (const std::string& t : texts) {
        const char* first = t.data();
        const char* last = first + t.size();
        // Both start from 42, so a failed read that changes one of them but not the other shows up
        // as a difference.
        float ours = 42, theirs = 42;
        const auto a = readNumber(first, last, ours);
        const auto b = std::from_chars(first, last, theirs);
        EXPECT_EQ(a.ptr, b.ptr) << t;
        EXPECT_EQ(a.ec, b.ec) << t;
        EXPECT_TRUE(sameValue(ours, theirs)) << t;
        double oursD = 42, theirsD = 42;
        const auto c = readNumber(first, last, oursD);
        const auto d = std::from_chars(first, last, theirsD);
        EXPECT_EQ(c.ptr, d.ptr) << t;
        EXPECT_EQ(c.ec, d.ec) << t;
        EXPECT_TRUE(sameValue(oursD, theirsD)) << t;
    }
#else
    GTEST_SKIP() << "no floating-point from_chars here";
#endif
}

TEST(NumberTextTest, ParseTakesTheWholeTextOrLeavesTheValue) {
    struct Whole {
        const char* text;
        bool ok;
        float value;
    };
    // Anything left over makes the parse fail and keeps the 9: "0x10" reads as 0 and stops at the
    // x, and "2.5 " stops at the space. "1e39" would fit a double but is out of range for the
    // float used here.
    const Whole table[] = {{"2.5", true, 2.5f},   {"-3", true, -3.0f},    {"", false, 9.0f},
                           {"2.5 ", false, 9.0f}, {"+2", false, 9.0f},    {"1e39", false, 9.0f},
                           {"0x10", false, 9.0f}, {"inf", true, INFINITY}};
    for (const Whole& w : table) {
        float value = 9.0f;
        EXPECT_EQ(parseNumber(w.text, value), w.ok) << w.text;
        EXPECT_EQ(value, w.value) << w.text;
    }
}

// A locale with a decimal comma changes nothing: the point is always '.'.
TEST(NumberTextTest, IgnoresTheLocale) {
    // Copied into a string, because later setlocale calls may overwrite the text it returns.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // The second locale is tried only if the first is missing. A failed call changes nothing, so
    // the skip below has no locale to put back.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
        std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    double value = 0;
    const bool ok = parseNumber("1.25", value);
    const bool comma = parseNumber("1,25", value);
    // The locale belongs to the whole process, so it is put back before the results are checked.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_TRUE(ok);
    // With the point fixed as '.', "1,25" stops after the 1 and fails as a whole. The check below
    // also shows that this failure left the 1.25 from the first parse in place.
    EXPECT_FALSE(comma);
    EXPECT_EQ(value, 1.25);
}

}  // namespace
}  // namespace quorvik
