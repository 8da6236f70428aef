#include <gtest/gtest.h>

#include "frontend/gl/Renderer.h"

namespace quorvik {
namespace {

// Surfaces passing close to the eye fade out, judged by their depth along the view; the tube
// the eye sits in never does, including when the eye is at its very end and the rounding of a
// falling camera's height puts the eye a hair outside its box (it used to flicker between the
// two looks from frame to frame).
TEST(NearFade, OnlySurfacesPassingTheEyeFade) {
    const Vec3 eye{0.0f, -1234.567f, 0.0f};
    const Vec3 down{0.0f, -1.0f, 0.0f};
    constexpr float kFadeEnd = 10.0f;
    const Vec3 tubeHalf{4.3f, 150.0f, 4.3f};
    constexpr float kFadeStart = 3.0f;
    struct Case {
        const char* what;
        Bounds bounds;
        bool fades;
        bool fadedOut;  // wholly nearer than the fade's start: not drawn at all
    };
    const Case cases[] = {
        {"tube holding the eye", Bounds::around(eye - Vec3{0, 100, 0}, tubeHalf), false, false},
        {"tube ending at the eye, a hair below it",
         Bounds::around(eye - Vec3{0, 150.0005f, 0}, tubeHalf), false, false},
        {"tube ending at the eye, a hair above it",
         Bounds::around(eye - Vec3{0, 149.9995f, 0}, tubeHalf), false, false},
        {"ring segment just under the eye", Bounds::around(eye - Vec3{3, 5, 0}, {1, 0.2f, 1}), true,
         false},
        {"ring segment far below", Bounds::around(eye - Vec3{3, 40, 0}, {1, 0.2f, 1}), false,
         false},
        // 11 away from the eye but only 8 deep: it fades with the rest of its ring.
        {"far side of a ring just under the eye",
         Bounds::around(eye - Vec3{7.5f, 8, 0}, {0.5f, 0.2f, 0.5f}), true, false},
        {"passed ring segment between the eye and the fade",
         Bounds::around(eye - Vec3{3, 1.5f, 0}, {1, 0.2f, 1}), true, true},
        {"segment reaching past the fade's start",
         Bounds::around(eye - Vec3{3, 2.9f, 0}, {1, 0.2f, 1}), true, false},
        {"small box round the eye", Bounds::around(eye, {0.5f, 0.5f, 0.5f}), false, false},
        {"ring behind the eye", Bounds::around(eye + Vec3{3, 2, 0}, {1, 0.2f, 1}), true, true},
    };
    for (const Case& c : cases) {
        const Renderer::NearFade fade =
            Renderer::nearFadeOf(c.bounds, eye, down, kFadeStart, kFadeEnd);
        EXPECT_EQ(fade != Renderer::NearFade::None, c.fades) << c.what;
        EXPECT_EQ(fade == Renderer::NearFade::Gone, c.fadedOut) << c.what;
    }
}

}  // namespace
}  // namespace quorvik
