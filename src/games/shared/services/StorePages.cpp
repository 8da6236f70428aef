/*
 * Passes store addresses to the device service, either as given or picked by tile number from the
 * build's table, and logs a warning when the run has no such service.
 */
#include "shared/services/StorePages.h"

#include <iterator>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "shared/services/BuildSettings.h"

namespace quorvik {

void StorePages::open(Runtime& runtime, std::string_view address) {
    Device* device = runtime.service<Device>();
    if (device == nullptr) {
        Log::warning("Store page: this run has no device services; nothing is opened");
        return;
    }
    device->openAddress(address);
}

void StorePages::openHouseAd(Runtime& runtime, int no) {
    // Taken from the table itself, so the range check follows its size.
    constexpr int count = static_cast<int>(std::size(BuildSettings::kHouseAdStorePages));
    if (no >= 0 && no < count) {
        open(runtime, BuildSettings::kHouseAdStorePages[no]);
    }
}

}  // namespace quorvik
