#include "platform/render/Material.h"

#include <algorithm>

namespace quorvik {

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

std::shared_ptr<Material> Material::make(std::string name, std::string shader) {
    return std::make_shared<Material>(std::move(name), std::move(shader));
}

std::shared_ptr<Material> Material::copy() const {
    auto out = std::make_shared<Material>(*this);
    out->name_ = name_ + " (own)";
    return out;
}

Color Material::color(std::string_view property, const Color& fallback) const {
    auto it = colors_.find(property);
    return it != colors_.end() ? it->second : fallback;
}

void Material::setColor(std::string_view property, const Color& color) {
    if (auto it = colors_.find(property); it != colors_.end()) {
        it->second = color;
    } else {
        colors_.emplace(std::string(property), color);
    }
}

bool Material::hasColor(std::string_view property) const {
    return colors_.find(property) != colors_.end();
}

float Material::floatValue(std::string_view property, float fallback) const {
    auto it = floats_.find(property);
    return it != floats_.end() ? it->second : fallback;
}

void Material::setFloat(std::string_view property, float value) {
    if (auto it = floats_.find(property); it != floats_.end()) {
        it->second = value;
    } else {
        floats_.emplace(std::string(property), value);
    }
}

void Material::setSmoothness(float smoothness) {
    setFloat(kSmoothness, std::clamp(smoothness, 0.0f, 1.0f));
}

Material::TextureSlot& Material::slot(std::string_view property) {
    auto it = textures_.find(property);
    if (it == textures_.end()) {
        it = textures_.emplace(std::string(property), TextureSlot{}).first;
    }
    return it->second;
}

const Material::TextureSlot* Material::findSlot(std::string_view property) const {
    auto it = textures_.find(property);
    return it != textures_.end() ? &it->second : nullptr;
}

const std::string& Material::texture(std::string_view property) const {
    static const std::string none;
    const TextureSlot* s = findSlot(property);
    return s != nullptr ? s->picture : none;
}

void Material::setTexture(std::string_view property, std::string picture) {
    slot(property).picture = std::move(picture);
}

Vec2 Material::textureOffset(std::string_view property) const {
    const TextureSlot* s = findSlot(property);
    return s != nullptr ? s->offset : Vec2::zero();
}

void Material::setTextureOffset(std::string_view property, const Vec2& offset) {
    slot(property).offset = offset;
}

Vec2 Material::textureScale(std::string_view property) const {
    const TextureSlot* s = findSlot(property);
    return s != nullptr ? s->scale : Vec2::one();
}

void Material::setTextureScale(std::string_view property, const Vec2& scale) {
    slot(property).scale = scale;
}

}  // namespace quorvik
