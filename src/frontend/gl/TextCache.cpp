/*
 * Turns strings into GL textures and keeps them in a map keyed by size and text. After open has
 * succeeded, get looks an entry up, or has render draw and upload it, and stamps it with the
 * current frame. endFrame advances that frame counter and releases entries whose stamp is too old.
 */
#include "frontend/gl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/core/Log.h"

namespace quorvik {

namespace {

constexpr std::array<const char*, 2> kFontFiles = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
constexpr int kOpenSize = 32;
// A text last used in frame 10 stays through 120 unused frames and goes in the endFrame that moves
// frame_ to 131, as 131 - 10 = 121.
constexpr std::uint64_t kKeepFrames = 120;

}  // namespace

// Releasing textures needs the GL context still current, and the font has to close before TTF_Quit
// shuts its library down.
TextCache::~TextCache() {
    for (auto& [k, entry] : entries_) {
        TextureLibrary::release(entry.texture);
    }
    if (font_ != nullptr) {
        TTF_CloseFont(font_);
    }
    if (TTF_WasInit() != 0) {
        TTF_Quit();
    }
}

bool TextCache::open(std::string* error) {
    if (TTF_Init() != 0) {
        *error = std::string("cannot start the text library: ") + TTF_GetError();
        return false;
    }
    for (const char* file : kFontFiles) {
        font_ = TTF_OpenFont(file, kOpenSize);
        if (font_ != nullptr) {
            fontSize_ = kOpenSize;
            return true;
        }
    }
    *error = std::string("cannot open the DejaVu Sans font (install fonts-dejavu-core): ") +
             TTF_GetError();
    return false;
}

int TextCache::drawnSize(int pixelSize) {
    return std::clamp(pixelSize, 4, kMaxPixelSize);
}

std::string TextCache::key(std::string_view text, int pixelSize) {
    std::string k = std::to_string(pixelSize);
    // The size is all digits, so the newline marks its end: without it, size 41 with "2" and size
    // 4 with "12" would both give "412".
    k += '\n';
    k += text;
    return k;
}

const GlTexture* TextCache::get(std::string_view text, int pixelSize) {
    if (text.empty() || font_ == nullptr) {
        return nullptr;
    }
    // Clamping before the key is built lets requests for 500 and 400 share one entry.
    pixelSize = drawnSize(pixelSize);
    const std::string k = key(text, pixelSize);
    auto it = entries_.find(k);
    if (it == entries_.end()) {
        Entry entry;
        if (!render(text, pixelSize, entry.texture)) {
            return nullptr;
        }
        it = entries_.emplace(k, entry).first;
    }
    it->second.lastUsed = frame_;
    // Map elements do not move on a rehash, so the pointer holds until endFrame drops the entry.
    return &it->second.texture;
}

bool TextCache::render(std::string_view text, int pixelSize, GlTexture& out) {
    if (pixelSize != fontSize_) {
        TTF_SetFontSize(font_, pixelSize);
        fontSize_ = pixelSize;
    }
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    SDL_Surface* drawn =
        TTF_RenderUTF8_Blended_Wrapped(font_, copy.c_str(), {255, 255, 255, 255}, 0);
    SDL_Surface* rgba =
        drawn != nullptr ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    SDL_FreeSurface(drawn);
    if (rgba == nullptr) {
        Log::warningf("Text \"{}\" not drawn: {}", text, TTF_GetError());
        return false;
    }
    // Rows of a surface are padded to its pitch.
    Picture picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    // The picture is packed, so row y lands at y * width * 4 whatever the pitch.
    for (int y = 0; y < rgba->h; ++y) {
        std::copy_n(pixels + static_cast<std::size_t>(y) * rgba->pitch, rgba->w * 4,
                    picture.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    out = TextureLibrary::upload(picture, false);
    ++draws_;
    return true;
}

void TextCache::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            TextureLibrary::release(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace quorvik
