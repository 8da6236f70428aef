#pragma once

#include <yaml-cpp/yaml.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/RenderSettings.h"
#include "platform/scenefile/SceneAssets.h"
#include "platform/scenefile/SceneFileContext.h"
#include "platform/scenefile/SceneFileError.h"

namespace quorvik {

class Behaviour;
class SceneLibrary;
class SceneObject;
class World;

// Builds one scene file, or one copy of a template file, into a world whose build is open.
// It works in three passes so that any object may refer to any other: every object (with
// its template placements and generated parts) is made in file order, then every component in
// that order, then every field is set through the class descriptions, then the placements'
// overrides. The first error stops it and everything it made is destroyed before the build
// closes, so that no created step of a half-built scene ever runs.
class SceneFileBuilder {
  public:
    SceneFileBuilder(World& world, SceneLibrary& library);

    bool buildScene(const std::filesystem::path& path);
    SceneObject* buildTemplate(std::string_view name,
                               const std::shared_ptr<const SceneAssets>& sceneAssets);

    const SceneFileError& error() const { return error_; }
    // The assets of the scene just built, which its templates fall back to.
    const std::shared_ptr<const SceneAssets>& sceneAssets() const { return sceneAssets_; }

    // For the field values of the files being built.
    SceneObject* objectAt(const SceneFileContext& context, std::string_view path) const;
    bool hasTemplate(std::string_view name) const;
    // Keeps the first error only; always false.
    bool fail(const SceneFileContext& context, const YAML::Mark& mark, const std::string& message);

  private:
    struct PendingObject {
        SceneObject* object;
        YAML::Node components;
        SceneFileContext* context;
        YAML::Mark fallback;
        bool active;
    };
    struct PendingComponent {
        Behaviour* component;
        YAML::Node fields;
        SceneFileContext* context;
        YAML::Mark fallback;
    };
    struct PendingOverride {
        SceneObject* instance;
        YAML::Node overrides;
        SceneFileContext* placing;
        SceneFileContext* placed;
        YAML::Mark fallback;
    };

    SceneFileContext& newContext(std::string file, bool isTemplate,
                                 std::shared_ptr<const SceneAssets> assets);
    std::shared_ptr<SceneAssets> readAssets(const YAML::Node& doc, SceneFileContext& context,
                                            const SceneAssets* fallback);
    bool readRender(const YAML::Node& doc, SceneFileContext& context);

    // Pass 1.
    bool makeObjects(const YAML::Node& list, SceneObject* parent, SceneFileContext& context,
                     const YAML::Mark& fallback, const char* what);
    bool makeObject(const YAML::Node& node, SceneObject* parent, SceneFileContext& context,
                    const YAML::Mark& fallback);
    bool makePlain(const YAML::Node& node, SceneObject* parent, SceneFileContext& context,
                   const YAML::Mark& fallback);
    bool placeTemplate(const YAML::Node& node, SceneObject* parent, SceneFileContext& context,
                       const YAML::Mark& fallback);
    bool generate(const YAML::Node& node, SceneObject* parent, SceneFileContext& context,
                  const YAML::Mark& fallback);
    SceneObject* makeTemplateRoot(std::string_view name, SceneObject* parent,
                                  SceneFileContext& placing, const YAML::Node& at,
                                  const YAML::Mark& fallback, SceneFileContext*& placed);
    bool setIdentity(const YAML::Node& node, SceneObject& object, SceneFileContext& context,
                     const YAML::Mark& fallback, bool& active);
    bool setTransform(const YAML::Node& node, SceneObject& object, SceneFileContext& context,
                      const YAML::Mark& fallback);
    // Pass 2 and 3.
    bool addComponents(const PendingObject& pending);
    bool setFields(Behaviour& component, const YAML::Node& fields, SceneFileContext& context,
                   const YAML::Mark& fallback);
    bool applyOverrides(const PendingOverride& pending);
    bool runPasses();
    void discard();

    bool known(const YAML::Node& map, std::initializer_list<std::string_view> keys,
               SceneFileContext& context, const YAML::Mark& fallback);
    std::optional<std::string> textOf(const YAML::Node& node, SceneFileContext& context,
                                      const YAML::Mark& fallback, const std::string& what);

    World& world_;
    SceneLibrary& library_;
    std::deque<SceneFileContext> contexts_;
    std::vector<PendingObject> objects_;
    std::vector<PendingComponent> components_;
    std::vector<PendingOverride> overrides_;
    std::vector<SceneObject*> made_;  // top-level objects of this build
    std::shared_ptr<const SceneAssets> sceneAssets_;
    std::optional<RenderSettings> render_;
    int depth_ = 0;
    bool failed_ = false;
    SceneFileError error_;
};

}  // namespace quorvik
