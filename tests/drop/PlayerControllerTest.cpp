#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "drop/GameData.h"
#include "drop/PlaySceneFixture.h"
#include "drop/menu/AudioManager.h"
#include "drop/run/CameraController.h"
#include "drop/run/GameManager.h"
#include "drop/run/PlayerController.h"
#include "drop/run/PullPlatforms.h"
#include "drop/run/RingController.h"
#include "drop/run/WheelHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace quorvik::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Where the scene parks the continue page, off screen to the right.
constexpr Vec3 kContinueParked{1244.0f, 0.0f, 0.0f};

std::string textOf(const SceneObject* o) {
    const auto* label = o != nullptr ? o->get<TextLabel>() : nullptr;
    return label != nullptr ? label->text : "<no label>";
}

std::string textOf(const Handle<TextLabel>& label) {
    return label ? label->text : "<no label>";
}

bool playing(const Handle<SceneObject>& sound) {
    const auto* source = sound ? sound->get<AudioSource>() : nullptr;
    return source != nullptr && source->isPlaying();
}

class PlayerControllerTest : public PlaySceneFixture {
  protected:
    void SetUp() override {
        loadPlayScene();
        ball = &component<PlayerController>("Player");
        manager = &component<GameManager>("GameManager");
        device = runtime->service<Device>();
        ASSERT_NE(device, nullptr);
    }

    SceneObject* ballModel() {
        return ball->object().child(static_cast<std::size_t>(GameData::GetCurrentPlayer()));
    }
    float powerFill() { return manager->powerProgress->child(1)->get<Image>()->fillAmount(); }
    std::vector<SceneObject*> bananas() {
        std::vector<SceneObject*> out;
        for (const auto& o : runtime->world().objects()) {
            if (o->name() == "banana_coin") {
                out.push_back(o.get());
            }
        }
        return out;
    }

    PlayerController* ball = nullptr;
    GameManager* manager = nullptr;
    Device* device = nullptr;
};

TEST_F(PlayerControllerTest, FallSpeedGrowsEveryFrameToTheCapOf50OnThe41stFrame) {
    ball->fallGravety = 1.0f;
    // Only the fall is looked at here: the stack is put away so that no ring stops the ball.
    for (SceneObject* set : sets()) {
        set->setActive(false);
    }
    manager->TapToPlay();
    EXPECT_EQ(ball->JumpVal, 9.0f);
    EXPECT_TRUE(ball->playerFall);
    EXPECT_FALSE(manager->tapToPlay->activeSelf());

    struct Row {
        int frame;
        float speed;
    };
    const Row rows[] = {{1, 10.0f}, {40, 49.0f}, {41, 50.0f}, {42, 50.0f}};
    SceneObject& camera = object("Main Camera");
    int frame = 0;
    for (const Row& row : rows) {
        while (frame < row.frame) {
            const Vec3 before = ball->transform().position();
            frames(1);
            ++frame;
            const Vec3 after = ball->transform().position();
            // Straight down by this frame's speed; the camera keeps its offset above the ball.
            EXPECT_NEAR(before.y - after.y, ball->JumpVal * kFrame, 1e-4f) << "frame " << frame;
            EXPECT_EQ(after.x, before.x);
            EXPECT_EQ(after.z, before.z);
            EXPECT_NEAR(camera.transform().position().y, after.y + 11.0f, 1e-4f);
        }
        EXPECT_FLOAT_EQ(ball->JumpVal, row.speed) << "frame " << row.frame;
    }
}

