#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/render/RenderTexture.h"

namespace quorvik {

class GraphicsDevice;

// Render textures lent out for part of a frame. A texture given back waits for the next request
// of the same description; one left unasked for kIdleFrames frames gives its pixels back.
class TemporaryTexturePool {
  public:
    static constexpr int kIdleFrames = 30;

    explicit TemporaryTexturePool(GraphicsDevice& device) : device_(device) {}
    TemporaryTexturePool(const TemporaryTexturePool&) = delete;
    TemporaryTexturePool& operator=(const TemporaryTexturePool&) = delete;

    // A created texture of this description that nobody else holds now; nullptr when the
    // device cannot make one.
    std::shared_ptr<RenderTexture> take(const RenderTexture::Description& description);
    // Gives it back; false for a texture this pool did not lend or already has back.
    bool giveBack(const std::shared_ptr<RenderTexture>& texture);
    // Ages the textures waiting in the pool and releases the ones left too long.
    void endFrame();
    // Releases everything, lent or not.
    void clear();

    std::size_t lentCount() const;
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::shared_ptr<RenderTexture> texture;
        bool lent = false;
        int idleFrames = 0;
    };

    GraphicsDevice& device_;
    std::vector<Entry> entries_;
};

}  // namespace quorvik
