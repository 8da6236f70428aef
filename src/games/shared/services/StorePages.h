#pragma once

#include <string_view>

namespace quorvik {

class Runtime;

// Store pages and the publisher's page, opened by address (the addresses are in BuildSettings):
// the phone opens its store app or the browser. Nothing is reported back.
class StorePages {
  public:
    static void open(Runtime& runtime, std::string_view address);
    // The drop menu's house-ad tile `no` (0, 1 or 2); any other number opens nothing.
    static void openHouseAd(Runtime& runtime, int no);
};

}  // namespace quorvik
