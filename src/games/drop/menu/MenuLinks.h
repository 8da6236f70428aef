#pragma once

#include <string>

#include "shared/services/BuildSettings.h"
#include "shared/services/ShareIntent.h"

namespace quorvik {

class Runtime;

// The drop game menu's buttons that lead out of the app: share, rate, the house-ad tiles and
// the banners. The fields are the menu's state under the menu's own names.
class MenuLinks {
  public:
    std::string subject = ShareIntent::kDropMenuSubject;
    // The drop game's store page: the share text and the rate target.
    std::string body = BuildSettings::kDropStorePage;

    void share(Runtime& runtime) const;
    void rate(Runtime& runtime) const;
    // House-ad app `no`, 0 to 2; any other number opens nothing.
    static void openHouseAd(Runtime& runtime, int no);
    // The banners advertise the publisher's other games.
    static void openBanner(Runtime& runtime);
};

}  // namespace quorvik
