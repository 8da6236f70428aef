/*
 * Turns one parameter node into a list of platform sets stacked downward, through a generator
 * registered with the scene library under kName. The parameters are read into one struct and
 * checked first. Each set then builds its rings and score gates, and each ring its slots, as scene
 * nodes that hold component names and text values. Nothing is kept between calls, so the result
 * depends on the parameters alone.
 */
#include "scenes/PlatformSets.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <vector>

#include "platform/scenefile/SceneLibrary.h"
#include "platform/scenefile/SceneNode.h"
#include "scenes/GeneratorKit.h"

namespace quorvik {

namespace {

using K = GeneratorKit;

// A set's trigger spans its rings; the score gate lies just under each ring, so the ball
// reaches it only through a gap.
constexpr float kSetWidth = 9.0f;
constexpr float kGateDepth = 0.2f;
constexpr float kGateBelowRing = 1.0f;

// Set numbers in bananaSets and powerSet count from 0, the first set built. A number that matches
// no set, such as the -1 here, places nothing.
struct Parameters {
    int sets = 0;
    int ringsPerSet = 0;
    int slots = 0;
    float ringSpacing = 0.0f;
    float top = 0.0f;
    std::vector<std::string> segments;
    std::vector<int> bananaSets;
    std::string bananas;
    int powerSet = -1;
    std::string power;
};

// The chain stops at the first read that returns false, so the fields after it keep their defaults
// and generate gives up before building anything.
bool readAll(const SceneNode& p, Parameters& out, std::string& error) {
    return K::param(p, "sets", out.sets, error) &&
           K::param(p, "ringsPerSet", out.ringsPerSet, error) &&
           K::param(p, "slots", out.slots, error) &&
           K::param(p, "ringSpacing", out.ringSpacing, error) &&
           K::param(p, "top", out.top, error) && K::param(p, "segments", out.segments, error) &&
           K::param(p, "bananaSets", out.bananaSets, error) &&
           K::param(p, "bananas", out.bananas, error) &&
           K::param(p, "powerSet", out.powerSet, error) && K::param(p, "power", out.power, error);
}

void trigger(SceneNode& object, SceneNode size, const SceneNode* center = nullptr) {
    SceneNode& box = K::component(object, "BoxCollider");
    box.set("isTrigger", K::text("true"));
    if (center != nullptr) {
        box.set("center", *center);
    }
    box.set("size", std::move(size));
}

SceneNode ring(const Parameters& p, int index, bool firstRing, float y) {
    SceneNode r = K::named(fmt::format("Ring{}", index));
    r.set("position", K::xyz(0.0f, y, 0.0f));
    K::component(r, "WheelHandler");
    const SceneNode segments = K::textList(p.segments);
    // Eight slots stand 45 degrees apart. generate turns away a slot count of 0 or less before
    // this division is reached.
    const float step = 360.0f / static_cast<float>(p.slots);
    for (int s = 0; s < p.slots; ++s) {
        SceneNode slot = K::named(fmt::format("Slot{}", s));
        slot.set("rotation", K::xyz(0.0f, step * static_cast<float>(s), 0.0f));
        SceneNode holder = K::named("Holder");
        // leafs refers into holder, so it must be filled before holder is moved into its slot.
        SceneNode& leafs = K::component(holder, "LeafsHandler");
        leafs.set("Leafs", segments);
        // Only ring 0 of set 0 carries "1".
        leafs.set("mfirstring", K::text(firstRing ? "1" : "0"));
        K::child(slot, std::move(holder));
        K::child(r, std::move(slot));
    }
    return r;
}

SceneNode gate(float ringY) {
    SceneNode g = K::named("ScoreGate");
    g.set("tag", K::text("score"));
    g.set("position", K::xyz(0.0f, ringY - kGateBelowRing, 0.0f));
    trigger(g, K::xyz(kSetWidth, kGateDepth, kSetWidth));
    return g;
}

SceneNode set(const Parameters& p, int i) {
    const bool bananas =
        std::find(p.bananaSets.begin(), p.bananaSets.end(), i) != p.bananaSets.end();
    const float middle = -p.ringSpacing * 0.5f;
    SceneNode s = K::named(fmt::format("Set{}", i));
    s.set("tag", K::text("Platform"));
    const float depth = p.ringSpacing * static_cast<float>(p.ringsPerSet);
    // With 3 rings spaced 4 apart and top 0, set 1 starts at -12, one spacing below the last ring
    // of set 0 at -8, so the spacing carries on across sets.
    s.set("position", K::xyz(0.0f, p.top - depth * static_cast<float>(i), 0.0f));
    const SceneNode center = K::xyz(0.0f, middle, 0.0f);
    // With a spacing of 4 the box is 6 high around y -2, so it runs from 1 above the first ring to
    // 1 below the second.
    trigger(s, K::xyz(kSetWidth, p.ringSpacing + 2.0f, kSetWidth), &center);
    K::component(s, "RotateSet").set("DiamondAvailable", K::text(bananas ? "true" : "false"));
    for (int r = 0; r < p.ringsPerSet; ++r) {
        const float y = -p.ringSpacing * static_cast<float>(r);
        K::child(s, ring(p, r, i == 0 && r == 0, y));
        K::child(s, gate(y));
    }
    if (bananas) {
        K::child(s, K::placed(p.bananas, 0.0f, middle, 0.0f));
    }
    if (i == p.powerSet) {
        K::child(s, K::placed(p.power, 0.0f, middle, 0.0f));
    }
    return s;
}

}  // namespace

void PlatformSets::define(SceneLibrary& library) {
    library.defineGenerator(kName, generate);
}

bool PlatformSets::generate(const SceneNode& parameters, SceneNode& objects, std::string& error) {
    Parameters p;
    if (!readAll(parameters, p, error)) {
        return false;
    }
    // Zero sets give an empty list and zero rings give sets without rings; both are accepted.
    if (p.sets < 0 || p.ringsPerSet < 0 || p.slots <= 0) {
        error = "sets and ringsPerSet must not be negative, and a ring needs slots";
        return false;
    }
    // The caller's node is replaced only after the checks, so a refused call leaves it as it was.
    objects = SceneNode::list();
    for (int i = 0; i < p.sets; ++i) {
        objects.add(set(p, i));
    }
    return true;
}

}  // namespace quorvik
