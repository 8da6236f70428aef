/*
 * Forwards scripted requests to the share and store helpers, handing them this component's
 * runtime. Shares and house ads pass straight through, while a store page is first looked up by
 * its short name.
 */
#include "shared/services/DeviceProbe.h"

#include <map>

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "shared/services/BuildSettings.h"
#include "shared/services/ShareIntent.h"
#include "shared/services/StorePages.h"

namespace quorvik {

void DeviceProbe::describe(ClassInfo& c) {
    c.op("ShareFromHub", &DeviceProbe::ShareFromHub)
        .op("ShareFromDropMenu", &DeviceProbe::ShareFromDropMenu)
        .op("OpenStorePage", &DeviceProbe::OpenStorePage)
        .op("OpenHouseAd", &DeviceProbe::OpenHouseAd);
}

void DeviceProbe::ShareFromHub() {
    ShareIntent::shareFromHub(runtime());
}

void DeviceProbe::ShareFromDropMenu() {
    ShareIntent::shareFromDropMenu(runtime());
}

void DeviceProbe::OpenStorePage(std::string page) {
    // Built on the first call and reused by later ones. The values are pointers to string
    // literals, which last for the whole run, so nothing needs copying.
    static const std::map<std::string, const char*, std::less<>> kPages{
        {"app", BuildSettings::kAppStorePage},
        {"drop", BuildSettings::kDropStorePage},
        {"publisher", BuildSettings::kPublisherPage},
        {"racerPublisher", BuildSettings::kRacerPublisherPage},
        {"plimsor", BuildSettings::kPlimsorStorePage},
        {"drellik", BuildSettings::kDrellikStorePage},
    };
    // The match is exact, case included: "drop" opens the drop game's page, while "Drop" is logged
    // as an error and opens nothing.
    const auto it = kPages.find(page);
    if (it == kPages.end()) {
        Log::errorf("DeviceProbe: no store page \"{}\"", page);
        return;
    }
    StorePages::open(runtime(), it->second);
}

void DeviceProbe::OpenHouseAd(int no) {
    StorePages::openHouseAd(runtime(), no);
}

}  // namespace quorvik
