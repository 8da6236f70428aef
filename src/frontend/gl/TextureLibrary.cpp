/*
 * Turns named pictures into OpenGL textures on first request and keeps them until the library is
 * destroyed. A lookup tries the stored textures, then has the content catalog paint the pixels and
 * uploads them; a name it cannot paint gets the shared white texture. That texture is made by
 * load(), which must therefore run before the fallback is needed. Uploads and deletes, the
 * destructor's included, need a current GL context.
 */
#include "frontend/gl/TextureLibrary.h"

#include "platform/content/ContentCatalog.h"
#include "platform/core/Log.h"

namespace quorvik {

TextureLibrary::~TextureLibrary() {
    for (auto& [name, texture] : textures_) {
        release(texture);
    }
    release(white_);
}

void TextureLibrary::load() {
    Picture white;
    white.width = 2;
    white.height = 2;
    // 2 x 2 pixels of four channels make 16 bytes, all 255 for opaque white.
    white.rgba.assign(16, 255);
    white_ = upload(white, true);
}

const GlTexture& TextureLibrary::get(std::string_view name) {
    auto it = textures_.find(std::string(name));
    if (it != textures_.end()) {
        return it->second;
    }
    // A failed name is remembered, so repeated lookups neither paint nor warn again.
    if (!unknown_.contains(name)) {
        if (auto picture = ContentCatalog::shared().paint(name)) {
            // Pictures with a kept border are UI faces; everything else may tile on a surface.
            return textures_[std::string(name)] = upload(*picture, picture->border == 0);
        }
        unknown_.insert(std::string(name));
        Log::warningf("No picture named \"{}\"; it is drawn plain white", name);
    }
    return white_;
}

const GlTexture& TextureLibrary::poster(std::size_t number) {
    const std::vector<std::string>& posters = ContentCatalog::shared().adPosters();
    if (posters.empty()) {
        return white_;
    }
    // Numbers past the end wrap: with 12 posters, 13 picks index 1. The empty check above prevents
    // a modulo by zero.
    return get(posters[number % posters.size()]);
}

GlTexture TextureLibrary::upload(const Picture& picture, bool repeat) {
    GlTexture t;
    t.width = picture.width;
    t.height = picture.height;
    t.border = picture.border;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.rgba.data());
    if (picture.smooth) {
        // Choosing a level per pixel costs as much as the lookup; a smooth picture needs none.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    } else {
        glGenerateMipmap(GL_TEXTURE_2D);
        // One mip level per lookup: trilinear filtering costs a software renderer dearly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering from blending in the opposite edge.
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return t;
}

void TextureLibrary::release(GlTexture& texture) {
    if (texture.id != 0) {
        glDeleteTextures(1, &texture.id);
        // A zero id makes a second release do nothing.
        texture.id = 0;
    }
}

}  // namespace quorvik
