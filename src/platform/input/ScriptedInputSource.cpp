/*
 * Queues each scripted action as an event, in call order, until poll hands the batch over.
 * Pressing and moving also record the pointer position, which a later release or relative move
 * starts from.
 */
#include "platform/input/ScriptedInputSource.h"

namespace quorvik {

void ScriptedInputSource::press(const Vec2& at) {
    position_ = at;
    queued_.push_back(InputEvent::pointerDown(at));
}

void ScriptedInputSource::moveTo(const Vec2& to) {
    position_ = to;
    queued_.push_back(InputEvent::pointerMove(to));
}

void ScriptedInputSource::release() {
    queued_.push_back(InputEvent::pointerUp(position_));
}

void ScriptedInputSource::keyDown(std::string key) {
    queued_.push_back(InputEvent::keyDown(std::move(key)));
}

void ScriptedInputSource::keyUp(std::string key) {
    queued_.push_back(InputEvent::keyUp(std::move(key)));
}

void ScriptedInputSource::setAcceleration(const Vec3& g) {
    queued_.push_back(InputEvent::tilt(g));
}

void ScriptedInputSource::poll(std::vector<InputEvent>& events) {
    // Appending keeps events already in the list ahead of these; clearing the queue afterwards
    // delivers each one once.
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

}  // namespace quorvik
