/*
 * Turns one scenario line into words in a single pass, with i as the only position, moving past
 * blanks, a quoted text or a bare word in turn. After an error, out still holds the words found
 * before it.
 */
#include "app/scenario/ScenarioTokenizer.h"

#include <cctype>

namespace quorvik {

namespace {

// The carriage return counts as a blank, so lines with Windows endings split the same way.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

bool ScenarioTokenizer::split(std::string_view line, ScenarioWords& out, std::string& error) {
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') {
            break;
        }
        ScenarioToken token;
        if (line[i] == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    // The size test comes first, so a backslash at the very end of the line is an
                    // error and not a read past it.
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
                        error = "unknown escape in a text (only \\\" and \\\\ are known)";
                        return false;
                    }
                    token.text += line[i++];
                    continue;
                }
                token.text += c;
            }
            if (!closed) {
                error = "a text is not closed with \"";
                return false;
            }
        } else {
            // Only a blank ends a bare word, so a#b and a"b are one word each.
            while (i < line.size() && !isBlank(line[i])) {
                token.text += line[i++];
            }
        }
        // Reached for an empty text "" too, which still counts as a word.
        out.push_back(std::move(token));
    }
    return true;
}

}  // namespace quorvik
