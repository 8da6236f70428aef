#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "drop/PlaySceneFixture.h"
#include "drop/run/HelixContoller.h"
#include "drop/run/PullPlatforms.h"
#include "drop/run/RingController.h"
#include "drop/run/RotateSet.h"
#include "drop/run/SetPositionCoins.h"
#include "drop/run/WheelHandler.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestRuntime.h"

namespace quorvik::test {
namespace {

constexpr int kSegments = 12;

bool edgeShown(const RingController& segment) {
    const SceneObject* edge = segment.object().child(0);
    const auto* renderer = edge != nullptr ? edge->get<MeshRenderer>() : nullptr;
    return renderer != nullptr && renderer->enabled();
}

bool isFirstRing(const WheelHandler& ring) {
    return ring.object().name() == "Ring0" && ring.object().parent()->name() == "Set0";
}

// Heading about the vertical axis in [0, 360), read from where the object faces.
float headingOf(const SceneObject& o) {
    const Vec3 f = o.transform().forward();
    const float degrees = std::atan2(f.x, f.z) * 180.0f / std::numbers::pi_v<float>;
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

class GapRulesTest : public PlaySceneFixture {};

class StartRollTest : public PlaySceneFixture,
                      public ::testing::WithParamInterface<std::uint64_t> {};

// The start roll of the whole stack, one scene load per seed.
TEST_P(StartRollTest, EveryRingHasAGapButTheFirstWhichStaysSolid) {
    loadPlayScene(GetParam());
    int firstRings = 0;
    for (SceneObject* set : sets()) {
        const int variant = set->get<RotateSet>()->mLeafNo;
        for (const WheelHandler* ring : set->getInChildren<WheelHandler>(true)) {
            SCOPED_TRACE(set->name() + "/" + ring->object().name());
            const auto segments = segmentsOf(*ring);
            ASSERT_EQ(segments.size(), static_cast<std::size_t>(kSegments));
            EXPECT_EQ(ring->checkGap, kSegments);
            const int gaps = gapCount(*ring);
            if (isFirstRing(*ring)) {
                ++firstRings;
                EXPECT_EQ(gaps, 0);
            } else {
                EXPECT_GE(gaps, 1);
            }
            EXPECT_EQ(ring->notFountGap, gaps > 0 ? 1 : 0);
            for (const RingController* s : segments) {
                EXPECT_EQ(s->firstring, isFirstRing(*ring) ? 1 : 0);
                EXPECT_EQ(s->object().tag(), "Save");
                // A gap hides the segment's edge with it.
                EXPECT_EQ(edgeShown(*s), !isGap(*s));
                // One variant for the whole set.
                EXPECT_EQ(s->object().get<MeshRenderer>()->mesh(),
                          "ring_segment_" + std::to_string(variant));
            }
        }
    }
    EXPECT_EQ(firstRings, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StartRollTest, ::testing::Range<std::uint64_t>(1, 7));

TEST_F(GapRulesTest, RecycleDropsTheSetBy200AndReRollsEveryRingWithAGap) {
    loadPlayScene(3);
    auto& puller = component<PullPlatforms>("Puller");
    const auto stack = sets();

    // Only platform sets are recycled: a segment or the ball entering the puller changes nothing.
    Collider* segment =
        segmentsOf(*stack[1]->getInChildren<WheelHandler>()[0])[0]->object().get<Collider>();
    for (Collider* stranger :
         {static_cast<Collider*>(object("Character0").get<SphereCollider>()), segment}) {
        const Vec3 before = stack[1]->transform().position();
        puller.onTriggerBegin(*stranger);
        EXPECT_EQ(stack[1]->transform().position(), before) << stranger->object().name();
        EXPECT_EQ(stack[1]->getInChildren<WheelHandler>()[0]->checkGap, kSegments);
    }

    std::vector<float> spins;
    for (SetPositionCoins* holder : runtime->world().findComponents<SetPositionCoins>()) {
        spins.push_back(holder->randPos);
    }
    int sampled = 0;
    int opened = 0;
    bool firstRingHadSolid = false;
    bool solidWithoutEdge = false;
    std::set<int> headings;
    for (int round = 0; round < 20; ++round) {
        for (SceneObject* set : stack) {
            SCOPED_TRACE(set->name() + " round " + std::to_string(round));
            const Vec3 before = set->transform().position();
            puller.onTriggerBegin(colliderOf(*set));
            const Vec3 after = set->transform().position();
            EXPECT_FLOAT_EQ(after.y, before.y - 200.0f);
            EXPECT_EQ(after.x, before.x);
            EXPECT_EQ(after.z, before.z);
            for (const WheelHandler* ring : set->getInChildren<WheelHandler>(true)) {
                EXPECT_EQ(ring->checkGap, kSegments);
                EXPECT_EQ(ring->notFountGap, 1);
                EXPECT_GE(gapCount(*ring), 1) << ring->object().name();
                if (isFirstRing(*ring)) {
                    firstRingHadSolid = firstRingHadSolid || gapCount(*ring) < kSegments;
                }
                // The twelfth may have been forced open; the first eleven show the plain chance.
                const auto segments = segmentsOf(*ring);
                for (int i = 0; i < kSegments - 1; ++i) {
                    ++sampled;
                    opened += isGap(*segments[static_cast<std::size_t>(i)]) ? 1 : 0;
                    // A gap hides its edge; a reset brings back only the segment's own
                    // renderer, so a segment solid again keeps its edge hidden.
                    const auto& segment = *segments[static_cast<std::size_t>(i)];
                    if (isGap(segment)) {
                        EXPECT_FALSE(edgeShown(segment));
                    }
                    solidWithoutEdge = solidWithoutEdge || (!isGap(segment) && !edgeShown(segment));
                }
            }
            for (const SetPositionCoins* holder : set->getInChildren<SetPositionCoins>(true)) {
                const float h = headingOf(holder->object());
                EXPECT_NEAR(h, std::round(h), 1e-2f);
                headings.insert(static_cast<int>(std::lround(h)) % 360);
            }
        }
    }
    EXPECT_TRUE(solidWithoutEdge) << "a reset must not bring back child 0";
    // After its first recycle the first ring is an ordinary ring: it can hold solid segments.
    EXPECT_TRUE(firstRingHadSolid);
    // A re-rolled segment opens with chance 7/15 (the start roll's is 13/25).
    EXPECT_NEAR(static_cast<double>(opened) / sampled, 7.0 / 15.0, 0.03);
    // Holders get fresh headings on every recycle, and keep the one drawn at start.
    EXPECT_GT(headings.size(), 20u);
    std::size_t i = 0;
    for (SetPositionCoins* holder : runtime->world().findComponents<SetPositionCoins>()) {
        EXPECT_EQ(holder->randPos, spins[i++]);
    }
}

// The forcing rule on its own: the twelfth segment of a ring without a gap always opens, but
// not at scene start in the first ring, and after a recycle the first ring is forced like any.
TEST_F(GapRulesTest, TwelfthSegmentOfARingWithoutAGapIsForcedOpen) {
    loadPlayScene(5);
    struct Case {
        const char* what;
        bool reRoll;
        int firstring;
        bool opens;
    };
    const Case cases[] = {
        {"start roll", false, 0, true},
        {"start roll, first ring", false, 1, false},
        {"re-roll", true, 0, true},
        {"re-roll, first ring", true, 1, true},
    };
    auto* ring = object("Set2").getInChildren<WheelHandler>()[0];
    RingController& last = *segmentsOf(*ring).back();
    for (const Case& c : cases) {
        for (int draw = 0; draw < 40; ++draw) {
            SCOPED_TRACE(std::string(c.what) + " draw " + std::to_string(draw));
            ring->checkGap = kSegments - 1;
            ring->notFountGap = 0;
            last.firstring = c.firstring;
            if (c.reRoll) {
                last.SetColour();
            } else {
                last.onStarted();
            }
            EXPECT_EQ(isGap(last), c.opens);
            EXPECT_EQ(ring->notFountGap, c.opens ? 1 : 0);
        }
    }
}

TEST_F(GapRulesTest, FirstPressOpensTheFirstRingOnlyOnce) {
    loadPlayScene(2);
    auto* hands = dynamic_cast<ScriptedInputSource*>(runtime->service<Input>()->source());
    ASSERT_NE(hands, nullptr);
    SceneObject& set0 = object("Set0");
    const auto firstRing = segmentsOf(*set0.getInChildren<WheelHandler>()[0]);
    const Vec2 middle = Screen::sizeOf(*runtime) * 0.5f;

    hands->press(middle);
    hands->release();
    frames(1);
    for (const RingController* s : firstRing) {
        EXPECT_TRUE(isGap(*s));
        // Only the segment's own renderer goes: its edge stays as a rim.
        EXPECT_TRUE(edgeShown(*s));
    }
    for (SceneObject* set : sets()) {
        EXPECT_EQ(set->get<RotateSet>()->firstTouch, 1) << set->name();
    }

    // Once recycled the first ring is re-rolled; a later press leaves it as rolled.
    component<PullPlatforms>("Puller").onTriggerBegin(colliderOf(set0));
    std::vector<bool> rolled;
    for (const RingController* s : firstRing) {
        rolled.push_back(isGap(*s));
    }
    hands->press(middle);
    hands->release();
    frames(1);
    for (std::size_t i = 0; i < firstRing.size(); ++i) {
        EXPECT_EQ(isGap(*firstRing[i]), rolled[i]) << "segment " << i;
    }
}

class HelixTest : public RuntimeTest {
  protected:
    static constexpr int kGroups = 150;
    static constexpr int kPieces = 37;

    std::vector<HelixContoller*> makeGroups(bool twoGapIn) {
        std::vector<HelixContoller*> out;
        World::Build build(world());
        for (int g = 0; g < kGroups; ++g) {
            SceneObject& group = world().create("Helix");
            auto& helix = group.add<HelixContoller>();
            helix.minGap = 3;
            helix.maxGap = 6;
            helix.twoGapIn = twoGapIn;
            for (int i = 0; i < kPieces; ++i) {
                SceneObject& piece = world().create("Piece", &group);
                piece.add<MeshRenderer>("helix_piece");
                helix.Helix.emplace_back(&piece);
            }
            out.push_back(&helix);
        }
        return out;
    }

    static std::vector<int> hiddenPieces(const HelixContoller& helix) {
        std::vector<int> out;
        for (int i = 0; i < kPieces; ++i) {
            if (!helix.Helix[static_cast<std::size_t>(i)]->get<MeshRenderer>()->enabled()) {
                out.push_back(i);
            }
        }
        return out;
    }
};

TEST_F(HelixTest, OneGapStartsAtPiece0To20AndSpans3To5Pieces) {
    const auto groups = makeGroups(false);
    runtime->frame();
    std::set<int> starts;
    std::set<int> lengths;
    for (const HelixContoller* helix : groups) {
        const int start = helix->startPointGap;
        const int length = helix->EndPointGap - start;
        EXPECT_GE(start, 0);
        EXPECT_LE(start, 20);
        EXPECT_GE(length, 3);
        EXPECT_LE(length, 5);
        std::vector<int> expected;
        for (int i = start; i < helix->EndPointGap; ++i) {
            expected.push_back(i);
        }
        EXPECT_EQ(hiddenPieces(*helix), expected);
        starts.insert(start);
        lengths.insert(length);
    }
    // Every value of both ranges comes up: the ranges are not narrower than they should be.
    EXPECT_EQ(starts.size(), 21u);
    EXPECT_EQ(lengths.size(), 3u);
}

TEST_F(HelixTest, SecondGapStartsAtPiece20OrLater) {
    const auto groups = makeGroups(true);
    runtime->frame();
    std::set<int> starts;
    for (const HelixContoller* helix : groups) {
        const int start = helix->startPointGap;
        const int end = helix->EndPointGap;
        EXPECT_GE(start, 20);
        EXPECT_LT(start, 30);
        EXPECT_GE(end - start, 3);
        EXPECT_LE(end - start, 5);
        starts.insert(start);
        // What is hidden beyond the second gap is what the first gap adds: one run of at most
        // five pieces below piece 25.
        std::vector<int> first;
        for (int i : hiddenPieces(*helix)) {
            if (i < start || i >= end) {
                first.push_back(i);
            }
        }
        for (int i = start; i < end; ++i) {
            EXPECT_FALSE(helix->Helix[static_cast<std::size_t>(i)]->get<MeshRenderer>()->enabled());
        }
        if (!first.empty()) {
            EXPECT_EQ(first.back() - first.front() + 1, static_cast<int>(first.size()));
            EXPECT_LE(first.size(), 5u);
            EXPECT_LT(first.back(), 25);
        }
    }
    EXPECT_EQ(starts.size(), 10u);
}

}  // namespace
}  // namespace quorvik::test
