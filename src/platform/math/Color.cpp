/*
 * Turns colours into text and back for scripts and scene files. Color::parse sends text with a
 * leading '#' to the hex reader and the rest to the number reader; load takes lists of three or
 * four channels itself and puts other input through parse. The channels are gathered in locals and
 * stored only once all have been read, so a failure leaves the old colour in place.
 */
#include "platform/math/Color.h"

#include <spdlog/fmt/fmt.h>

#include <charconv>

#include "platform/core/NumberText.h"

namespace quorvik {

namespace {

bool parseHex(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) {
        return false;
    }
    int channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const char* first = hex.data() + i * 2;
        auto [end, ec] = std::from_chars(first, first + 2, channels[i], 16);
        // A single good digit is no error to from_chars: "1G" gives 1 and stops at the G, so the
        // end must be checked too. "80" gives 128.
        if (ec != std::errc() || end != first + 2) {
            return false;
        }
    }
    out = Color::bytes(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

bool parseFloats(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '(' && text.back() == ')') {
        text = text.substr(1, text.size() - 2);
    }
    float values[4] = {0, 0, 0, 1};
    int count = 0;
    while (count < 4) {
        while (!text.empty() && (text.front() == ' ' || text.front() == ',')) {
            text.remove_prefix(1);
        }
        if (text.empty()) {
            break;
        }
        auto [end, ec] = readNumber(text.data(), text.data() + text.size(), values[count]);
        if (ec != std::errc()) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        ++count;
    }
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    // With three numbers alpha keeps its preset 1, so "1, 0.5, 0" becomes (1, 0.5, 0, 1). A fifth
    // number is still in the text here and fails the parse.
    if ((count != 3 && count != 4) || !text.empty()) {
        return false;
    }
    out = {values[0], values[1], values[2], values[3]};
    return true;
}

}  // namespace

std::string Color::toText() const {
    return fmt::format("({}, {}, {}, {})", r, g, b, a);
}

bool Color::parse(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') {
        return parseHex(text.substr(1), out);
    }
    return parseFloats(text, out);
}

bool FieldTraits<Color, void>::load(Color& v, const FieldSource& in) {
    if (in.isList() && (in.size() == 3 || in.size() == 4)) {
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i < in.size(); ++i) {
            Value out;
            if (!coerceArg(ArgKind::Float, in.item(i)->value(), out)) {
                return in.item(i)->fail("expects a number for a colour channel");
            }
            channels[i] = std::get<float>(out);
        }
        v = Color(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }
    // A list of any other length comes here too and is tried as text.
    auto written = in.text();
    if (written && Color::parse(*written, v)) {
        return true;
    }
    return in.fail("expects a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]), not " +
                   (written ? "\"" + *written + "\"" : std::string("that")));
}

}  // namespace quorvik
