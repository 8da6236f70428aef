/*
 * Copies the view into a terminated string, as SDL needs one; a failure is logged, not returned.
 */
#include "frontend/SdlClipboard.h"

#include <SDL.h>

#include <string>

#include "platform/core/Log.h"

namespace quorvik {

void SdlClipboard::setText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        Log::warningf("The shared text did not reach the clipboard: {}", SDL_GetError());
    }
}

}  // namespace quorvik
