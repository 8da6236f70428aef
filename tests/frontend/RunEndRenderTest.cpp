#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "app/AppRuntime.h"
#include "drop/run/GameManager.h"
#include "frontend/FrontEnd.h"
#include "platform/core/Log.h"
#include "platform/device/CapturedImage.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/FixedClock.h"
#include "support/IgnoredDriverLeaks.h"
#include "support/OffscreenWindow.h"
#include "support/PixelAverage.h"

namespace quorvik {
namespace {

// Share of the pixels in a band of rows that are near white: text and light controls.
double lightShare(const CapturedImage& image, int y0, int y1) {
    long light = 0;
    long n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
            light += image.rgba[i] > 200 && image.rgba[i + 1] > 200 && image.rgba[i + 2] > 200;
            ++n;
        }
    }
    return static_cast<double>(light) / static_cast<double>(n);
}

// The end of a run drawn offscreen the way the window shows it: the continue page during its
// countdown, the game-over panel, and each popup over it. Rows are counted from the top. With
// QUORVIK_SHOTS set to a folder, each screen is also written there as a PNG to look at.
TEST(RunEndRender, EachEndScreenShowsItsTextWhereItBelongs) {
    const test::IgnoredDriverLeaks driver;
    const char* shots = std::getenv("QUORVIK_SHOTS");

    FrontEnd frontEnd;
    auto runtime = test::offscreenRuntime();
    std::string error;
    ASSERT_TRUE(frontEnd.open(*runtime, test::offscreenOptions(), &error)) << error;
    auto* clock = dynamic_cast<FixedClock*>(&runtime->clock());
    ASSERT_NE(clock, nullptr);
    runtime->loadNow(0);
    runtime->scenes().load("GamePlay");
    auto run = [&](double seconds) {
        const double step = 0.1;
        clock->setStep(step);
        for (double t = 0.0; t < seconds - 1e-9; t += step) {
            ASSERT_TRUE(frontEnd.handleEvents());
            runtime->frame();
            frontEnd.present();
        }
    };
    auto shot = [&](const std::string& name) {
        EXPECT_TRUE(frontEnd.handleEvents());
        runtime->frame();
        CapturedImage image;
        EXPECT_TRUE(frontEnd.capture(image, &error)) << error;
        if (shots != nullptr) {
            EXPECT_TRUE(frontEnd.saveScreenshot(std::string(shots) + "/" + name + ".png", &error))
                << error;
        }
        frontEnd.present();
        return image;
    };
    run(0.3);
    GameManager* manager = GameManager::instance().get();
    ASSERT_NE(manager, nullptr);
    manager->TapToPlay();
    manager->score = 27;
    manager->GameOver();

    // At the widest swing of the page's spring (a third into its slide) the title is whole:
    // nothing of it touches the screen's edges; once the shade has darkened (0.3 s), it leaves
    // no band beside the page.
    clock->setStep(1.0 / 60.0);
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(frontEnd.handleEvents());
        runtime->frame();
        frontEnd.present();
    }
    const CapturedImage swing = shot("continue_swing");
    for (const int x : {0, 1, swing.width - 2, swing.width - 1}) {
        long light = 0;
        for (int y = 140; y < 200; ++y) {
            const std::size_t i = (static_cast<std::size_t>(y) * swing.width + x) * 4;
            light += swing.rgba[i] > 200 && swing.rgba[i + 1] > 200 && swing.rgba[i + 2] > 200;
        }
        EXPECT_EQ(light, 0) << "title cut at column " << x;
    }
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(frontEnd.handleEvents());
        runtime->frame();
        frontEnd.present();
    }
    const CapturedImage shaded = shot("continue_shaded");
    const test::Rgb beside = test::averageOf(shaded, shaded.width - 20, 300, shaded.width, 900);
    EXPECT_LT(beside.r + beside.g + beside.b, 120) << "the bright tube shows beside the page";

    // Mid-countdown: the title at the top and the digit inside the ring.
    run(3.5);
    const CapturedImage offer = shot("continue");
    EXPECT_GT(lightShare(offer, 150, 185), 0.03) << "title";
    EXPECT_GT(lightShare(offer, 360, 460), 0.02) << "countdown digit";

    // Declined: the panel flies in, and once more when the countdown ends (2.5 s later).
    manager->Nothanks();
    run(5.5);
    const CapturedImage panel = shot("panel");
    EXPECT_GT(lightShare(panel, 190, 240), 0.03) << "score line";

    using Step = std::function<void()>;
    struct Popup {
        const char* name;
        Step open;
        Step close;
    };
    const Popup popups[] = {
        {"ownad", [&] { manager->TweenOwnAd(); }, [&] { manager->DetweenOwnAd(); }},
        {"rate",
         [&] {
             manager->TweenRate();
             manager->OnClickStars(4);
         },
         [&] { manager->DetweenRate(); }},
        {"feedback", [&] { manager->TweenFeedBack(); }, [&] { manager->DetweenFeedBack(); }},
    };
    for (const Popup& p : popups) {
        SCOPED_TRACE(p.name);
        p.open();
        run(1.0);
        const CapturedImage open = shot(p.name);
        EXPECT_NE(open.rgba, panel.rgba);
        p.close();
        run(1.0);
    }
    runtime->shutdown();
}

}  // namespace
}  // namespace quorvik
