/*
 * Forwards each button to ShareIntent or StorePages; body serves both share and rate, so a new
 * value changes the shared text and the page opened.
 */
#include "drop/menu/MenuLinks.h"

#include "shared/services/StorePages.h"

namespace quorvik {

void MenuLinks::share(Runtime& runtime) const {
    ShareIntent::share(runtime, subject, body);
}

void MenuLinks::rate(Runtime& runtime) const {
    StorePages::open(runtime, body);
}

void MenuLinks::openHouseAd(Runtime& runtime, int no) {
    StorePages::openHouseAd(runtime, no);
}

void MenuLinks::openBanner(Runtime& runtime) {
    StorePages::open(runtime, BuildSettings::kPublisherPage);
}

}  // namespace quorvik
