#include "frontend/web/WebInputSource.h"

#include "frontend/web/WebBackKey.h"
#include "platform/core/Log.h"

namespace quorvik {

void WebInputSource::poll(std::vector<InputEvent>& events) {
    if (window_) {
        window_->poll(events);
    }
    pressBack(events);
    if (const auto gravity = tilt_.take()) {
        if (!tiltSeen_) {
            // Once: that the sensor reaches the game at all, which a player cannot tell apart
            // from a game that ignores the tilt.
            tiltSeen_ = true;
            Log::debugf("Tilt sensor: first reading ({:.3f}, {:.3f}, {:.3f})", gravity->x,
                        gravity->y, gravity->z);
        }
        events.push_back(InputEvent::tilt(*gravity));
    }
}

void WebInputSource::pressBack(std::vector<InputEvent>& events) {
    backPressesOwed_ += WebBackKey::takePresses();
    if (backDown_) {
        events.push_back(InputEvent::keyUp("back"));
        backDown_ = false;
    } else if (backPressesOwed_ > 0) {
        --backPressesOwed_;
        events.push_back(InputEvent::keyDown("back"));
        backDown_ = true;
    }
}

}  // namespace quorvik
