#include "frontend/gl/StatsOverlay.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "frontend/gl/QuadBatch.h"
#include "frontend/gl/TextureLibrary.h"
#include "frontend/gl/UiRenderer.h"

namespace quorvik {

namespace {

// Weight of the newest frame in the running average: about the last half second at 60 fps.
constexpr double kWeight = 1.0 / 30.0;

}  // namespace

void StatsOverlay::record(double seconds) {
    if (seconds > 0.0 && std::isfinite(seconds)) {
        average_ += (seconds - average_) * kWeight;
    }
}

void StatsOverlay::draw(const Vec2& size, float renderScale, QuadBatch& quads,
                        TextureLibrary& textures, UiRenderer& ui) const {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f ms  %.0f fps  scale %.2f", average_ * 1000.0,
                  average_ > 0.0 ? 1.0 / average_ : 0.0, static_cast<double>(renderScale));
    const float h = std::max(18.0f, size.y * 0.03f);
    // Bottom left, clear of the game's counters along the top.
    quads.rect(textures.white().id, {0.0f, 0.0f}, {h * 13.5f, h * 1.5f},
               Color(0.0f, 0.0f, 0.0f, 0.6f));
    ui.drawText(text, static_cast<int>(h), {h * 0.4f, h * 0.75f}, TextAlignment::Left,
                Color(0.6f, 1.0f, 0.6f), false);
}

}  // namespace quorvik
