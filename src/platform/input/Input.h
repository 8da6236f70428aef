#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"
#include "platform/input/PointerPicker.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/runtime/RuntimeService.h"

namespace quorvik {

class Camera;
class SceneObject;

// The player's input as the frame sees it: the primary pointer (a touch on the phone, the
// mouse on the desktop), keys by name, named axes and the accelerometer. Everything is
// sampled once per frame from the input source, so a component reads the same values all
// frame long and "went down" and "went up" are true for exactly one frame.
//
// The pointer is also delivered, to two independent receivers: the UI service (a button under
// the pointer gets its click) and the object whose collider the picker finds on the ray from
// the main camera through the pointer, whatever UI is drawn over it. That object's components
// get the press step, the drag step on every frame while the press is held (the press frame
// included) and the release step. So a full-screen overlay never keeps a drag from its pad.
//
// A 3D panel of buttons reads its touch from here too (objectUnderPointer), in the frame of a
// press or a release: it acts on the button the pointer is over at that edge, and leaves a
// touch on the UI drawn over it to the UI.
class Input : public RuntimeService {
  public:
    // "Mouse X" and "Mouse Y": the pointer's movement this frame in pixels of a reference
    // screen 1080 pixels wide, times 0.1, times the reference frame time (1/60 s) over this
    // frame's real (unscaled) time. Readers treat the axis as a speed and multiply it by the
    // frame time, so the same finger travel across the same share of the screen gives the
    // same total on every screen size and at every frame rate; at 60 frames per second the
    // frame factor is exactly 1. A frame without time passing counts as a reference frame.
    static constexpr float kAxisReferenceWidth = 1080.0f;
    static constexpr float kAxisScale = 0.1f;
    static constexpr float kAxisReferenceFrameTime = static_cast<float>(1.0 / 60.0);
    // The frame factor of the axis for a frame of `unscaledFrameTime` seconds.
    static float axisFrameFactor(float unscaledFrameTime);

    Input() = default;
    explicit Input(std::unique_ptr<InputSource> source) : source_(std::move(source)) {}

    void setSource(std::unique_ptr<InputSource> source) { source_ = std::move(source); }
    InputSource* source() const { return source_.get(); }
    // Not owned; it must outlive its use here (the physics service does).
    void setPicker(PointerPicker* picker) { picker_ = picker; }

    void sampleInput(Runtime& runtime) override;
    // Told every frame's events as they came from the source, before they act (a session
    // recorder listens here); empty to stop.
    void setEventListener(std::function<void(const std::vector<InputEvent>&)> listener) {
        listener_ = std::move(listener);
    }

    bool pointerDown() const { return down_; }
    // Held at the end of the frame's input, or pressed during it (a tap that went down and
    // up between two frames still reads as held for that frame).
    bool pointerHeld() const { return held_ || down_; }
    bool pointerUp() const { return up_; }
    // Screen pixels from the bottom-left corner, y up.
    const Vec2& pointerPosition() const { return position_; }
    // This frame's movement in screen pixels.
    const Vec2& pointerDelta() const { return delta_; }

    // "Mouse X" or "Mouse Y"; any other name logs an error once and reads 0.
    float axis(std::string_view name) const;

    // Keys by lower-case name: "back" (the phone's back key), letters "a" to "z".
    bool keyDown(std::string_view key) const;
    bool keyHeld(std::string_view key) const;
    bool keyUp(std::string_view key) const;

    // The device's acceleration in g; a phone lying flat, face up, reads (0, 0, -1).
    const Vec3& acceleration() const { return acceleration_; }

    // The object whose collider took the press being held, or nullptr.
    SceneObject* pressedObject() const { return pressed_.get(); }
    // The object whose collider is first under the pointer now, seen through `camera` and
    // within `reach`; nullptr when there is none, or when a UI element that takes touches
    // is under the pointer (a page or a shade over the 3D view keeps its touch).
    SceneObject* objectUnderPointer(Runtime& runtime, const Camera& camera, float reach) const;

  private:
    struct PointerAction {
        bool press;
        Vec2 at;
    };

    void beginSample();
    void apply(const InputEvent& event);
    void pressAt(Runtime& runtime, const Vec2& at);
    void releaseAt(Runtime& runtime, const Vec2& at);
    SceneObject* pick(Runtime& runtime, const Vec2& at) const;
    static std::string keyName(std::string_view key);

    std::unique_ptr<InputSource> source_;
    PointerPicker* picker_ = nullptr;
    std::function<void(const std::vector<InputEvent>&)> listener_;
    std::vector<InputEvent> events_;
    std::vector<PointerAction> actions_;

    bool held_ = false;
    bool down_ = false;
    bool up_ = false;
    Vec2 position_;
    Vec2 delta_;
    float axisPerPixel_ = kAxisScale;
    std::set<std::string, std::less<>> keysHeld_;
    std::set<std::string, std::less<>> keysDown_;
    std::set<std::string, std::less<>> keysUp_;
    Vec3 acceleration_{0.0f, 0.0f, -1.0f};

    bool uiPressed_ = false;
    bool worldPressed_ = false;
    Handle<SceneObject> pressed_;
    mutable std::set<std::string, std::less<>> unknownAxes_;
};

}  // namespace quorvik
