/*
 * Places the sandbox's banners on the game area and draws them. For each banner draw() asks
 * placeOf() for its rectangle, fills it with a poster, draws a line along its bottom and top, and
 * picks a text layout from its height. Lengths are given for a 1080 x 1920 screen and scaled to
 * the real one. Banners are drawn in list order, so a later one covers an earlier one.
 */
#include "frontend/gl/BannerOverlay.h"

#include <cmath>
#include <functional>
#include <string>

#include "frontend/gl/QuadBatch.h"
#include "frontend/gl/TextureLibrary.h"
#include "frontend/gl/UiRenderer.h"

namespace quorvik {

namespace {

constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;

}  // namespace

BannerOverlay::Place BannerOverlay::placeOf(const AdSlotInfo& banner, const Vec2& size) {
    const float unit = size.y / kReferenceHeight;
    const float width = size.x;
    // The app counts y down from the top, so it is turned round: y = 200 on 1080 x 1920 gives a
    // top of 1720 and a bottom of 1670. The right edge is the screen's, whatever x is.
    if (banner.position == "custom") {
        // The app's (x, y) is the banner's top-left corner, from the screen's top-left.
        const float left = static_cast<float>(banner.x) * unit;
        const float top = size.y - static_cast<float>(banner.y) * unit;
        return {{left, top - kSecondaryBannerHeight * unit}, {width, top}};
    }
    const bool rectangle = banner.size == "medium rectangle";
    // The rectangle's width follows the screen's width and its height the screen's height: on 540
    // x 960 it is 450 x 375, with left at 45.
    const Vec2 extent = rectangle ? Vec2{kMediumRectangleWidth * size.x / kReferenceWidth,
                                         kMediumRectangleHeight * unit}
                                  : Vec2{width, kSmartBannerHeight * unit};
    const float left = (width - extent.x) * 0.5f;
    // A position other than center or bottom keeps this value.
    float bottom = size.y - extent.y;  // top
    if (banner.position == "center") {
        bottom = (size.y - extent.y) * 0.5f;
    } else if (banner.position == "bottom") {
        bottom = 0.0f;
    }
    return {{left, bottom}, {left + extent.x, bottom + extent.y}};
}

void BannerOverlay::draw(const std::vector<AdSlotInfo>& banners, const Vec2& size, QuadBatch& quads,
                         TextureLibrary& textures, UiRenderer& ui) const {
    const float unit = size.y / kReferenceHeight;
    for (const AdSlotInfo& banner : banners) {
        const Place p = placeOf(banner, size);
        const Vec2 extent = p.max - p.min;
        // The hash picks the poster, so banners of one network and size share a picture.
        const GlTexture& poster =
            textures.poster(std::hash<std::string>{}(banner.network + banner.size));
        quads.rect(poster.id, p.min, p.max, Color(0.55f, 0.55f, 0.6f, 1.0f));
        // A thin frame, so that a banner reads as a banner over any scene.
        const float edge = std::max(1.0f, 3.0f * unit);
        const Color frame(1.0f, 1.0f, 1.0f, 0.7f);
        quads.rect(textures.white().id, p.min, {p.max.x, p.min.y + edge}, frame);
        quads.rect(textures.white().id, {p.min.x, p.max.y - edge}, p.max, frame);
        const Vec2 centre = (p.min + p.max) * 0.5f;
        const std::string title = "TEST BANNER  ·  " + banner.network + " " + banner.size;
        // The limits lie well between the three heights, so rounding cannot confuse them: at full
        // size 750 is over 225, a smart banner's 150 is over 75, and a secondary banner's 50 is
        // under both.
        if (extent.y > kSmartBannerHeight * unit * 1.5f) {
            // A rectangle: title and a second line.
            const int big = static_cast<int>(std::lround(52.0f * unit));
            ui.drawText(title, big, {centre.x, centre.y + extent.y * 0.08f}, TextAlignment::Centre,
                        Color::white());
            ui.drawText("Sandbox ad: no advertiser is reached",
                        static_cast<int>(std::lround(40.0f * unit)),
                        {centre.x, centre.y - extent.y * 0.08f}, TextAlignment::Centre,
                        Color(1.0f, 0.95f, 0.6f));
        } else if (extent.y > kSecondaryBannerHeight * unit * 1.5f) {
            // A strip: one line in its lower part, clear of a thin banner along the top edge.
            ui.drawText(title, static_cast<int>(std::lround(46.0f * unit)),
                        {centre.x, p.min.y + extent.y * 0.32f}, TextAlignment::Centre,
                        Color::white());
        } else {
            // The text takes 60% of the thin strip's height, 30 pixels of 50.
            ui.drawText(title, static_cast<int>(std::lround(extent.y * 0.6f)), centre,
                        TextAlignment::Centre, Color::white(), false);
        }
    }
}

}  // namespace quorvik
