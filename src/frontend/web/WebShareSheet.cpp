/*
 * Hands the page a share: the stored title and a null-terminated copy of the text.
 */
#include "frontend/web/WebShareSheet.h"

#include "frontend/web/WebPage.h"

namespace quorvik {

void WebShareSheet::setText(std::string_view text) {
    quorvik_web_share(title_.c_str(), std::string(text).c_str());
}

}  // namespace quorvik
