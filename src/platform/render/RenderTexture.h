#pragma once

#include <cstdint>
#include <memory>

namespace quorvik {

class GraphicsDevice;

// How the pixels of a render texture are stored.
enum class RenderTextureFormat { ARGB32, ARGBHalf };

// How a render texture is sampled between its pixels.
enum class TextureFilter { Point, Bilinear };

// An image a graphics device renders into and samples from. The object is the description; the
// pixels exist only while the device that created it holds them (create(), isCreated()), and a
// device may lose them (a lost context), after which the owner makes them again.
class RenderTexture {
  public:
    struct Description {
        int width = 0;
        int height = 0;
        int depthBits = 0;  // 0: no depth buffer
        RenderTextureFormat format = RenderTextureFormat::ARGB32;
        TextureFilter filter = TextureFilter::Bilinear;
        bool mipmaps = false;
        bool autoGenerateMips = false;
        bool randomWrite = false;  // shaders may write it at any pixel

        bool operator==(const Description&) const = default;
    };

    explicit RenderTexture(const Description& description) : description_(description) {}
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    // Gives the pixels back to their device, if both are still there.
    ~RenderTexture();

    const Description& description() const { return description_; }
    int width() const { return description_.width; }
    int height() const { return description_.height; }
    RenderTextureFormat format() const { return description_.format; }
    // The device's name for the pixels: 0 until a device created them.
    std::uint32_t handle() const { return handle_; }

  private:
    friend class GraphicsDevice;

    Description description_;
    std::uint32_t handle_ = 0;
    const GraphicsDevice* owner_ = nullptr;  // who holds the pixels
    std::weak_ptr<GraphicsDevice> device_;   // the same, while it lives (shared devices only)
};

}  // namespace quorvik
