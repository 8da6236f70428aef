/*
 * Test-builds scenes and templates in a runtime of its own and reports the errors. Scenes go
 * first, because each one that builds leaves its assets as a context for the templates, which are
 * then tried in one context after another until one works. All builds share one world, so each is
 * discarded and flushed before the next starts.
 */
#include "app/SceneChecker.h"

#include <memory>
#include <ostream>

#include "app/AppRuntime.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/scenefile/SceneFileBuilder.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/scenefile/SceneTable.h"
#include "platform/time/FixedClock.h"
#include "scenes/BuildTable.h"

namespace quorvik {

namespace {

// Builds one scene or template (when `templateName` is set) and throws it away before the
// build closes; the error, if any, goes to `error`.
bool tryBuild(World& world, SceneLibrary& library, const std::string& scene,
              const std::string& templateName, const std::shared_ptr<const SceneAssets>& assets,
              SceneFileError& error, std::shared_ptr<const SceneAssets>* sceneAssets = nullptr) {
    SceneFileBuilder builder(world, library);
    bool ok = false;
    {
        // The inner block closes the build before flushDestroyed() runs; discard() stays inside
        // it, so the objects are dropped while the build is still open.
        World::Build open(world);
        ok = templateName.empty() ? builder.buildScene(library.scenePath(scene))
                                  : builder.buildTemplate(templateName, assets) != nullptr;
        builder.discard();
    }
    world.flushDestroyed();
    if (!ok) {
        error = builder.error();
    } else if (sceneAssets != nullptr) {
        *sceneAssets = builder.sceneAssets();
    }
    return ok;
}

}  // namespace

SceneChecker::Result SceneChecker::check(SceneLibrary& library) {
    Result result;
    auto runtime = AppRuntime::create(std::make_unique<FixedClock>(), 1, AppRuntime::Settings{});
    World& world = runtime->world();
    std::vector<SceneTable::Entry> entries;
    SceneFileError error;
    // An unreadable table ends the check with this single error and both counts at 0.
    if (!SceneTable::read(library, entries, error)) {
        result.errors.push_back(error);
        return result;
    }
    std::vector<std::shared_ptr<const SceneAssets>> contexts;
    for (const auto& e : entries) {
        if (e.file.empty()) {
            continue;
        }
        ++result.scenes;
        std::shared_ptr<const SceneAssets> assets;
        if (tryBuild(world, library, e.file, {}, nullptr, error, &assets)) {
            contexts.push_back(assets);
        } else {
            result.errors.push_back(error);
        }
    }
    // When no scene built, a null context still gives each template one try. Without it the inner
    // loop would not run, and *first would be read while empty.
    if (contexts.empty()) {
        contexts.push_back(nullptr);
    }
    for (const std::string& name : library.templateNames()) {
        ++result.templates;
        std::optional<SceneFileError> first;
        bool ok = false;
        for (const auto& assets : contexts) {
            if (tryBuild(world, library, {}, name, assets, error)) {
                ok = true;
                break;
            }
            // Only the error from the first context is kept, so a template that fails in three
            // scenes adds one error, not three.
            if (!first) {
                first = error;
            }
        }
        if (!ok) {
            result.errors.push_back(*first);
        }
    }
    runtime->shutdown();
    return result;
}

int SceneChecker::run(std::ostream& out) {
    // Keeps log lines from mixing with the report on the console.
    Log::setConsoleEnabled(false);
    auto library = BuildTable::library();
    const Result result = check(*library);
    for (const auto& e : result.errors) {
        out << e.text() << "\n";
    }
    out << result.scenes << " scenes and " << result.templates << " templates in "
        << library->folder().string() << ": "
        << (result.errors.empty() ? "all good" : std::to_string(result.errors.size()) + " errors")
        << "\n";
    return result.errors.empty() ? 0 : 2;
}

}  // namespace quorvik
