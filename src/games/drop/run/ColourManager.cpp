/*
 * A repeating timer advances the colour index, and onFrame blends towards that entry and writes
 * the result to the material. The two meet only in mColor, while timee sets both the timer's
 * period and the strength of the blend.
 */
#include "drop/run/ColourManager.h"

#include <algorithm>

#include "platform/core/ClassInfo.h"
#include "platform/render/Material.h"

namespace quorvik {

namespace {

constexpr int kLastColour = 4;

}  // namespace

void ColourManager::describe(ClassInfo& c) {
    c.field("timee", &ColourManager::timee)
        .field("startColor", &ColourManager::startColor)
        .field("endColor", &ColourManager::endColor)
        .field("reatable", &ColourManager::reatable)
        .field("roadMaterial", &ColourManager::roadMaterial)
        .field("roadMaterial_1", &ColourManager::roadMaterial_1)
        .field("mColor", &ColourManager::mColor)
        .op("changeColor", &ColourManager::changeColor);
}

void ColourManager::onStarted() {
    callRepeating("changeColor", 1.0f, timee);
}

// A start value above 4 also goes to 0 at the first change.
void ColourManager::changeColor() {
    mColor = mColor + 1 > kLastColour ? 0 : mColor + 1;
}

void ColourManager::onFrame() {
    const auto index = static_cast<std::size_t>(mColor);
    // An endColor list with fewer than five entries leaves the material as it was for the indexes
    // it lacks.
    if (!reatable || roadMaterial == nullptr || mColor < 0 || index >= endColor.size()) {
        return;
    }
    // With timee at 0.5 the colour is halfway from startColor; 2 is clamped to 1.
    const Color c = Color::lerp(startColor, endColor[index], std::clamp(timee, 0.0f, 1.0f));
    roadMaterial->setColor(c);
    roadMaterial->setColor("_GlowColor", c);
}

}  // namespace quorvik
