/*
 * Finds scene and template files in one folder, keeps their parsed trees and starts builds from
 * them. buildScene() and buildTemplate() each run a fresh SceneFileBuilder that is given this
 * library, log its error when it fails and copy it out if asked. After a scene is built, each
 * listed template is defined in the world as a closure that calls back into buildTemplate(). The
 * parsed files and the template listing last until forget(); generators stay.
 */
#include "platform/scenefile/SceneLibrary.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/scenefile/SceneFileBuilder.h"
#include "platform/scenefile/SceneFileReader.h"

#ifndef QUORVIK_SCENES_DIR
#define QUORVIK_SCENES_DIR "scenes"
#endif

namespace quorvik {

namespace {

constexpr const char* kTemplateFolder = "templates";
constexpr const char* kExtension = ".yaml";

}  // namespace

std::filesystem::path SceneLibrary::defaultFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("QUORVIK_SCENES"); env != nullptr && *env != '\0') {
        return env;
    }
    return QUORVIK_SCENES_DIR;
}

SceneLibrary::SceneLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path SceneLibrary::scenePath(std::string_view file) const {
    return folder_ / std::filesystem::path(file);
}

// The extension is appended, not substituted, so a name with a dot survives: "door.v2" gives
// "door.v2.yaml", whose stem in templateNames() is "door.v2" again.
std::filesystem::path SceneLibrary::templatePath(std::string_view name) const {
    return folder_ / kTemplateFolder / (std::string(name) + kExtension);
}

bool SceneLibrary::hasTemplateFile(std::string_view name) {
    // Only names listed from the folder count, so "../x" never reaches outside it.
    const auto& names = templateNames();
    return names.find(name) != names.end();
}

const std::set<std::string, std::less<>>& SceneLibrary::templateNames() {
    if (templatesListed_) {
        return templateNames_;
    }
    // Set before the folder is read, so a missing folder counts as listed too: the error code
    // makes the loop run zero times, and the empty set stands until forget().
    templatesListed_ = true;
    templateNames_.clear();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / kTemplateFolder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == kExtension) {
            templateNames_.insert(entry.path().stem().string());
        }
    }
    return templateNames_;
}

// Trees already handed out live on through their shared pointers, but a reference from
// templateNames() sees its set emptied.
void SceneLibrary::forget() {
    parsed_.clear();
    templateNames_.clear();
    templatesListed_ = false;
}

std::shared_ptr<const SceneLibrary::Parsed> SceneLibrary::parse(const std::filesystem::path& path,
                                                                SceneFileError& error) {
    // The key is the path as spelled, so two spellings of one file are parsed and kept separately.
    const std::string key = path.string();
    error = SceneFileError{key, 0, 0, {}};
    // Every death reloads the play scene: a kept file is not even looked at on disk.
    if (auto it = parsed_.find(key); it != parsed_.end()) {
        return it->second;
    }
    auto parsed = std::make_shared<Parsed>();
    if (!SceneFileReader::readFile(path, parsed->root, error)) {
        return nullptr;
    }
    // Only a successful parse is kept; a file that failed is read again at the next call.
    parsed_[key] = parsed;
    return parsed;
}

void SceneLibrary::defineGenerator(std::string name, SceneGenerator generator) {
    generators_[std::move(name)] = std::move(generator);
}

const SceneGenerator* SceneLibrary::generator(std::string_view name) const {
    auto it = generators_.find(name);
    return it != generators_.end() ? &it->second : nullptr;
}

bool SceneLibrary::buildScene(World& world, std::string_view file, SceneFileError* error) {
    SceneFileBuilder builder(world, *this);
    const bool ok = builder.buildScene(scenePath(file));
    if (!ok) {
        Log::errorf("{}", builder.error().text());
        if (error != nullptr) {
            *error = builder.error();
        }
        return false;
    }
    // The templates of the folder, for components to copy while this scene runs: their
    // material names fall back to this scene's.
    auto assets = builder.sceneAssets();
    for (const std::string& name : templateNames()) {
        // `name` is captured by copy because forget() destroys the listed strings, and `assets` is
        // shared to keep the scene's assets alive. `this` is a bare pointer, so the library must
        // outlive every use of these closures.
        world.templates().define(
            name, [this, name, assets](World& w) { return buildTemplate(w, name, assets); });
    }
    return true;
}

SceneObject* SceneLibrary::buildTemplate(World& world, std::string_view name,
                                         const std::shared_ptr<const SceneAssets>& sceneAssets,
                                         SceneFileError* error) {
    SceneFileBuilder builder(world, *this);
    SceneObject* root = builder.buildTemplate(name, sceneAssets);
    if (root == nullptr) {
        Log::errorf("{}", builder.error().text());
        if (error != nullptr) {
            *error = builder.error();
        }
    }
    return root;
}

}  // namespace quorvik
