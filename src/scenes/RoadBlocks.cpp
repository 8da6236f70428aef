/*
 * Turns a map of parameters into the scene nodes of an endless road, one node per named block.
 * RoadBlocks::define registers generate under kName; generate first has readAll copy and check the
 * parameters, then calls block for each name. A block starts as the trigger node and gains the
 * road surface, verges, kerbs, coins, pickups, lights and roadside as children. Those children use
 * the block's own coordinates, in which z runs from 0 to the block's length, so everything moves
 * when the block does.
 */
#include "scenes/RoadBlocks.h"

#include <vector>

#include "platform/scenefile/SceneLibrary.h"
#include "platform/scenefile/SceneNode.h"
#include "scenes/GeneratorKit.h"

namespace quorvik {

namespace {

using K = GeneratorKit;

// The road's cross-section: verges as wide as the view reaches, a little below the road so
// that the two never fight for the same depth, and kerbs just outside its edges.
constexpr float kVergeWidth = 60.0f;
constexpr float kVergeDrop = 0.05f;
constexpr float kKerbOutside = 0.3f;
// Half of kKerbThickness, so a kerb centred on its origin rests on the ground. Change the two
// together.
constexpr float kKerbHeight = 0.2f;
constexpr float kKerbWidth = 0.5f;
constexpr float kKerbThickness = 0.4f;
// The block's trigger reaches a little past the kerbs and above the bikes.
constexpr float kTriggerMargin = 4.0f;
constexpr float kTriggerHeight = 6.0f;
// Street lights stand beside the kerbs with their arms over the road; their pools of light
// fall on the road's edge, with a streak towards the rider.
constexpr float kFirstLight = 20.0f;
constexpr float kLightSide = 9.2f;
constexpr float kPoolSide = 7.3f;
constexpr float kPoolHeight = 0.03f;
// Pool and streak lie at slightly different heights above the road at 0, so overlapping planes do
// not flicker against each other.
constexpr float kStreakHeight = 0.04f;
constexpr float kStreakBack = 9.0f;
// Each lot's pick of the six building kinds; three trees per lot.
constexpr int kKinds = 6;
constexpr float kTreeSide = 14.0f;
constexpr float kTreeScale = 2.2f;
constexpr float kTreeScaleStep = 0.3f;
// Depths of a lot's three trees from its start. They are fixed, so a lot of 26 units or less puts
// its last tree at or beyond the next lot's start.
constexpr float kTreeSteps[] = {0.0f, 14.0f, 26.0f};
constexpr float kBuildingSide = 18.0f;
constexpr float kBuildingWidth = 14.0f;
constexpr float kBuildingGap = 4.0f;
constexpr float kFloorsPerKind = 8.0f;
constexpr float kStoreyHeight = 3.2f;

// The checked input of one generate call. An empty streetLight or lightPool and a null sheen mean
// that feature is left out; tree, buildings and floors keep their defaults when the roadside style
// does not need them.
struct Parameters {
    std::vector<std::string> blocks;
    float start = 0.0f;
    float length = 0.0f;
    float halfWidth = 0.0f;
    std::string road;
    std::string verge;
    std::string kerb;
    int lanes = 0;
    float laneWidth = 0.0f;
    std::string coin;
    std::vector<int> coinLanes;
    int coinsPerRow = 0;
    float firstCoin = 0.0f;
    float coinRowSpacing = 0.0f;
    float coinSpacing = 0.0f;
    float coinHeight = 0.0f;
    std::vector<std::string> pickups;
    std::string roadside;
    float lotLength = 0.0f;
    std::string tree;
    std::vector<std::string> buildings;
    float floors = 1.0f;
    std::string streetLight;
    float lightSpacing = 0.0f;
    std::string lightPool;
    const SceneNode* sheen = nullptr;
};

// The chain stops at the first parameter that fails, so later ones are not read and the error
// describes that first failure. The other readers work the same way.
bool readRoad(const SceneNode& p, Parameters& out, std::string& error) {
    return K::param(p, "blocks", out.blocks, error) && K::param(p, "start", out.start, error) &&
           K::param(p, "length", out.length, error) &&
           K::param(p, "halfWidth", out.halfWidth, error) && K::param(p, "road", out.road, error) &&
           K::param(p, "verge", out.verge, error) && K::param(p, "kerb", out.kerb, error);
}

bool readCoins(const SceneNode& p, Parameters& out, std::string& error) {
    return K::param(p, "lanes", out.lanes, error) &&
           K::param(p, "laneWidth", out.laneWidth, error) && K::param(p, "coin", out.coin, error) &&
           K::param(p, "coinLanes", out.coinLanes, error) &&
           K::param(p, "coinsPerRow", out.coinsPerRow, error) &&
           K::param(p, "firstCoin", out.firstCoin, error) &&
           K::param(p, "coinRowSpacing", out.coinRowSpacing, error) &&
           K::param(p, "coinSpacing", out.coinSpacing, error) &&
           K::param(p, "coinHeight", out.coinHeight, error) &&
           K::param(p, "pickups", out.pickups, error);
}

// The style is read and checked first because it decides what else is required: a tree unless the
// style is Buildings, and materials and floors unless it is Trees.
bool readRoadside(const SceneNode& p, Parameters& out, std::string& error) {
    if (!K::param(p, "roadside", out.roadside, error) ||
        !K::param(p, "lotLength", out.lotLength, error)) {
        return false;
    }
    if (out.roadside != "Trees" && out.roadside != "Buildings" && out.roadside != "Mixed") {
        error = "roadside is Trees, Buildings or Mixed";
        return false;
    }
    if (out.roadside != "Buildings" && !K::param(p, "tree", out.tree, error)) {
        return false;
    }
    if (out.roadside != "Trees" && (!K::param(p, "buildings", out.buildings, error) ||
                                    !K::param(p, "floors", out.floors, error))) {
        return false;
    }
    // addLot indexes this list with a pick from 0 to 5 and does no check of its own. Mixed needs
    // all six names too, although the picks 0 and 3 become trees there.
    if (out.roadside != "Trees" && out.buildings.size() != kKinds) {
        error = "buildings names one material for each of the six kinds";
        return false;
    }
    return true;
}

// Each light parameter is optional, but a street light must come with its spacing. A lightPool
// without a streetLight has no effect, since pools are only made along with the poles.
bool readLights(const SceneNode& p, Parameters& out, std::string& error) {
    if (p["streetLight"].present() && (!K::param(p, "streetLight", out.streetLight, error) ||
                                       !K::param(p, "lightSpacing", out.lightSpacing, error))) {
        return false;
    }
    if (p["lightPool"].present() && !K::param(p, "lightPool", out.lightPool, error)) {
        return false;
    }
    if (const SceneNode& sheen = p["sheen"]; sheen.present()) {
        if (!sheen.isMap()) {
            error = "sheen is a map of the road's uvscro fields";
            return false;
        }
        // Points into the parameter map instead of copying it, so that map must outlive the
        // Parameters. Within a generate call it does.
        out.sheen = &sheen;
    }
    return true;
}

bool readAll(const SceneNode& p, Parameters& out, std::string& error) {
    if (!readRoad(p, out, error) || !readCoins(p, out, error) || !readRoadside(p, out, error) ||
        !readLights(p, out, error)) {
        return false;
    }
    // The spacing checks also keep the loops finite: addRoadside and addStreetLights step by
    // lotLength and lightSpacing, and a step of 0 would never reach the block's end.
    if (out.blocks.size() < 2 || out.length <= 0.0f || out.lotLength <= 0.0f ||
        (!out.streetLight.empty() && out.lightSpacing <= 0.0f)) {
        error = "a road needs two blocks or more, and its lengths and spacings must be above 0";
        return false;
    }
    return true;
}

SceneNode mesh(const std::string& name, const char* meshName, const std::string& material, float x,
               float y, float z) {
    SceneNode o = K::named(name);
    o.set("position", K::xyz(x, y, z));
    SceneNode& r = K::component(o, "MeshRenderer");
    r.set("mesh", K::text(meshName));
    r.set("materials", K::textList({material}));
    return o;
}

// Lays a flat strip along the whole block. The plane mesh is 10 units a side, hence the divisions:
// a verge 60 wide gets a scale of 6. The mesh is centred on its origin, so it is placed at half
// the length.
SceneNode strip(const Parameters& p, const std::string& name, float x, float y, float width,
                const std::string& material) {
    SceneNode o = mesh(name, "plane", material, x, y, p.length * 0.5f);
    o.set("scale", K::xyz(width / 10.0f, 1.0f, p.length / 10.0f));
    return o;
}

// Lanes count from 0 at the left and are centred on x = 0. With 4 lanes of width 4 the middle is
// 1.5, so lane 0 lies at -6 and lane 3 at 6; with an odd count the middle lane lies at 0.
float laneX(const Parameters& p, int lane) {
    const float middle = static_cast<float>(p.lanes - 1) * 0.5f;
    return (static_cast<float>(lane) - middle) * p.laneWidth;
}

// The position of an entry in coinLanes sets the row's depth and its value sets the lane, so
// repeating a lane number gives another row further along in that lane.
SceneNode coins(const Parameters& p) {
    SceneNode holder = K::named("Coins");
    for (std::size_t row = 0; row < p.coinLanes.size(); ++row) {
        const float x = laneX(p, p.coinLanes[row]);
        for (int i = 0; i < p.coinsPerRow; ++i) {
            // With firstCoin 10, coinRowSpacing 40 and coinSpacing 3, the third coin of the second
            // row lies at 10 + 40 + 6 = 56. Rows in the same lane run into each other if the row
            // spacing is shorter than a row.
            const float z = p.firstCoin + p.coinRowSpacing * static_cast<float>(row) +
                            p.coinSpacing * static_cast<float>(i);
            K::child(holder, K::placed(p.coin, x, p.coinHeight, z));
        }
    }
    return holder;
}

// Needs a lightSpacing above 0, which readAll ensures whenever a street light is named.
void addStreetLights(SceneNode& block, const Parameters& p) {
    int n = 0;
    for (float z = kFirstLight; z < p.length; z += p.lightSpacing, ++n) {
        // Even lights go left and odd ones right, starting afresh in each block. A length of 100
        // and a spacing of 30 give lights at 20 left, 50 right and 80 left.
        const float side = n % 2 == 0 ? -1.0f : 1.0f;
        SceneNode pole = K::placed(p.streetLight, side * kLightSide, 0.0f, z);
        // The arm reaches over the road.
        pole.set("rotation", K::xyz(0.0f, side < 0.0f ? 0.0f : 180.0f, 0.0f));
        K::child(block, std::move(pole));
        if (p.lightPool.empty()) {
            continue;
        }
        SceneNode pool = mesh("LightPool", "plane", p.lightPool, side * kPoolSide, kPoolHeight, z);
        pool.set("scale", K::xyz(1.3f, 1.0f, 1.3f));
        K::child(block, std::move(pool));
        SceneNode streak = mesh("LightStreak", "plane", p.lightPool, side * kPoolSide,
                                kStreakHeight, z - kStreakBack);
        streak.set("scale", K::xyz(0.3f, 1.0f, 2.4f));
        K::child(block, std::move(streak));
    }
}

// Fills one lot on one side of the road, with either three trees or a single building. Nothing
// here is random, so the same parameters produce the same roadside.
void addLot(SceneNode& block, const Parameters& p, int n, float z, float side) {
    // As 7 leaves a remainder of 1 when divided by 6, the left side gets n % 6 and the right side
    // is three kinds further on: lot 1 picks 1 on the left and 4 on the right.
    const int pick = (n * 7 + (side < 0.0f ? 0 : 3)) % kKinds;
    // The two sides' picks differ by three, so their remainders agree, and in Mixed both sides
    // have trees in the same lots: 0, 3, 6 and so on.
    const bool tree = p.roadside == "Trees" || (p.roadside == "Mixed" && pick % 3 == 0);
    if (tree) {
        // Sizes are 2.2, 2.5 or 2.8 in the Trees style. In Mixed only picks 0 and 3 get here, so
        // the trees are all 2.2.
        const float size = kTreeScale + kTreeScaleStep * static_cast<float>(pick % 3);
        for (float dz : kTreeSteps) {
            SceneNode t =
                K::placed(p.tree, side * (kTreeSide + static_cast<float>(pick)), 0.0f, z + dz);
            t.set("scale", K::xyz(size, size, size));
            K::child(block, std::move(t));
        }
        return;
    }
    // The integer division pairs up the kinds: picks 0 and 1 get 8 floors, 2 and 3 get 16, 4 and 5
    // get 24, before the floors factor. At a factor of 1 the heights are 25.6, 51.2 and 76.8.
    const float floors = kFloorsPerKind * static_cast<float>(1 + pick / 2) * p.floors;
    const float height = floors * kStoreyHeight;
    SceneNode b = mesh("Building", "box", p.buildings[static_cast<std::size_t>(pick)],
                       side * kBuildingSide, height * 0.5f, z + p.lotLength * 0.5f);
    // The gap is split between both ends of the lot, 2 units each, so lotLength has to be above 4
    // for the building to have any depth.
    b.set("scale", K::xyz(kBuildingWidth, height, p.lotLength - kBuildingGap));
    K::child(block, std::move(b));
}

// A lot is added wherever its start lies inside the block, so the last one can overrun the end: a
// length of 100 with lots of 30 starts the fourth at 90. A length that is a multiple of lotLength
// avoids this.
void addRoadside(SceneNode& block, const Parameters& p) {
    int n = 0;
    for (float z = 0.0f; z < p.length; z += p.lotLength, ++n) {
        for (float side : {-1.0f, 1.0f}) {
            addLot(block, p, n, z, side);
        }
    }
}

// Makes the block's root node, whose trigger box covers its whole length. Blocks are laid out
// towards negative z: with start 0 and length 200, the second sits at -200.
SceneNode trigger(const Parameters& p, std::size_t i) {
    SceneNode block = K::named(p.blocks[i]);
    block.set("position", K::xyz(0.0f, 0.0f, p.start - p.length * static_cast<float>(i)));
    SceneNode& box = K::component(block, "BoxCollider");
    box.set("isTrigger", K::text("true"));
    box.set("center", K::xyz(0.0f, kTriggerHeight * 0.5f, p.length * 0.5f));
    box.set("size", K::xyz(2.0f * p.halfWidth + kTriggerMargin, kTriggerHeight, p.length));
    // Each block hands the rider on to the next, which moves on ahead past all of them.
    SceneNode& road = K::component(block, "RoadGenerator");
    // The remainder wraps the last block round to the first. With two blocks each names the other,
    // and readAll turns down a single block, which would name itself.
    road.set("otherRoadBlock", K::text(p.blocks[(i + 1) % p.blocks.size()]));
    road.set("BlockDistance", K::number(static_cast<float>(p.blocks.size()) * p.length));
    return block;
}

SceneNode block(const Parameters& p, std::size_t i) {
    SceneNode b = trigger(p, i);
    SceneNode& road = K::child(b, strip(p, "Road", 0.0f, 0.0f, 2.0f * p.halfWidth, p.road));
    if (p.sheen != nullptr) {
        // Assigns a copy, so each block's road has its own component and the parameters stay
        // unchanged.
        K::component(road, "uvscro") = *p.sheen;
    }
    // Offset by half its own width, so the verge's inner edge meets the road's edge exactly.
    K::child(b, strip(p, "VergeLeft", -p.halfWidth - kVergeWidth * 0.5f, -kVergeDrop, kVergeWidth,
                      p.verge));
    K::child(b, strip(p, "VergeRight", p.halfWidth + kVergeWidth * 0.5f, -kVergeDrop, kVergeWidth,
                      p.verge));
    for (float side : {-1.0f, 1.0f}) {
        SceneNode kerb =
            K::placed(p.kerb, side * (p.halfWidth + kKerbOutside), kKerbHeight, p.length * 0.5f);
        kerb.set("scale", K::xyz(kKerbWidth, kKerbThickness, p.length));
        K::child(b, std::move(kerb));
    }
    K::child(b, coins(p));
    for (const std::string& pickup : p.pickups) {
        SceneNode placement = SceneNode::map();
        placement.set("template", K::text(pickup));
        K::child(b, std::move(placement));
    }
    if (!p.streetLight.empty()) {
        addStreetLights(b, p);
    }
    addRoadside(b, p);
    return b;
}

}  // namespace

void RoadBlocks::define(SceneLibrary& library) {
    library.defineGenerator(kName, generate);
}

bool RoadBlocks::generate(const SceneNode& parameters, SceneNode& objects, std::string& error) {
    Parameters p;
    if (!readAll(parameters, p, error)) {
        return false;
    }
    // Reached only once the parameters have passed, so a failed call leaves the caller's objects
    // as they were.
    objects = SceneNode::list();
    for (std::size_t i = 0; i < p.blocks.size(); ++i) {
        objects.add(block(p, i));
    }
    return true;
}

}  // namespace quorvik
