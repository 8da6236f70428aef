#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace quorvik {

class Behaviour;
class Camera;
class MeshRenderer;
class SceneObject;

// How the racer menu's 3D panels read a touch: at the frame the primary pointer goes down (a
// press) or comes up (a release), the name of the first collider under it, seen through the
// panel's own camera, as the input service picks it. Buttons are plain objects with
// colliders; a panel with a pressed look swaps the main texture of a button's renderer.
//
// A panel keeps one as a member and tells it when it is enabled: a panel shown by another
// panel's release does not take that same release (or press) for its own, so one touch never
// presses two buttons.
class PanelTouch {
  public:
    // Called from the panel's enabled step.
    void enabled(const Behaviour& panel);
    // Whether the primary pointer went down / came up in this frame (and the panel was up before).
    bool pressed(const Behaviour& panel) const;
    bool released(const Behaviour& panel) const;

    // How far a panel's ray reaches.
    static constexpr float kReach = 500.0f;
    static constexpr float kUnlimited = 1.0e9f;

    // The name of the first collider under the pointer, or "" when the ray meets nothing or
    // the pointer is on a UI graphic that takes touches.
    static std::string hitName(const Behaviour& panel, const Handle<Camera>& camera,
                               float reach = kReach);
    // Entry `index` of `textures` as the renderer's main texture.
    static void setTexture(const Handle<MeshRenderer>& renderer,
                           const std::vector<std::string>& textures, std::size_t index);
    static void setTextures(const std::vector<Handle<MeshRenderer>>& renderers,
                            const std::vector<std::string>& textures, std::size_t index);
    // Shows `next` (activates its object) and leaves `panel` (deactivates the panel's own).
    static void moveTo(Behaviour& panel, const Handle<SceneObject>& next);
    static void show(const Handle<SceneObject>& object);
    static void setActive(const Handle<SceneObject>& object, bool active);
    // The racer's button click, when the race sounds exist in this scene.
    static void clickSound(Behaviour& panel);
    // The button released on in this frame (the panels that act on releases only): with the
    // click sound and the panels' debug line; "" when there was no release or it met nothing.
    std::string releasedButton(Behaviour& panel, const Handle<Camera>& camera) const;
    // "<panel object>    <button>", the panels' debug line for a hit.
    static void logHit(const Behaviour& panel, const std::string& button);

    // False in the frame the panel was enabled: its keys wait for the next frame as well.
    bool settled(const Behaviour& panel) const;

  private:
    std::uint64_t enabledFrame_ = 0;
    bool wasEnabled_ = false;
};

}  // namespace quorvik
