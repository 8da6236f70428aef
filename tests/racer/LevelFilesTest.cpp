#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "racer/GamePlayController.h"
#include "racer/RaceFixture.h"
#include "racer/hud/SoundController.h"
#include "racer/road/RoadGenerator.h"

namespace quorvik::test {
namespace {

class LevelFilesTest : public RaceFixture {};

// Each of the four level files gives the race what its code finds by name, tag and reference:
// two blocks that hand the rider on to each other, their coins tagged "coin" and the pickups
// the rider knows by name, a copyable template for every bike and traffic entry, buttons that
// call the race, the screen's canvas first among the canvases, and the boost loop switched off
// until nitrous burns.
TEST_F(LevelFilesTest, EveryLevelHasWhatTheRaceLooksFor) {
    for (int level = 2; level <= 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        loadLevel(level);
        GamePlayController& r = race();
        ASSERT_EQ(r.roadBlocks.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            auto* block = r.roadBlocks[i]->get<RoadGenerator>();
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->otherRoadBlock.get(), r.roadBlocks[1 - i].get());
        }
        ASSERT_EQ(r.coinsParent.size(), 2u);
        for (const auto& coins : r.coinsParent) {
            ASSERT_EQ(coins->childCount(), 40u);
            for (SceneObject* coin : coins->children()) {
                EXPECT_EQ(coin->tag(), "coin");
            }
        }
        ASSERT_EQ(r.powerPickups.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(r.powerPickups[i]->name(), i % 2 == 0 ? "Magnet" : "InstantNitrous");
        }
        EXPECT_EQ(r.playerBIKEs.size(), 6u);
        EXPECT_EQ(r.trafficCars.size(), 31u);
        for (const auto* list : {&r.playerBIKEs, &r.trafficCars}) {
            for (const TemplateRef& t : *list) {
                EXPECT_TRUE(runtime->world().templates().has(t.name)) << t.name;
            }
        }
        for (Button* b : runtime->world().findComponents<Button>(true)) {
            ASSERT_EQ(b->clickBindings.size(), 1u) << b->object().name();
            EXPECT_EQ(b->clickBindings[0].target.get(), &r.object()) << b->object().name();
        }
        EXPECT_EQ(runtime->world().findComponent<Canvas>(), object("Canvas").get<Canvas>());
        AudioSource* boost = SoundController::Static()->boostAudioControl.get();
        ASSERT_NE(boost, nullptr);
        EXPECT_FALSE(boost->enabled());
        EXPECT_FALSE(boost->isPlaying());
    }
}

}  // namespace
}  // namespace quorvik::test
