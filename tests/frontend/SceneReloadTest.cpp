/*
 * Rewrites a one-object scene file between two loads and presses F5 through SDL's own event queue,
 * so the key takes the window's usual path to a reload that must read the file again.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "app/AppRuntime.h"
#include "frontend/FrontEnd.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/time/FixedClock.h"
#include "support/IgnoredDriverLeaks.h"
#include "support/OffscreenWindow.h"
#include "support/TempFolder.h"

namespace quorvik {
namespace {

// Opening truncates the old text, and the temporary stream closes at the end of the statement, so
// the new text is on disk before the caller reads the file or sets its stamp.
void writeScene(const std::filesystem::path& file, const std::string& objectName) {
    std::ofstream(file) << "objects:\n  - name: " << objectName << "\n";
}

// Tuning in the window: an edited scene file shows after F5, without a restart (scene files
// are otherwise read once and kept).
TEST(SceneReload, F5BuildsTheSceneAgainFromItsChangedFile) {
    // Declared first, so it is destroyed last, after the runtime and the front end.
    const test::IgnoredDriverLeaks driver;
    test::TempFolder folder;
    const auto file = folder.path() / "Tuned.yaml";
    writeScene(file, "Before");
    auto library = std::make_shared<SceneLibrary>(folder.path());
    FrontEnd frontEnd;
    auto runtime = test::offscreenRuntime();
    runtime->scenes().define(0, "Tuned",
                             [library](World& w) { library->buildScene(w, "Tuned.yaml"); });
    runtime->scenes().addFileKeeper([library] { library->forget(); });
    std::string error;
    ASSERT_TRUE(frontEnd.open(*runtime, test::offscreenOptions(), &error)) << error;
    runtime->loadNow(0);
    ASSERT_NE(runtime->world().find("Before"), nullptr);

    // Whatever the file's stamp says: the kept file is dropped, not compared.
    const auto stamp = std::filesystem::last_write_time(file);
    writeScene(file, "After");
    // Must follow the write, which would renew the stamp.
    std::filesystem::last_write_time(file, stamp);
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = SDLK_F5;
    SDL_PushEvent(&press);
    ASSERT_TRUE(frontEnd.handleEvents());
    runtime->frame();
    EXPECT_EQ(runtime->world().find("Before"), nullptr);
    EXPECT_NE(runtime->world().find("After"), nullptr);
    // One load from loadNow and one from F5.
    EXPECT_EQ(runtime->scenes().loadCount(), 2u);
    runtime->shutdown();
}

}  // namespace
}  // namespace quorvik
