#include <algorithm>
#include <string>
#include <vector>

#include "drop/GameData.h"
#include "drop/PlaySceneFixture.h"
#include "drop/end/ContinueGame.h"
#include "drop/run/GameManager.h"
#include "drop/run/PlayerController.h"
#include "platform/device/Device.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace quorvik::test {
namespace {

struct ScreenShape {
    const char* name;
    int width;
    int height;
};

// The reference 9:16, a tall 20:9 phone and a wide 3:4 tablet.
const ScreenShape kShapes[] = {{"9:16", 1080, 1920}, {"20:9", 1080, 2400}, {"3:4", 1440, 1920}};

class RunViewTest : public PlaySceneFixture {
  protected:
    void SetUp() override {
        loadPlayScene();
        ball = &component<PlayerController>("Player");
        manager = &component<GameManager>("GameManager");
        canvas = object("Canvas").get<Canvas>();
        ASSERT_NE(canvas, nullptr);
    }

    void setScreen(const ScreenShape& shape) {
        runtime->service<Device>()->screen().setSize(shape.width, shape.height, false);
        frames(1);
        screen = {static_cast<float>(shape.width), static_cast<float>(shape.height)};
    }

    // Whether the element's box, as the canvas shows it, holds every corner of the screen.
    bool coversScreen(const SceneObject& element) const {
        const UiRect* rect = element.get<UiRect>();
        for (const Vec2 corner : {Vec2{0.5f, 0.5f}, Vec2{screen.x - 0.5f, 0.5f},
                                  Vec2{0.5f, screen.y - 0.5f}, screen - Vec2{0.5f, 0.5f}}) {
            if (rect == nullptr || !rect->contains(*canvas, corner)) {
                return false;
            }
        }
        return true;
    }

    // The popup made last (the newest copy lies first on the canvas).
    SceneObject* newestPopup() const {
        for (SceneObject* child : canvas->object().children()) {
            if (child->name() == "BananaScore") {
                return child;
            }
        }
        return nullptr;
    }

