/*
 * Builds the three networks over one owned backend and passes it the unscaled time at the start of
 * each frame.
 */
#include "platform/ads/AdNetworks.h"

#include "platform/ads/AdSandbox.h"
#include "platform/runtime/Runtime.h"

namespace quorvik {

// The networks are built from *backend_, so the pointer passed in must not be null.
AdNetworks::AdNetworks(std::unique_ptr<AdBackend> backend)
    : backend_(std::move(backend)), primary_(*backend_), secondary_(*backend_), video_(*backend_) {}

AdNetworks::~AdNetworks() = default;

AdSandbox* AdNetworks::sandbox() {
    return dynamic_cast<AdSandbox*>(backend_.get());
}

void AdNetworks::beginFrame(Runtime& runtime) {
    backend_->frameBoundary(runtime.time().unscaledSinceStart());
}

}  // namespace quorvik
