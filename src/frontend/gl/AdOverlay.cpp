/*
 * Paints the test ad and tells a press on it from a press on its close button. draw() layers the
 * poster, a dark band and the texts, then the button last so that it lies on top. The button's
 * place and radius come from the same two helpers that isOnAd() uses, so the picture and the press
 * area move together.
 */
#include "frontend/gl/AdOverlay.h"

#include <cmath>
#include <functional>
#include <string>

#include "frontend/gl/QuadBatch.h"
#include "frontend/gl/TextureLibrary.h"
#include "frontend/gl/UiRenderer.h"

namespace quorvik {

// With y up this is a tenth of the width in from the right and top edges: (972, 1812) on 1080 x
// 1920.
Vec2 AdOverlay::closeCentre(const Vec2& size) {
    return {size.x * 0.9f, size.y - size.x * 0.1f};
}

float AdOverlay::closeRadius(const Vec2& size) {
    return size.x * 0.055f;
}

bool AdOverlay::isOnAd(const Vec2& point, const Vec2& size) {
    // The press area reaches 1.3 times the drawn radius, about 77 pixels for a button of 59, so a
    // near miss still counts as the button.
    return (point - closeCentre(size)).length() > closeRadius(size) * 1.3f;
}

void AdOverlay::draw(const ShowingAd& ad, const Vec2& size, QuadBatch& quads,
                     TextureLibrary& textures, UiRenderer& ui) const {
    const GlTexture& poster = textures.poster(std::hash<std::string>{}(ad.network + ad.kind));
    quads.rect(poster.id, {0, 0}, size, Color(0.75f, 0.75f, 0.75f, 1.0f));
    quads.rect(textures.white().id, {0, size.y * 0.62f}, {size.x, size.y * 0.8f},
               Color(0.0f, 0.0f, 0.0f, 0.35f));
    const float unit = size.y / 1920.0f;
    const auto px = [unit](float canvasUnits) {
        return static_cast<int>(std::lround(canvasUnits * unit));
    };
    const Color white = Color::white();
    ui.drawText("TEST AD", px(120), {size.x * 0.5f, size.y * 0.71f}, TextAlignment::Centre, white);
    ui.drawText(ad.network + " network  ·  " + ad.kind, px(52), {size.x * 0.5f, size.y * 0.645f},
                TextAlignment::Centre, Color(1.0f, 0.95f, 0.6f));
    ui.drawText("Tap the ad to visit the advertiser", px(44), {size.x * 0.5f, size.y * 0.3f},
                TextAlignment::Centre, Color(1.0f, 1.0f, 1.0f, 0.85f));
    // Rounded up, so 4.2 shows 5 and 0 appears once no time is left.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, ad.secondsLeft)));
    ui.drawText("Closes in " + std::to_string(seconds) + " s", px(56),
                {size.x * 0.5f, size.y * 0.12f}, TextAlignment::Centre, white);
    // The close button shows the seconds until the ad closes itself.
    const Vec2 c = closeCentre(size);
    const float r = closeRadius(size);
    const GlTexture& button = textures.get("button");
    quads.rect(button.id, c - Vec2{r, r}, c + Vec2{r, r}, Color(0.1f, 0.1f, 0.15f, 0.8f));
    ui.drawText(std::to_string(seconds), px(60), c, TextAlignment::Centre, white, false);
}

}  // namespace quorvik
