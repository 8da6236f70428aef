/*
 * Stores a material's properties by name and builds materials from scene data. Setters create an
 * entry on first use, while getters only search, so reading never adds a property. fromFile()
 * checks the keys, makes a material with default names and then fills in colours, textures and
 * smoothness; the first bad part ends the load with nullptr and the half-filled material is
 * dropped. The FieldTraits loader at the end passes fromFile() to loadAsset().
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace quorvik {

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

std::shared_ptr<Material> Material::make(std::string name, std::string shader) {
    return std::make_shared<Material>(std::move(name), std::move(shader));
}

std::shared_ptr<Material> Material::copy() const {
    // The copy constructor duplicates the property maps, so later changes to either material do
    // not reach the other. A copy of "stone" is called "stone (own)", and a copy of that one
    // "stone (own) (own)".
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
    // Values out of range are pulled in, 1.4 to 1 and -0.2 to 0. A direct setFloat() on the same
    // property skips this.
    setFloat(kSmoothness, std::clamp(smoothness, 0.0f, 1.0f));
}

// Makes the slot when it is missing, so setting just a scale leaves a slot with an empty picture.
// The reference outlasts later insertions, because std::map does not move its elements.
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
    // The result is a reference, so the empty answer needs a string that outlives the call.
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

namespace {

bool loadColors(Material& m, const FieldSource& in) {
    if (!in.isMap()) {
        return in.fail("expects a map of colour properties");
    }
    // Colours go straight into the material, so those before a bad one stay set; fromFile() then
    // discards the whole material.
    for (const std::string& property : in.keys()) {
        Color c;
        if (!FieldTraits<Color, void>::load(c, *in.member(property))) {
            return false;
        }
        m.setColor(property, c);
    }
    return true;
}

bool loadVec2(Vec2& v, const FieldSource& in) {
    // The message is reported only when write() refuses the value.
    return FieldTraits<Vec2, void>::write(v, in.value()) || in.fail("expects [x, y]");
}

bool loadTextures(Material& m, const FieldSource& in) {
    if (!in.isMap()) {
        return in.fail("expects a map of texture properties");
    }
    for (const std::string& property : in.keys()) {
        auto slot = in.member(property);
        // The short form: plain text is the picture's name, and the slot's offset and scale are
        // left alone.
        if (auto picture = slot->text()) {
            m.setTexture(property, *picture);
            continue;
        }
        // The map test comes first, so that keys are checked on a map only. A map with an unlisted
        // key ends the load without a further message from here.
        if (!slot->isMap() || !onlyKeys(*slot, {"picture", "offset", "scale"})) {
            return slot->isMap() ? false
                                 : slot->fail("expects a picture name or {picture, offset, scale}");
        }
        if (auto picture = slot->member("picture")) {
            auto name = picture->text();
            if (!name) {
                return picture->fail("expects a picture name");
            }
            m.setTexture(property, *name);
        }
        // One variable serves both parts, since each is stored right after its own load. A part
        // that is absent leaves the slot's value as it was, and an empty map creates no slot.
        Vec2 v;
        if (auto offset = slot->member("offset")) {
            if (!loadVec2(v, *offset)) {
                return false;
            }
            m.setTextureOffset(property, v);
        }
        if (auto scale = slot->member("scale")) {
            if (!loadVec2(v, *scale)) {
                return false;
            }
            m.setTextureScale(property, v);
        }
    }
    return true;
}

}  // namespace

std::shared_ptr<Material> Material::fromFile(const FieldSource& in) {
    if (!in.isMap()) {
        // The comma operator runs fail() for its message and then yields nullptr as the result.
        return in.fail("expects a material name or a material"), nullptr;
    }
    if (!onlyKeys(in, {"name", "shader", "color", "colors", "textures", "smoothness"})) {
        return nullptr;
    }
    // These stand when the entry is missing and also when it is not text, which is no error here.
    std::string name = "material";
    std::string shader = "standard";
    if (auto n = in.member("name"); n && n->text()) {
        name = *n->text();
    }
    if (auto s = in.member("shader"); s && s->text()) {
        shader = *s->text();
    }
    auto m = make(std::move(name), std::move(shader));
    // The main colour is set before the "colors" map is read, so a "_Color" entry in that map wins
    // over "color".
    if (auto c = in.member("color")) {
        Color main;
        if (!FieldTraits<Color, void>::load(main, *c)) {
            return nullptr;
        }
        m->setColor(main);
    }
    if (auto colors = in.member("colors"); colors && !loadColors(*m, *colors)) {
        return nullptr;
    }
    if (auto textures = in.member("textures"); textures && !loadTextures(*m, *textures)) {
        return nullptr;
    }
    if (auto smooth = in.member("smoothness")) {
        Value v;
        // coerceArg() has to succeed before std::get reads the float, which the order of the ||
        // tests ensures. The range is tested here because setSmoothness() would quietly turn 1.5
        // into 1, whereas a scene file gets an error for it.
        if (!coerceArg(ArgKind::Float, smooth->value(), v) || std::get<float>(v) < 0.0f ||
            std::get<float>(v) > 1.0f) {
            return smooth->fail("expects a number from 0 to 1"), nullptr;
        }
        m->setSmoothness(std::get<float>(v));
    }
    return m;
}

bool FieldTraits<std::shared_ptr<Material>, void>::load(std::shared_ptr<Material>& v,
                                                        const FieldSource& in) {
    return loadAsset(v, in, "material", &Material::fromFile);
}

}  // namespace quorvik
