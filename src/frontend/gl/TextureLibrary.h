#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frontend/gl/GlApi.h"
#include "platform/content/Picture.h"

namespace quorvik {

// A texture on the GPU with the size and unstretched border of its picture.
struct GlTexture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
    int border = 0;
};

// The content catalogue's pictures on the GPU, found by name, each painted and uploaded once, when
// it is first asked for: a scene pays only for the pictures it shows, and the first frame comes
// without waiting for the rest (uploading one costs a software renderer more than painting it).
class TextureLibrary {
  public:
    TextureLibrary() = default;
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;
    ~TextureLibrary();

    // Makes the plain white texture; the named ones come on demand.
    void load();
    // The texture named `name`; a plain white one for an unknown name (logged once per name).
    const GlTexture& get(std::string_view name);
    const GlTexture& white() const { return white_; }
    // One of the pictures a test ad shows, picked by `number` (any number picks one); plain
    // white when the catalogue names none.
    const GlTexture& poster(std::size_t number);

    static GlTexture upload(const Picture& picture, bool repeat);
    static void release(GlTexture& texture);

  private:
    std::unordered_map<std::string, GlTexture> textures_;
    GlTexture white_;
    std::set<std::string, std::less<>> unknown_;
};

}  // namespace quorvik
