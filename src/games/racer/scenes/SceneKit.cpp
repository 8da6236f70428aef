/*
 * Places objects, meshes, materials and UI pieces for the scene builders. The UI helpers build on
 * one another: panel is an object with a UiRect, label and picture put their component on a panel,
 * and button is a picture with a label under it in the tree. The object and component helpers
 * return references, so a caller can go on adjusting what was made.
 */
#include "racer/scenes/SceneKit.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace quorvik {

SceneObject& SceneKit::object(World& world, const std::string& name, SceneObject* parent,
                              const Vec3& localPosition) {
    SceneObject& o = world.create(name, parent);
    o.transform().setLocalPosition(localPosition);
    return o;
}

MeshRenderer& SceneKit::mesh(SceneObject& object, const std::string& mesh,
                             std::shared_ptr<Material> material) {
    return object.add<MeshRenderer>(mesh, std::move(material));
}

std::shared_ptr<Material> SceneKit::glow(const std::string& name, const Color& main,
                                         const Color& glow) {
    auto m = Material::make(name, "glow");
    m->setColor(main);
    // The unnamed setColor above sets the main colour; the glow colour goes in by its property
    // name.
    m->setColor("_GlowColor", glow);
    return m;
}

std::shared_ptr<Material> SceneKit::plain(const std::string& name, const Color& main) {
    auto m = Material::make(name);
    m->setColor(main);
    return m;
}

SceneObject& SceneKit::panel(World& world, const std::string& name, SceneObject& parent,
                             const Vec2& position, const Vec2& size) {
    SceneObject& o = object(world, name, &parent, {position.x, position.y, 0.0f});
    o.add<UiRect>(size);
    return o;
}

TextLabel& SceneKit::label(World& world, const std::string& name, SceneObject& parent,
                           const Vec2& position, const std::string& text, float fontSize,
                           const Color& color) {
    // The width is fixed and only the height follows the font: size 50 gives a box of 900 x 70.
    SceneObject& o = panel(world, name, parent, position, {900.0f, fontSize * 1.4f});
    auto& l = o.add<TextLabel>(text);
    l.fontSize = fontSize;
    l.setColor(color);
    return l;
}

Image& SceneKit::picture(World& world, const std::string& name, SceneObject& parent,
                         const Vec2& position, const Vec2& size, const std::string& picture,
                         const Color& color, bool takesTouches) {
    SceneObject& o = panel(world, name, parent, position, size);
    auto& image = o.add<Image>(picture);
    image.setColor(color);
    image.touchReception = takesTouches;
    return image;
}

Button& SceneKit::button(World& world, const std::string& name, SceneObject& parent,
                         const Vec2& position, const Vec2& size, const std::string& caption,
                         const Color& color) {
    // takesTouches is true here, against picture's default, because the button sits on this same
    // object.
    Image& face = picture(world, name, parent, position, size, "button", color, true);
    // The caption is a child at local position zero, and its size follows the height: a button 100
    // high gets a font size of 45.
    label(world, name + " caption", face.object(), {}, caption, size.y * 0.45f);
    return face.object().add<Button>();
}

}  // namespace quorvik