TEST_F(PlayerControllerTest, OnlyAVisibleSegmentOutsidePowerModeKills) {
    GameData::SetBestScore(12);
    manager->score = 7;
    manager->TapToPlay();
    // The first ring is solid until the first press; some segment of the next set is a gap.
    SceneObject& set0 = object("Set0");
    Collider& solid =
        *segmentsOf(*set0.getInChildren<WheelHandler>()[0])[0]->object().get<Collider>();
    Collider* gap = nullptr;
    for (RingController* s : object("Set1").getInChildren<RingController>()) {
        if (isGap(*s)) {
            gap = s->object().get<Collider>();
        }
    }
    ASSERT_NE(gap, nullptr);

    struct Case {
        const char* what;
        Collider* segment;
        int isInPower;
        bool dies;
    };
    const Case cases[] = {
        {"a gap", gap, 0, false},
        {"a visible segment in power mode", &solid, 1, false},
        {"a visible segment", &solid, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ball->isInPower = c.isInPower;
        ball->onTriggerBegin(*c.segment);
        ball->isInPower = 0;
        EXPECT_EQ(device->vibrateCount(), c.dies ? 1 : 0);
        EXPECT_EQ(ball->playerFall, !c.dies);
        EXPECT_EQ(ballModel()->activeSelf(), !c.dies);
        EXPECT_EQ(manager->crackParticles->activeSelf(), c.dies);
        EXPECT_EQ(manager->fg, c.dies ? 1 : 0);
        EXPECT_EQ(playing(AudioManager::instance->crashSound), c.dies);
    }
    SceneObject* lines = manager->tweenScore.get();
    EXPECT_EQ(textOf(lines->child(1)), "Score  : 7");
    EXPECT_EQ(textOf(lines->child(2)), "Best Score  : 12");

    // The continue offer slides in once: 0.4 s to the middle of the screen.
    setFrameSeconds(0.25);
    frames(2);
    EXPECT_NEAR(manager->continuePage->transform().localPosition().x, 0.0f, 1e-3f);

    // A second death in the same scene load (after a continue with a life put the ball back)
    // rewrites the lines but leaves the continue page where it is. It dies on another segment:
    // the one it died on is harmless until the ball has left it.
    Collider& nextSolid =
        *segmentsOf(*set0.getInChildren<WheelHandler>()[0])[1]->object().get<Collider>();
    manager->continuePage->transform().setLocalPosition(kContinueParked);
    ballModel()->setActive(true);
    ball->playerFall = true;
    manager->score = 9;
    ball->onTriggerBegin(nextSolid);
    EXPECT_EQ(device->vibrateCount(), 2);
    EXPECT_FALSE(ball->playerFall);
    EXPECT_EQ(textOf(lines->child(1)), "Score  : 9");
    EXPECT_EQ(textOf(lines->child(2)), "Best Score  : 12");
    frames(2);
    EXPECT_EQ(manager->continuePage->transform().localPosition(), kContinueParked);
}

TEST_F(PlayerControllerTest, ScoreGateCountsOneAndStoresABeatenBestAtOnce) {
    Collider& gate = *object("Set0").findChild("ScoreGate")->get<Collider>();
    struct Case {
        int storedBest;
        int scoreBefore;
        int bestAfter;
    };
    const Case cases[] = {{0, 0, 1}, {5, 2, 5}, {3, 3, 4}, {40, 40, 41}};
    for (const Case& c : cases) {
        SCOPED_TRACE("best " + std::to_string(c.storedBest) + ", score " +
                     std::to_string(c.scoreBefore));
        GameData::SetBestScore(c.storedBest);
        manager->score = c.scoreBefore;
        ball->onTriggerBegin(gate);
        EXPECT_EQ(manager->score, c.scoreBefore + 1);
        EXPECT_EQ(textOf(manager->score_T), std::to_string(c.scoreBefore + 1));
        EXPECT_EQ(runtime->store().getInt("best"), c.bestAfter);
    }

    // Every `activePower` rings the count starts again (and the pickup is drawn).
    manager->countPlatform = 0;
    for (int ring = 1; ring <= manager->activePower; ++ring) {
        ball->onTriggerBegin(gate);
        EXPECT_EQ(manager->countPlatform, ring % manager->activePower) << "ring " << ring;
    }
}

TEST_F(PlayerControllerTest, BananaAddsFiveAndStaysHiddenUntilARecycle) {
    GameData::SetBanana(12);
    const auto all = bananas();
    ASSERT_GE(all.size(), 3u);
    const std::vector<SceneObject*> taken = {all[0], all[2]};
    int expected = 12;
    for (SceneObject* banana : taken) {
        ball->onTriggerBegin(*banana->get<BoxCollider>());
        expected += 5;
        EXPECT_EQ(runtime->store().getInt("Coins"), expected);
        EXPECT_EQ(textOf(manager->banana_T), std::to_string(expected));
        EXPECT_FALSE(banana->get<MeshRenderer>()->enabled());
        EXPECT_FALSE(banana->get<BoxCollider>()->enabled());
        // Still active, so that a recycle can show it again.
        EXPECT_TRUE(banana->activeInHierarchy());
    }
    EXPECT_TRUE(playing(AudioManager::instance->dimondSound));
    SceneObject* popup = object("Canvas").findChild("BananaScore");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(textOf(popup->child(0)), "+5");
    EXPECT_TRUE(all[1]->get<MeshRenderer>()->enabled());

    // Set0 has no bananas of its own: its recycle still shows every banana of the scene.
    component<PullPlatforms>("Puller").onTriggerBegin(colliderOf(object("Set0")));
    for (SceneObject* banana : all) {
        EXPECT_TRUE(banana->get<MeshRenderer>()->enabled());
        EXPECT_TRUE(banana->get<BoxCollider>()->enabled());
    }

    // The popups are gone 2 s after their pickups.
    setFrameSeconds(0.5);
    frames(4);
    EXPECT_EQ(object("Canvas").findChild("BananaScore"), nullptr);
}

TEST_F(PlayerControllerTest, BananasStopAtTheLargestCountInsteadOfWrapping) {
    GameData::SetBanana(INT_MAX - 3);
    const auto all = bananas();
    ASSERT_GE(all.size(), 2u);
    ball->onTriggerBegin(*all[0]->get<BoxCollider>());
    EXPECT_EQ(GameData::GetBanana(), INT_MAX);
    ball->onTriggerBegin(*all[1]->get<BoxCollider>());
    EXPECT_EQ(GameData::GetBanana(), INT_MAX);
}

TEST_F(PlayerControllerTest, PowerModeLasts5SecondsFromTheFirstPickup) {
    SceneObject& trigger = object("PowerTrigger");
    SceneObject* pickup = trigger.parent();
    ball->onTriggerBegin(*trigger.get<SphereCollider>());
    EXPECT_EQ(ball->isInPower, 1);
    EXPECT_EQ(ball->powerSpeed, 50.0f);
    EXPECT_TRUE(manager->powerEffect->activeSelf());
    EXPECT_TRUE(manager->powerProgress->activeSelf());
    EXPECT_EQ(powerFill(), 1.0f);
    EXPECT_FALSE(pickup->activeSelf());
    EXPECT_TRUE(playing(AudioManager::instance->powerSound));

    // The bar drains by 0.2 per second: 1/300 in a frame at 60 frames per second.
    frames(1);
    EXPECT_NEAR(powerFill(), 1.0f - 1.0f / 300.0f, 1e-5f);
    setFrameSeconds(0.5);
    frames(3);
    EXPECT_NEAR(powerFill(), 1.0f - 0.2f * (kFrame + 1.5f), 1e-4f);

    // The pickup comes round again and is taken 2 s in: full bar and speed, but no longer mode.
    pickup->setActive(true);
    frames(1);
    ball->onTriggerBegin(*trigger.get<SphereCollider>());
    EXPECT_EQ(powerFill(), 1.0f);
    EXPECT_EQ(ball->powerSpeed, 50.0f);
    frames(5);  // 4.5 s after the first pickup
    EXPECT_EQ(ball->isInPower, 1);
    EXPECT_NEAR(powerFill(), 1.0f - 0.2f * 2.5f, 1e-4f);
    frames(1);  // 5 s
    EXPECT_EQ(ball->isInPower, 0);
    EXPECT_EQ(ball->powerSpeed, 0.0f);
    EXPECT_FALSE(manager->powerEffect->activeSelf());
    EXPECT_FALSE(manager->powerProgress->activeSelf());
    const Vec3 facing = ballModel()->transform().localRotation() * Vec3::forward();
    EXPECT_NEAR(facing.z, -1.0f, 1e-4f);
}

// The crash shake swings the camera about where the fall stopped and settles exactly there
// when its time is up; without a shake set, the camera does not move at the crash.
TEST_F(PlayerControllerTest, CameraShakesAtTheCrashAndComesBackToRest) {
    for (SceneObject* set : sets()) {
        set->setActive(false);
    }
    SceneObject& camera = object("Main Camera");
    auto& follow = *camera.get<CameraController>();
    for (const float seconds : {0.0f, 0.25f}) {
        follow.shakeSeconds = seconds;
        follow.shakeAmount = 0.3f;
        ball->playerFall = true;
        frames(3);
        ball->playerFall = false;
        const Vec3 rest = camera.transform().position();
        float widest = 0.0f;
        for (int i = 0; i < 20; ++i) {
            frames(1);
            widest = std::max(widest, Vec3::distance(camera.transform().position(), rest));
        }
        EXPECT_EQ(camera.transform().position(), rest) << seconds << " s of shake";
        if (seconds > 0.0f) {
            EXPECT_GT(widest, 0.05f);
            EXPECT_LE(widest, 0.3f * 1.2f);
        } else {
            EXPECT_EQ(widest, 0.0f);
        }
    }
}

}  // namespace
}  // namespace quorvik::test
