// The scene-file loader on arbitrary text: the input is written as a scene file (beside one
// small template) and built into a fresh world the way a load does. A file that cannot be built
// must be reported and leave nothing behind; nothing may crash or read out of bounds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/AppRuntime.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/scenefile/SceneFileError.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/time/FixedClock.h"

namespace fs = std::filesystem;
using namespace quorvik;

namespace {

fs::path folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setConsoleEnabled(false);
    AppRuntime::registerClasses();
    folder = fs::temp_directory_path() / ("quorvik-fuzz-scene-" + std::to_string(::getpid()));
    fs::create_directories(folder / "templates");
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    });
    std::ofstream(folder / "templates" / "Box.yaml")
        << "root:\n  name: Box\n  components:\n    - BoxCollider: {size: [1, 1, 1]}\n";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(folder / "s.yaml", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Runtime runtime(std::make_unique<FixedClock>());
    runtime.addService<RenderSettings>();
    // A library of its own each time: a cached parse would hide this input behind the last.
    SceneLibrary library(folder);
    SceneFileError error;
    const std::size_t before = runtime.world().objectCount();
    bool built = false;
    {
        World::Build build(runtime.world());
        built = library.buildScene(runtime.world(), "s.yaml", &error);
    }
    runtime.runFrames(2);
    if (!built && runtime.world().objectCount() != before) {
        std::abort();  // a failed build left part of itself in the scene
    }
    Log::clearMemory();
    return 0;
}
