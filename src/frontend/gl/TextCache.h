#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frontend/gl/TextureLibrary.h"

typedef struct _TTF_Font TTF_Font;

namespace quorvik {

// Texts drawn by SDL_ttf into textures, in white so that a label's colour tints them. Each
// text and pixel size is drawn once and kept while it is used; a label whose text changes gets
// a new entry, and entries unused for a while are dropped.
class TextCache {
  public:
    // Texts are drawn no larger than this; a bigger one is scaled up from it.
    static constexpr int kMaxPixelSize = 400;
    static int drawnSize(int pixelSize);

    TextCache() = default;
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // The bundled system font; false, with the reason in `error`, when it cannot be opened.
    bool open(std::string* error);
    // The texture of `text` at drawnSize(pixelSize), or nullptr for an empty text (or a failed
    // draw, logged once).
    const GlTexture* get(std::string_view text, int pixelSize);
    // Drops what was not used for some frames; call once per frame.
    void endFrame();

    std::size_t size() const { return entries_.size(); }
    // How many texts were drawn since the start (the cache's misses).
    std::uint64_t drawCount() const { return draws_; }

  private:
    struct Entry {
        GlTexture texture;
        std::uint64_t lastUsed = 0;
    };

    static std::string key(std::string_view text, int pixelSize);
    bool render(std::string_view text, int pixelSize, GlTexture& out);

    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t draws_ = 0;
};

}  // namespace quorvik
