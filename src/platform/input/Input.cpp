/*
 * Turns a frame's input events into state that other code polls and into press, drag and release
 * calls on scene components. sampleInput clears the last frame's edges, polls the source, applies
 * the events in order and queues pointer actions, then runs that queue through pressAt and
 * releaseAt. uiPressed_, worldPressed_ and pressed_ carry a press across frames until its release.
 */
#include "platform/input/Input.h"

#include <cctype>

#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Ui.h"

namespace quorvik {

namespace {

enum class PointerStep { Press, Drag, Release };

// Activity is checked just before each call, so a component that an earlier one switched off
// during the same step is skipped.
void deliver(SceneObject* object, PointerStep step) {
    if (object == nullptr) {
        return;
    }
    for (Behaviour* b : object->getAll<Behaviour>()) {
        if (!b->isActiveAndEnabled()) {
            continue;
        }
        switch (step) {
            case PointerStep::Press:
                b->onPointerPress();
                break;
            case PointerStep::Drag:
                b->onPointerDrag();
                break;
            case PointerStep::Release:
                b->onPointerRelease();
                break;
        }
    }
}

}  // namespace

void Input::sampleInput(Runtime& runtime) {
    beginSample();
    if (source_ != nullptr) {
        source_->poll(events_);
    }
    // The listener gets the events before they are applied, while positions and held keys still
    // stand as the last frame left them.
    if (listener_) {
        listener_(events_);
    }
    for (const InputEvent& e : events_) {
        apply(e);
    }
    // Set before the deliveries, so a component that reads an axis in its callback gets this
    // frame's scale. A screen twice as wide halves the value per pixel.
    axisPerPixel_ = kAxisReferenceWidth / Screen::sizeOf(runtime).x * kAxisScale *
                    axisFrameFactor(runtime.time().unscaledFrameTime());
    // Deliveries wait until every edge of the frame is latched, so the components they reach
    // read the whole frame's input.
    for (const PointerAction& a : actions_) {
        if (a.press) {
            pressAt(runtime, a.at);
        } else {
            releaseAt(runtime, a.at);
        }
    }
    // Runs on each frame that ends with the pointer held, moved or not, including the frame of the
    // press. A press and release within one frame gives no drag.
    if (held_ && worldPressed_) {
        deliver(pressed_.get(), PointerStep::Drag);
    }
}

// Clears only what belongs to a single frame; the pointer position, held_, keysHeld_ and
// acceleration_ carry over.
void Input::beginSample() {
    down_ = false;
    up_ = false;
    delta_ = Vec2::zero();
    keysDown_.clear();
    keysUp_.clear();
    events_.clear();
    actions_.clear();
}

void Input::apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            // A touch lands where it lands: the jump to it is not movement.
            position_ = event.position;
            // A second PointerDown without a release between moves the position but starts no new
            // press.
            if (!held_) {
                held_ = true;
                down_ = true;
                actions_.push_back({true, position_});
            }
            break;
        case InputEvent::Kind::PointerMove:
            // Moves add up within the frame: from x 100 to 130 and then 125 gives 30 - 5 = 25.
            delta_ += event.position - position_;
            position_ = event.position;
            break;
        case InputEvent::Kind::PointerUp:
            delta_ += event.position - position_;
            position_ = event.position;
            if (held_) {
                held_ = false;
                up_ = true;
                actions_.push_back({false, position_});
            }
            break;
        case InputEvent::Kind::KeyDown: {
            std::string key = keyName(event.key);
            // insert fails for a key already held, so repeated KeyDown events make no new edge.
            if (keysHeld_.insert(key).second) {
                keysDown_.insert(std::move(key));
            }
            break;
        }
        case InputEvent::Kind::KeyUp: {
            std::string key = keyName(event.key);
            if (keysHeld_.erase(key) > 0) {
                keysUp_.insert(std::move(key));
            }
            break;
        }
        case InputEvent::Kind::Acceleration:
            acceleration_ = event.acceleration;
            break;
    }
}

