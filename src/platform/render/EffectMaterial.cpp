/*
 * Keeps shader inputs in name-keyed containers, one for each kind, beside a set of keywords.
 * Setters insert or overwrite, and getters hand out a copy or a default without adding an entry.
 * The has checks tell a stored zero vector or identity matrix from one that was never set.
 */
#include "platform/render/EffectMaterial.h"

namespace quorvik {

namespace {

// Searches first because the maps' std::less<> comparator takes a string_view as it is; a
// std::string key is built for new names only.
template <typename Map, typename T>
void put(Map& map, std::string_view name, T value) {
    if (auto it = map.find(name); it != map.end()) {
        it->second = std::move(value);
    } else {
        map.emplace(std::string(name), std::move(value));
    }
}

}  // namespace

void EffectMaterial::setVector(std::string_view name, const Vec4& value) {
    put(vectors_, name, value);
}

Vec4 EffectMaterial::vector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it != vectors_.end() ? it->second : Vec4{};
}

bool EffectMaterial::hasVector(std::string_view name) const {
    return vectors_.find(name) != vectors_.end();
}

void EffectMaterial::setMatrix(std::string_view name, const Mat4& value) {
    put(matrices_, name, value);
}

Mat4 EffectMaterial::matrix(std::string_view name) const {
    auto it = matrices_.find(name);
    return it != matrices_.end() ? it->second : Mat4::identity();
}

bool EffectMaterial::hasMatrix(std::string_view name) const {
    return matrices_.find(name) != matrices_.end();
}

void EffectMaterial::setTexture(std::string_view name, std::shared_ptr<RenderTexture> texture) {
    // A null texture is stored as well: hasTexture() then says true although texture() gives
    // nullptr.
    put(textures_, name, std::move(texture));
}

std::shared_ptr<RenderTexture> EffectMaterial::texture(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second : nullptr;
}

bool EffectMaterial::hasTexture(std::string_view name) const {
    return textures_.find(name) != textures_.end();
}

void EffectMaterial::enableKeyword(std::string_view keyword) {
    // Keywords are not counted: however often one was enabled, a single disableKeyword() switches
    // it off.
    if (keywords_.find(keyword) == keywords_.end()) {
        keywords_.emplace(keyword);
    }
}

void EffectMaterial::disableKeyword(std::string_view keyword) {
    if (auto it = keywords_.find(keyword); it != keywords_.end()) {
        keywords_.erase(it);
    }
}

bool EffectMaterial::isKeywordEnabled(std::string_view keyword) const {
    return keywords_.find(keyword) != keywords_.end();
}

}  // namespace quorvik
