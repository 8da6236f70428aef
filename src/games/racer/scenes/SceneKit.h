#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace quorvik {

class Behaviour;
class Button;
class Image;
class Material;
class MeshRenderer;
class SceneObject;
class TextLabel;
class World;

// Small helpers that keep the scene builders short: objects placed in one call, UI pieces
// with their rectangles, renderers with their materials.
class SceneKit {
  public:
    static SceneObject& object(World& world, const std::string& name, SceneObject* parent = nullptr,
                               const Vec3& localPosition = {});
    static MeshRenderer& mesh(SceneObject& object, const std::string& mesh,
                              std::shared_ptr<Material> material);
    // A material of the glow look with its main and glow colours.
    static std::shared_ptr<Material> glow(const std::string& name, const Color& main,
                                          const Color& glow);
    static std::shared_ptr<Material> plain(const std::string& name, const Color& main);

    // UI pieces: positions and sizes in canvas units (1080 x 1920, origin at the centre).
    static SceneObject& panel(World& world, const std::string& name, SceneObject& parent,
                              const Vec2& position, const Vec2& size);
    static TextLabel& label(World& world, const std::string& name, SceneObject& parent,
                            const Vec2& position, const std::string& text, float fontSize,
                            const Color& color = Color::white());
    // A picture; HUD pictures let touches through unless they are told to take them.
    static Image& picture(World& world, const std::string& name, SceneObject& parent,
                          const Vec2& position, const Vec2& size, const std::string& picture,
                          const Color& color = Color::white(), bool takesTouches = false);
    // A picture with a caption that takes touches and carries a button.
    static Button& button(World& world, const std::string& name, SceneObject& parent,
                          const Vec2& position, const Vec2& size, const std::string& caption,
                          const Color& color);
};

}  // namespace quorvik
