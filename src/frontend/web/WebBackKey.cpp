/*
 * Counts the page's back calls until takePresses() hands over the total and clears it, so each
 * press is reported once.
 */
#include "frontend/web/WebBackKey.h"

#include <emscripten/emscripten.h>

namespace quorvik {

int WebBackKey::pending_ = 0;

int WebBackKey::takePresses() {
    const int presses = pending_;
    pending_ = 0;
    return presses;
}

}  // namespace quorvik

extern "C" EMSCRIPTEN_KEEPALIVE void quorvik_web_back() {
    ++quorvik::WebBackKey::pending_;
}
