/*
 * Runs a table of banner descriptions through the static `placeOf` and compares both corners of
 * each returned rectangle with expected pixels, so no window or GL context is opened here.
 */
#include <gtest/gtest.h>

#include "frontend/gl/BannerOverlay.h"

namespace quorvik {
namespace {

// Only the "custom" row passes x and y; the named positions leave them at 0.
AdSlotInfo banner(const char* network, const char* size, const char* position, int x = 0,
                  int y = 0) {
    AdSlotInfo info{network, "banner", "unit"};
    info.fullScreen = false;
    info.size = size;
    info.position = position;
    info.x = x;
    info.y = y;
    return info;
}

// Where each network's banner lands on a 540 x 960 game area (pixels from the bottom-left).
TEST(BannerOverlay, PlacesEachBannerWhereItsNetworkPutsIt) {
    struct Case {
        AdSlotInfo banner;
        BannerOverlay::Place want;
    };
    // The medium rectangle is 450 x 375 here, so centring leaves (540 - 450) / 2 = 45 at the sides
    // and (960 - 375) / 2 = 292.5 below. The secondary's units count half a pixel: y = 1 puts the
    // top at 959.5, and 50 units of height reach down 25 to 934.5.
    const Case cases[] = {
        {banner("primary", "smart banner", "top"), {{0, 885}, {540, 960}}},
        {banner("primary", "medium rectangle", "center"), {{45, 292.5f}, {495, 667.5f}}},
        {banner("primary", "medium rectangle", "bottom"), {{45, 0}, {495, 375}}},
        // The secondary's strip: its top-left corner at (0, 1) from the screen's top-left.
        {banner("secondary", "50-pixel banner", "custom", 0, 1), {{0, 934.5f}, {540, 959.5f}}},
    };
    for (const Case& c : cases) {
        const BannerOverlay::Place p = BannerOverlay::placeOf(c.banner, {540, 960});
        // EXPECT rather than ASSERT lets the remaining corners and rows still be checked after a
        // mismatch.
        EXPECT_NEAR(p.min.x, c.want.min.x, 0.01f) << c.banner.size << " " << c.banner.position;
        EXPECT_NEAR(p.min.y, c.want.min.y, 0.01f) << c.banner.size << " " << c.banner.position;
        EXPECT_NEAR(p.max.x, c.want.max.x, 0.01f) << c.banner.size << " " << c.banner.position;
        EXPECT_NEAR(p.max.y, c.want.max.y, 0.01f) << c.banner.size << " " << c.banner.position;
    }
}

}  // namespace
}  // namespace quorvik