    PlayerController* ball = nullptr;
    GameManager* manager = nullptr;
    Canvas* canvas = nullptr;
    Vec2 screen;
};

// The "+5" popup of a banana rises where the ball took it, whatever the ball's heading and the
// screen's shape; where the ball is out of view (the camera pushed aside) it is held whole on
// the screen; and it lies under the heads-up display and every page and overlay of the canvas.
TEST_F(RunViewTest, TheBananaPopupRisesAtTheBallWholeOnTheScreenUnderEveryPage) {
    SceneObject* banana = nullptr;
    for (const auto& o : runtime->world().objects()) {
        if (o->name() == "banana_coin") {
            banana = o.get();
            break;
        }
    }
    ASSERT_NE(banana, nullptr);
    SceneObject* model =
        ball->object().child(static_cast<std::size_t>(GameData::GetCurrentPlayer()));
    Camera* camera = Camera::main(runtime->world());
    ASSERT_NE(camera, nullptr);
    const Vec3 cameraAt = camera->transform().position();
    for (const ScreenShape& shape : kShapes) {
        setScreen(shape);
        for (const float heading : {0.0f, 100.0f, 200.0f, 300.0f}) {
            for (const float push : {0.0f, 9.0f}) {
                SCOPED_TRACE(std::string(shape.name) + " heading " + std::to_string(heading) +
                             " camera pushed " + std::to_string(push));
                ball->object().transform().setLocalEulerAngles({0.0f, heading, 0.0f});
                camera->transform().setPosition(cameraAt + Vec3{push, 0.0f, 0.0f});
                ball->onTriggerBegin(*banana->get<BoxCollider>());
                SceneObject* popup = newestPopup();
                ASSERT_NE(popup, nullptr);
                EXPECT_EQ(popup->siblingIndex(), 0);
                const Vec3 seen = camera->worldToScreenPoint(model->transform().position());
                const Vec2 at = canvas->worldToScreen(popup->transform().position());
                const Vec2 half = popup->get<UiRect>()->size * 0.5f * canvas->scale();
                EXPECT_GE(at.x - half.x, -0.5f);
                EXPECT_GE(at.y - half.y, -0.5f);
                EXPECT_LE(at.x + half.x, screen.x + 0.5f);
                EXPECT_LE(at.y + half.y, screen.y + 0.5f);
                if (push == 0.0f) {
                    // At the ball, unless that would put part of it off screen (a tall screen
                    // shows less of the tube's width).
                    EXPECT_NEAR(at.x, std::clamp(seen.x, half.x, screen.x - half.x), 0.5f);
                    EXPECT_NEAR(at.y, std::clamp(seen.y, half.y, screen.y - half.y), 0.5f);
                }
            }
        }
    }
}

// The ball, 0.9 across, stays in clear view at every heading round the tube, a ball's width
// or more from the screen's edges, on tall and wide screens as on the reference one.
TEST_F(RunViewTest, TheBallStaysInViewAtEveryHeadingOnEveryScreenShape) {
    SceneObject* model =
        ball->object().child(static_cast<std::size_t>(GameData::GetCurrentPlayer()));
    const Camera* camera = Camera::main(runtime->world());
    ASSERT_NE(camera, nullptr);
    const Transform& eye = camera->transform();
    for (const ScreenShape& shape : kShapes) {
        setScreen(shape);
        for (int heading = 0; heading < 360; heading += 15) {
            ball->object().transform().setLocalEulerAngles(
                {0.0f, static_cast<float>(heading), 0.0f});
            const Vec3 centre = model->transform().position();
            // Presses find what they point at through the same widened view.
            const Vec3 back = camera->screenToWorldPoint(camera->worldToScreenPoint(centre));
            EXPECT_LT(Vec3::distance(back, centre), 1e-3f) << shape.name << " heading " << heading;
            for (const Vec3 side : {eye.right(), -eye.right(), eye.up(), -eye.up()}) {
                const Vec3 seen = camera->worldToScreenPoint(centre + side * 0.9f);
                EXPECT_TRUE(seen.x >= 0.0f && seen.x <= screen.x && seen.y >= 0.0f &&
                            seen.y <= screen.y)
                    << shape.name << " heading " << heading << ": at " << seen.x << ", " << seen.y;
            }
        }
    }
}

// The continue page's shade covers the whole screen, whatever its shape, from the first frame
// of the page's slide in (darkening over its first 0.3 s, so that the crash reads through it)
// and stands still while the page swings into place; declined, it fades away with the page and
// lets presses through to the game-over panel.
TEST_F(RunViewTest, TheContinueShadeCoversTheScreenFromTheFirstFrameAndLeavesWithThePage) {
    for (const ScreenShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        loadPlayScene();
        manager = &component<GameManager>("GameManager");
        canvas = object("Canvas").get<Canvas>();
        setScreen(shape);
        ContinueGame* offer = manager->continuePage->get<ContinueGame>();
        ASSERT_NE(offer, nullptr);
        ASSERT_TRUE(offer->shade);
        SceneObject& shade = offer->shade->object();
        manager->TapToPlay();
        manager->GameOver();
        for (int frame = 0; frame < 30; ++frame) {
            frames(1);
            ASSERT_TRUE(shade.activeInHierarchy()) << "frame " << frame;
            EXPECT_TRUE(coversScreen(shade)) << "frame " << frame;
            EXPECT_TRUE(offer->shade->receivesTouches()) << "frame " << frame;
            if (frame == 0) {
                EXPECT_LT(offer->shade->color().a, 0.3f);
            } else if (frame >= 18) {
                EXPECT_FLOAT_EQ(offer->shade->color().a, 0.86f) << "frame " << frame;
            }
        }
        manager->Nothanks();
        setFrameSeconds(0.25);
        frames(4);
        setFrameSeconds(1.0 / 60.0);
        EXPECT_FLOAT_EQ(offer->shade->color().a, 0.0f);
        EXPECT_FALSE(offer->shade->receivesTouches());
        // The game-over panel that comes in then shades the whole screen too.
        setFrameSeconds(0.25);
        frames(12);
        setFrameSeconds(1.0 / 60.0);
        ASSERT_TRUE(manager->tweenBg);
        const SceneObject* panelShade = manager->tweenBg->findChild("Shade");
        ASSERT_NE(panelShade, nullptr);
        EXPECT_TRUE(coversScreen(*panelShade));
    }
}

}  // namespace
}  // namespace quorvik::test
