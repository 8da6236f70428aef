#include <cmath>
#include <numbers>

#include "drop/PlaySceneFixture.h"
#include "drop/run/GameManager.h"
#include "drop/run/MouseDrag.h"
#include "drop/run/PlayerController.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/SphereCollider.h"

namespace quorvik::test {
namespace {

float headingOf(const Vec3& v) {
    return std::atan2(v.x, v.z) * 180.0f / std::numbers::pi_v<float>;
}

class MouseDragTest : public PlaySceneFixture {};

// The drag goes through the real input path: a press on the drag area, pointer moves in
// screen pixels ("Mouse X" is the move in pixels of a 1080-wide screen times 0.1), a release.
TEST_F(MouseDragTest, DragTurnsTheBallByMinusPiOver180PerDegreeAndReleaseStopsIt) {
    loadPlayScene();
    auto* hands = dynamic_cast<ScriptedInputSource*>(runtime->service<Input>()->source());
    ASSERT_NE(hands, nullptr);
    auto& drag = component<MouseDrag>("DragArea");
    const auto& ball = component<PlayerController>("Player");
    SceneObject& model = *ball.object().child(0);
    // Only the turn is looked at: no ring may stop the ball meanwhile.
    model.get<SphereCollider>()->setEnabled(false);
    const Vec2 screen = Screen::sizeOf(*runtime);
    const float pixelsPerUnit = 10.0f * screen.x / Input::kAxisReferenceWidth;

    // The tap on the overlay starts the fall; the drag begins with the next press.
    hands->press(screen * 0.5f);
    hands->release();
    frames(1);
    ASSERT_TRUE(ball.playerFall);
    hands->press(screen * 0.5f);
    frames(1);
    ASSERT_EQ(runtime->service<Input>()->pressedObject(), &drag.object());
    EXPECT_EQ(drag.roty, 0.0f);

    struct Row {
        const char* what;
        float rotateSpeed;
        float mouseX;
        float roty;
    };
    const Row rows[] = {
        {"1 unit right", 100.0f, 1.0f, -1.7453f},
        {"1 unit left", 100.0f, -1.0f, 1.7453f},
        {"half a unit right at 120", 120.0f, 0.5f, -1.0472f},
        {"holding still", 100.0f, 0.0f, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        drag.rotateSpeed = row.rotateSpeed;
        const float before = headingOf(model.transform().position());
        hands->moveBy({row.mouseX * pixelsPerUnit, 0.0f});
        frames(1);
        EXPECT_NEAR(drag.roty, row.roty, 5e-5f);
        // The ball applies it in radians per second: this frame's turn in degrees.
        const float turned = headingOf(model.transform().position()) - before;
        EXPECT_NEAR(turned, row.roty * (180.0f / std::numbers::pi_v<float>) / 60.0f, 1e-3f);
    }

    hands->moveBy({pixelsPerUnit, 0.0f});
    frames(1);
    ASSERT_NE(drag.roty, 0.0f);
    hands->release();
    frames(1);
    EXPECT_EQ(drag.roty, 0.0f);
}

}  // namespace
}  // namespace quorvik::test
