#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/FieldSource.h"
#include "platform/core/Value.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace quorvik {

// What a renderer draws a surface with: a shader name and properties by the names the shaders
// use, colours ("_Color", the main colour; "_GlowColor") and textures ("_MainTex", "_GlowTex"),
// each texture with an offset and a scale. A material is a shared asset: every renderer that
// holds it changes with it. Data only; the front end draws it.
class Material {
  public:
    static constexpr std::string_view kMainColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kSmoothness = "_Smoothness";

    struct TextureSlot {
        std::string picture;  // a named picture asset; empty for none
        Vec2 offset;
        Vec2 scale = Vec2::one();
    };

    explicit Material(std::string name, std::string shader = "standard");
    static std::shared_ptr<Material> make(std::string name, std::string shader = "standard");
    // A separate copy with every property, named after this one.
    std::shared_ptr<Material> copy() const;
    // A material as a scene file writes it: {name, shader, color, colors: {property: colour},
    // textures: {property: {picture, offset, scale}}}; nullptr once `in` has been told why not.
    static std::shared_ptr<Material> fromFile(const FieldSource& in);

    const std::string& name() const { return name_; }
    const std::string& shader() const { return shader_; }
    void setShader(std::string shader) { shader_ = std::move(shader); }

    // A colour property that was never set reads as `fallback`.
    Color color(std::string_view property = kMainColor,
                const Color& fallback = Color::white()) const;
    void setColor(std::string_view property, const Color& color);
    void setColor(const Color& color) { setColor(kMainColor, color); }
    bool hasColor(std::string_view property) const;

    // A number property that was never set reads as `fallback`.
    float floatValue(std::string_view property, float fallback = 0.0f) const;
    void setFloat(std::string_view property, float value);
    // How mirror-like the surface is, 0 (matt, the default) to 1: screen reflections show in
    // it as much.
    float smoothness() const { return floatValue(kSmoothness); }
    void setSmoothness(float smoothness);

    // The picture of a texture property, empty when it has none.
    const std::string& texture(std::string_view property = kMainTexture) const;
    void setTexture(std::string_view property, std::string picture);
    Vec2 textureOffset(std::string_view property = kMainTexture) const;
    void setTextureOffset(std::string_view property, const Vec2& offset);
    Vec2 textureScale(std::string_view property = kMainTexture) const;
    void setTextureScale(std::string_view property, const Vec2& scale);

    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, TextureSlot, std::less<>>& textures() const { return textures_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

  private:
    TextureSlot& slot(std::string_view property);
    const TextureSlot* findSlot(std::string_view property) const;

    std::string name_;
    std::string shader_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::map<std::string, float, std::less<>> floats_;
};

template <typename T, typename Enable>
struct FieldTraits;

// A material field reads as the material's name. A scene file names one of its shared
// materials, or writes a material in place: that one belongs to this field alone.
template <>
struct FieldTraits<std::shared_ptr<Material>, void> {
    static constexpr const char* kName = "material";
    static Value read(const std::shared_ptr<Material>& v) {
        return v != nullptr ? v->name() : std::string();
    }
    static bool write(std::shared_ptr<Material>&, const Value&) { return false; }
    static bool load(std::shared_ptr<Material>& v, const FieldSource& in);
};

}  // namespace quorvik
