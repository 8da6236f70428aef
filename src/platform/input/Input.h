#pragma once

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

class SceneObject;

// The player's input as the frame sees it: the primary pointer (a touch on the phone, the
// mouse on the desktop), keys by name, named axes and the accelerometer. Everything is
// sampled once per frame from the input source, so a component reads the same values all
// frame long and "went down" and "went up" are true for exactly one frame.
//
// The pointer is also delivered: a press goes first to the UI service, and only when no
// graphic there takes it, to the object whose collider the picker finds on the ray from the
// main camera through the pointer. That object's components get the press step, the drag step
// on every frame while the press is held (the press frame included) and the release step.
class Input : public RuntimeService {
  public:
    // "Mouse X" and "Mouse Y": the pointer's movement this frame in pixels of a reference
    // screen 1080 pixels wide, times 0.1, so that a drag across the same share of the screen
    // gives the same value on every screen size.
    static constexpr float kAxisReferenceWidth = 1080.0f;
    static constexpr float kAxisScale = 0.1f;

    Input() = default;
    explicit Input(std::unique_ptr<InputSource> source) : source_(std::move(source)) {}

    void setSource(std::unique_ptr<InputSource> source) { source_ = std::move(source); }
    InputSource* source() const { return source_.get(); }
    // Not owned; it must outlive its use here (the physics service does).
    void setPicker(PointerPicker* picker) { picker_ = picker; }

    void sampleInput(Runtime& runtime) override;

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

  private:
    enum class Owner { None, Ui, World };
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

    Owner owner_ = Owner::None;
    Handle<SceneObject> pressed_;
    mutable std::set<std::string, std::less<>> unknownAxes_;
};

}  // namespace quorvik
