#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/RenderSettings.h"
#include "platform/scenefile/SceneAssets.h"
#include "platform/scenefile/SceneFileContext.h"
#include "platform/scenefile/SceneFileError.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/scenefile/SceneNode.h"

namespace quorvik {

class Behaviour;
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

    // An object entry's keys, read in one pass (defined with the builder).
    struct ObjectEntry;

    bool buildScene(const std::filesystem::path& path);
    SceneObject* buildTemplate(std::string_view name,
                               const std::shared_ptr<const SceneAssets>& sceneAssets);

    const SceneFileError& error() const { return error_; }
    // Destroys everything this build made; inside the open build, none of it ever wakes.
    void discard();
    // The assets of the scene just built, which its templates fall back to.
    const std::shared_ptr<const SceneAssets>& sceneAssets() const { return sceneAssets_; }

    // For the field values of the files being built.
    SceneObject* objectAt(const SceneFileContext& context, std::string_view path) const;
    bool hasTemplate(std::string_view name) const;
    bool hasTemplateFile(std::string_view name) const;
    // Keeps the first error only; always false.
    bool fail(const SceneFileContext& context, const SceneNode& place, const std::string& message);

  private:
    struct PendingObject {
        SceneObject* object;
        const SceneNode* components;
        SceneFileContext* context;
        const SceneNode* fallback;
        bool active;
    };
    struct PendingComponent {
        Behaviour* component;
        const SceneNode* fields;
        SceneFileContext* context;
        const SceneNode* fallback;
    };
    struct PendingOverride {
        SceneObject* instance;
        const SceneNode* overrides;
        SceneFileContext* placing;
        SceneFileContext* placed;
        const SceneNode* fallback;
    };

    SceneFileContext& newContext(std::string file, bool isTemplate,
                                 std::shared_ptr<const SceneAssets> assets);
    std::shared_ptr<SceneAssets> readAssets(const SceneNode& doc, SceneFileContext& context,
                                            const SceneAssets* fallback);
    std::shared_ptr<const SceneLibrary::Parsed> parse(const std::filesystem::path& path);
    bool readRender(const SceneNode& doc, SceneFileContext& context);

    // Pass 1.
    bool makeObjects(const SceneNode& list, SceneObject* parent, SceneFileContext& context,
                     const SceneNode& fallback, const char* what);
    bool makeObject(const SceneNode& node, SceneObject* parent, SceneFileContext& context,
                    const SceneNode& fallback);
    bool makePlain(const SceneNode& node, const ObjectEntry& entry, SceneObject* parent,
                   SceneFileContext& context, const SceneNode& fallback);
    bool placeTemplate(const SceneNode& node, const ObjectEntry& entry, SceneObject* parent,
                       SceneFileContext& context, const SceneNode& fallback);
    bool generate(const SceneNode& node, const ObjectEntry& entry, SceneObject* parent,
                  SceneFileContext& context, const SceneNode& fallback);
    bool entryKeys(const SceneNode& node, const ObjectEntry& entry,
                   std::initializer_list<std::string_view> allowed, SceneFileContext& context,
                   const SceneNode& fallback);
    SceneObject* makeTemplateRoot(std::string_view name, SceneObject* parent,
                                  SceneFileContext& placing, const SceneNode& at,
                                  const SceneNode& fallback, SceneFileContext*& placed);
    bool setIdentity(const ObjectEntry& entry, SceneObject& object, SceneFileContext& context,
                     const SceneNode& fallback, bool& active);
    bool setTransform(const ObjectEntry& entry, SceneObject& object, SceneFileContext& context,
                      const SceneNode& fallback);
    // Pass 2 and 3.
    bool addComponents(const PendingObject& pending);
    bool setFields(Behaviour& component, const SceneNode& fields, SceneFileContext& context,
                   const SceneNode& fallback);
    // A component's `enabled: false` (beside its fields, as an editor saves it): it is built
    // switched off, so that it wakes without its enabled step until something switches it on.
    bool setEnabled(Behaviour& component, const SceneNode& value, SceneFileContext& context,
                    const SceneNode& at);
    bool applyOverrides(const PendingOverride& pending);
    bool runPasses();

    bool known(const SceneNode& map, std::initializer_list<std::string_view> keys,
               SceneFileContext& context, const SceneNode& fallback);
    std::optional<std::string> textOf(const SceneNode& node, SceneFileContext& context,
                                      const SceneNode& fallback, const std::string& what);

    World& world_;
    SceneLibrary& library_;
    std::deque<SceneFileContext> contexts_;
    // The files taking part, kept while their nodes are in use.
    std::vector<std::shared_ptr<const SceneLibrary::Parsed>> files_;
    std::vector<PendingObject> objects_;
    std::vector<PendingComponent> components_;
    std::vector<PendingOverride> overrides_;
    std::vector<SceneObject*> made_;  // top-level objects of this build
    std::shared_ptr<const SceneAssets> sceneAssets_;
    std::optional<RenderSettings> render_;
    mutable const std::set<std::string, std::less<>>* templateFiles_ = nullptr;
    int depth_ = 0;
    bool failed_ = false;
    SceneFileError error_;
};

}  // namespace quorvik