// Slow frames gather more pixels of movement, so the factor shrinks as the frame time grows: twice
// the reference time gives 0.5.
float Input::axisFrameFactor(float unscaledFrameTime) {
    // Not `<= 0`: a frame time that is no number must not reach the division either.
    if (!(unscaledFrameTime > 0.0f)) {
        return 1.0f;
    }
    return kAxisReferenceFrameTime / unscaledFrameTime;
}

void Input::pressAt(Runtime& runtime, const Vec2& at) {
    pressed_.reset();
    Ui* ui = runtime.service<Ui>();
    // The UI and the world are tested separately, so one press can reach both; each has its own
    // flag for the release.
    uiPressed_ = ui != nullptr && ui->pointerPressed(runtime, at);
    SceneObject* hit = pick(runtime, at);
    worldPressed_ = hit != nullptr;
    if (hit == nullptr) {
        return;
    }
    pressed_ = hit;
    deliver(hit, PointerStep::Press);
}

// The release goes to the object that took the press, wherever the pointer is by now; nothing is
// picked again.
void Input::releaseAt(Runtime& runtime, const Vec2& at) {
    const bool ui = uiPressed_;
    const bool world = worldPressed_;
    SceneObject* pressed = pressed_.get();
    uiPressed_ = false;
    worldPressed_ = false;
    pressed_.reset();
    if (ui) {
        if (Ui* service = runtime.service<Ui>()) {
            service->pointerReleased(runtime, at);
        }
    }
    if (world) {
        deliver(pressed, PointerStep::Release);
    }
}

SceneObject* Input::pick(Runtime& runtime, const Vec2& at) const {
    if (picker_ == nullptr) {
        return nullptr;
    }
    // The main view first; where it has nothing under the pointer, a panel that only another
    // camera shows (a menu's own 3D view) takes the press.
    for (const Camera* c : Camera::pointerOrder(runtime.world())) {
        // The search reaches as far as the camera's clip range is deep: planes at 1 and 500 give
        // 499.
        if (SceneObject* hit = picker_->pick(c->screenPointToRay(at), c->farClip - c->nearClip)) {
            return hit;
        }
    }
    return nullptr;
}

// Unlike pick, this asks a single camera, uses the current pointer position, and finds nothing
// while a UI element covers it.
SceneObject* Input::objectUnderPointer(Runtime& runtime, const Camera& camera, float reach) const {
    if (picker_ == nullptr) {
        return nullptr;
    }
    if (const Ui* ui = runtime.service<Ui>();
        ui != nullptr && ui->elementAt(runtime.world(), position_) != nullptr) {
        return nullptr;
    }
    return picker_->pick(camera.screenPointToRay(position_), reach);
}

float Input::axis(std::string_view name) const {
    if (name == "Mouse X") {
        return delta_.x * axisPerPixel_;
    }
    if (name == "Mouse Y") {
        return delta_.y * axisPerPixel_;
    }
    // insert succeeds only the first time, so a misspelt name read every frame logs one error.
    // Axis names are case-sensitive, unlike key names.
    if (unknownAxes_.insert(std::string(name)).second) {
        Log::errorf("No input axis named \"{}\"; there are \"Mouse X\" and \"Mouse Y\"", name);
    }
    return 0.0f;
}

std::string Input::keyName(std::string_view key) {
    std::string out(key);
    for (char& c : out) {
        // tolower is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

bool Input::keyDown(std::string_view key) const {
    return keysDown_.contains(keyName(key));
}

bool Input::keyHeld(std::string_view key) const {
    const std::string name = keyName(key);
    // A key pressed and released within one frame has already left keysHeld_; checking keysDown_
    // too makes it read as held for that frame.
    return keysHeld_.contains(name) || keysDown_.contains(name);
}

bool Input::keyUp(std::string_view key) const {
    return keysUp_.contains(keyName(key));
}

}  // namespace quorvik
