#include "frontend/web/WebInputSource.h"

#include "frontend/web/WebBackKey.h"

namespace quorvik {

void WebInputSource::poll(std::vector<InputEvent>& events) {
    if (window_) {
        window_->poll(events);
    }
    for (int n = WebBackKey::takePresses(); n > 0; --n) {
        events.push_back(InputEvent::keyDown("back"));
        events.push_back(InputEvent::keyUp("back"));
    }
    if (const auto gravity = tilt_.take()) {
        events.push_back(InputEvent::tilt(*gravity));
    }
}

}  // namespace quorvik
