/*
 * Reuses render textures by exact description. take() lends a waiting entry or creates one,
 * giveBack() marks it free, and endFrame() drops those that wait too long. Lent textures stay in
 * entries_, which is how giveBack() recognises its own.
 */
#include "platform/render/TemporaryTexturePool.h"

#include <algorithm>

#include "platform/render/GraphicsDevice.h"

namespace quorvik {

std::shared_ptr<RenderTexture> TemporaryTexturePool::take(
    const RenderTexture::Description& description) {
    for (Entry& e : entries_) {
        if (!e.lent && e.texture->description() == description) {
            // A device that lost the pixels makes them again; the description still serves.
            if (device_.isCreated(*e.texture) || device_.create(*e.texture)) {
                e.lent = true;
                e.idleFrames = 0;
                return e.texture;
            }
        }
    }
    auto texture = std::make_shared<RenderTexture>(description);
    // A texture the device cannot create never enters the pool.
    if (!device_.create(*texture)) {
        return nullptr;
    }
    entries_.push_back({texture, true, 0});
    return texture;
}

bool TemporaryTexturePool::giveBack(const std::shared_ptr<RenderTexture>& texture) {
    for (Entry& e : entries_) {
        if (e.texture == texture) {
            const bool wasLent = e.lent;
            e.lent = false;
            return wasLent;
        }
    }
    return false;
}

void TemporaryTexturePool::endFrame() {
    for (Entry& e : entries_) {
        // Only waiting textures age: one given back survives 30 calls and is released on the 31st.
        if (!e.lent && ++e.idleFrames > kIdleFrames) {
            device_.release(*e.texture);
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.lent && e.idleFrames > kIdleFrames; });
}

void TemporaryTexturePool::clear() {
    for (Entry& e : entries_) {
        // Borrowers may still hold the object, but its pixels go, and a later giveBack() returns
        // false.
        device_.release(*e.texture);
    }
    entries_.clear();
}

std::size_t TemporaryTexturePool::lentCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.lent; }));
}

}  // namespace quorvik
