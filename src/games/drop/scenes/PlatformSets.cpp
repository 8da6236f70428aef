/*
 * Builds the scene nodes of a stack of platform sets from a handful of parameters. The generator
 * is registered with the scene library by define; generate then reads the parameters into one
 * struct, checks the counts and adds the sets from the top down. Each set is assembled from rings,
 * score gates and optional templates, with numbers and flags written as text nodes.
 */
#include "drop/scenes/PlatformSets.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <vector>

#include "platform/scenefile/SceneLibrary.h"
#include "platform/scenefile/SceneNode.h"
#include "platform/scenefile/SceneNodeSource.h"

namespace quorvik {

namespace {

// A set's trigger spans its rings; the score gate lies just under each ring, so the ball
// reaches it only through a gap.
constexpr float kSetWidth = 9.0f;
constexpr float kGateDepth = 0.2f;
constexpr float kGateBelowRing = 1.0f;

// These defaults never stand in for a missing parameter, since readAll requires all ten. A scene
// without a power pickup must pass an index that no set has, such as -1.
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

// Accepts only a value held as an int, without conversion. The comma expression assigns out and
// makes the result true, so out is untouched on failure.
bool read(const SceneNode& n, int& out) {
    const Value v = SceneNodeSource::scalarValue(n);
    const int* i = std::get_if<int>(&v);
    return i != nullptr && ((out = *i), true);
}

// Unlike the int overload, this converts through coerceArg before taking the float.
bool read(const SceneNode& n, float& out) {
    Value v;
    return coerceArg(ArgKind::Float, SceneNodeSource::scalarValue(n), v) &&
           ((out = std::get<float>(v)), true);
}

bool read(const SceneNode& n, std::string& out) {
    return n.isScalar() && ((out = n.text), true);
}

// The scalar overloads must stay above this template, or the call on each item would not find
// them. A bad item leaves out partly filled.
template <typename T>
bool read(const SceneNode& n, std::vector<T>& out) {
    if (!n.isList()) {
        return false;
    }
    out.resize(n.items.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!read(n.items[i], out[i])) {
            return false;
        }
    }
    return true;
}

template <typename T>
bool param(const SceneNode& parameters, const char* key, T& out, std::string& error) {
    const SceneNode& n = parameters[key];
    if (!n.present()) {
        error = fmt::format("the parameter \"{}\" is missing", key);
        return false;
    }
    if (!read(n, out)) {
        error = fmt::format("the parameter \"{}\" has the wrong kind of value", key);
        return false;
    }
    return true;
}

// The chain stops at the first failure, so error names the first bad parameter in this order.
bool readAll(const SceneNode& p, Parameters& out, std::string& error) {
    return param(p, "sets", out.sets, error) && param(p, "ringsPerSet", out.ringsPerSet, error) &&
           param(p, "slots", out.slots, error) && param(p, "ringSpacing", out.ringSpacing, error) &&
           param(p, "top", out.top, error) && param(p, "segments", out.segments, error) &&
           param(p, "bananaSets", out.bananaSets, error) &&
           param(p, "bananas", out.bananas, error) && param(p, "powerSet", out.powerSet, error) &&
           param(p, "power", out.power, error);
}

SceneNode text(std::string t) {
    return SceneNode::scalar(std::move(t));
}

// Numbers as the shortest text that reads back as the same float.
SceneNode xyz(float x, float y, float z) {
    SceneNode n = SceneNode::list();
    for (float v : {x, y, z}) {
        n.add(text(fmt::format("{}", v)));
    }
    return n;
}

// Appends a map with className as its one key and returns the inner map for the caller to fill.
// The reference points into object, so use it before object is moved away, as ring does with
// leafs.
SceneNode& component(SceneNode& object, const char* className) {
    return object.at("components", SceneNode::list())
        .add(SceneNode::map())
        .set(className, SceneNode::map());
}

SceneNode& child(SceneNode& object, SceneNode item) {
    return object.at("children", SceneNode::list()).add(std::move(item));
}

SceneNode named(const std::string& name) {
    SceneNode n = SceneNode::map();
    n.set("name", text(name));
    return n;
}

void trigger(SceneNode& object, SceneNode size, const SceneNode* center = nullptr) {
    SceneNode& box = component(object, "BoxCollider");
    box.set("isTrigger", text("true"));
    if (center != nullptr) {
        box.set("center", *center);
    }
    box.set("size", std::move(size));
}

SceneNode ring(const Parameters& p, int index, bool firstRing, float y) {
    SceneNode r = named(fmt::format("Ring{}", index));
    r.set("position", xyz(0.0f, y, 0.0f));
    component(r, "WheelHandler");
    SceneNode segments = SceneNode::list();
    for (const std::string& s : p.segments) {
        segments.add(text(s));
    }
    // With 12 slots the step is 30 degrees and slot 3 faces 90. RingController counts to 12 before
    // forcing a gap, so slots is tied to that number.
    const float step = 360.0f / static_cast<float>(p.slots);
    for (int s = 0; s < p.slots; ++s) {
        // RingController finds its ring by climbing two parents, so a segment must end up directly
        // under a slot, and the slot directly under the ring.
        SceneNode slot = named(fmt::format("Slot{}", s));
        slot.set("rotation", xyz(0.0f, step * static_cast<float>(s), 0.0f));
        SceneNode holder = named("Holder");
        SceneNode& leafs = component(holder, "LeafsHandler");
        leafs.set("Leafs", segments);
        leafs.set("mfirstring", text(firstRing ? "1" : "0"));
        child(slot, std::move(holder));
        child(r, std::move(slot));
    }
    return r;
}

// For a ring at y 0 the gate is centred at -1 and spans -1.1 to -0.9. RunFeedback recognises it by
// the tag.
SceneNode gate(float ringY) {
    SceneNode g = named("ScoreGate");
    g.set("tag", text("score"));
    g.set("position", xyz(0.0f, ringY - kGateBelowRing, 0.0f));
    trigger(g, xyz(kSetWidth, kGateDepth, kSetWidth));
    return g;
}

SceneNode placed(const std::string& templateName, float y) {
    SceneNode t = SceneNode::map();
    t.set("template", text(templateName));
    t.set("position", xyz(0.0f, y, 0.0f));
    return t;
}

SceneNode set(const Parameters& p, int i) {
    const bool bananas =
        std::find(p.bananaSets.begin(), p.bananaSets.end(), i) != p.bananaSets.end();
    // Halfway between the first two rings. With a spacing of 4 this is -2, and the trigger, 6
    // high, reaches from 1 down to -5.
    const float middle = -p.ringSpacing * 0.5f;
    SceneNode s = named(fmt::format("Set{}", i));
    s.set("tag", text("Platform"));
    // Sets follow each other without a break in the spacing: two rings 4 apart give a depth of 8,
    // so set 1 starts 4 below the last ring of set 0.
    const float depth = p.ringSpacing * static_cast<float>(p.ringsPerSet);
    s.set("position", xyz(0.0f, p.top - depth * static_cast<float>(i), 0.0f));
    const SceneNode center = xyz(0.0f, middle, 0.0f);
    trigger(s, xyz(kSetWidth, p.ringSpacing + 2.0f, kSetWidth), &center);
    component(s, "RotateSet").set("DiamondAvailable", text(bananas ? "true" : "false"));
    for (int r = 0; r < p.ringsPerSet; ++r) {
        const float y = -p.ringSpacing * static_cast<float>(r);
        // Only ring 0 of set 0 is marked as the first ring, the one that waits for the first
        // press.
        child(s, ring(p, r, i == 0 && r == 0, y));
        child(s, gate(y));
    }
    if (bananas) {
        child(s, placed(p.bananas, middle));
    }
    if (i == p.powerSet) {
        child(s, placed(p.power, middle));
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
    // Zero sets is valid and gives an empty list, but zero slots would divide by zero in ring.
    if (p.sets < 0 || p.ringsPerSet < 0 || p.slots <= 0) {
        error = "sets and ringsPerSet must not be negative, and a ring needs slots";
        return false;
    }
    // The output is replaced only after the checks, so a failed call leaves objects as it was.
    objects = SceneNode::list();
    for (int i = 0; i < p.sets; ++i) {
        objects.add(set(p, i));
    }
    return true;
}

}  // namespace quorvik
