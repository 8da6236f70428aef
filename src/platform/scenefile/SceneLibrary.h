#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scenefile/ParsedSceneFile.h"
#include "platform/scenefile/SceneFileError.h"

namespace quorvik {

class SceneObject;
class World;
struct SceneAssets;

// Makes the object entries of a repetitive piece of a scene from the parameters a file gives
// it (`- generate: NAME` with `with: {...}`). It returns a list of objects written exactly as
// a file would write them; false with `error` set when the parameters do not fit. It must make
// the same objects from the same parameters: its output is kept with the parsed file.

using SceneGenerator =
    std::function<bool(const SceneNode& parameters, SceneNode& objects, std::string& error)>;

// The scene and template files of one folder: where they are, their parsed text (read once and
// kept until forget(), which the window's reload calls so that it picks up an edit), and the
// generators that files may call. Scenes are built from it by SceneFileBuilder.
class SceneLibrary {
  public:
    // The folder the app reads: $QUORVIK_SCENES when set, otherwise the source tree's scenes/
    // folder compiled into the build.
    static std::filesystem::path defaultFolder();

    explicit SceneLibrary(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    // The path of a scene file named in the build table, and of template `name`.
    std::filesystem::path scenePath(std::string_view file) const;
    std::filesystem::path templatePath(std::string_view name) const;
    bool hasTemplateFile(std::string_view name);
    // Every template file's name, sorted (listed once, and again after forget()).
    const std::set<std::string, std::less<>>& templateNames();

    using Parsed = ParsedSceneFile;
    // The parsed document of `path`, or nullptr with `error` set (a syntax error, or a file
    // beyond SceneFileReader's bounds, names its line and column).
    std::shared_ptr<const Parsed> parse(const std::filesystem::path& path, SceneFileError& error);
    // Forgets every parsed file and the template listing, so that the next build reads them
    // all again.
    void forget();

    void defineGenerator(std::string name, SceneGenerator generator);
    const SceneGenerator* generator(std::string_view name) const;

    // Builds scene file `file` into `world` inside its open build. A file that cannot be built
    // logs "FILE:LINE:COLUMN: ..." and leaves nothing of it in the scene.
    bool buildScene(World& world, std::string_view file, SceneFileError* error = nullptr);
    // A copy of template `name` (at the top level), for the world's template library.
    SceneObject* buildTemplate(World& world, std::string_view name,
                               const std::shared_ptr<const SceneAssets>& sceneAssets,
                               SceneFileError* error = nullptr);

  private:
    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<const Parsed>, std::less<>> parsed_;
    std::set<std::string, std::less<>> templateNames_;
    bool templatesListed_ = false;
    std::map<std::string, SceneGenerator, std::less<>> generators_;
};

}  // namespace quorvik
