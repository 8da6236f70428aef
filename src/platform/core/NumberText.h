#pragma once

#include <charconv>
#include <string_view>

namespace quorvik {

// Reads a floating-point number the way std::from_chars does in its general format: an
// optional '-' (no '+', no leading space), decimal digits with an optional point and exponent,
// or inf, infinity, nan and nan(chars) in any case; never hexadecimal, never the locale's
// point. `ptr` is one past the last character read; on an error `out` is left as it was, and a
// finite number too large for the type, or one that rounds to zero, is result_out_of_range.
// Every build uses this rather than std::from_chars, which the web toolchain's library has
// for integers only.
std::from_chars_result readNumber(const char* first, const char* last, float& out);
std::from_chars_result readNumber(const char* first, const char* last, double& out);

// The whole of `text` as one number, read as readNumber does; `out` is untouched unless true.
bool parseNumber(std::string_view text, float& out);
bool parseNumber(std::string_view text, double& out);

}  // namespace quorvik
