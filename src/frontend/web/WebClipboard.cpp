/*
 * Passes text to and from the page's clipboard functions as C strings, so a text ends at its first
 * zero character.
 */
#include "frontend/web/WebClipboard.h"

#include <cstdlib>
#include <memory>

#include "frontend/web/WebPage.h"

namespace quorvik {

void WebClipboard::setText(std::string_view text) {
    quorvik_web_clipboard_set(std::string(text).c_str());
}

std::string WebClipboard::text() const {
    // The copy is released with free() on return; a null one reads as empty text.
    const std::unique_ptr<char, decltype(&std::free)> copy(quorvik_web_clipboard_get(), &std::free);
    return copy ? std::string(copy.get()) : std::string();
}

}  // namespace quorvik
