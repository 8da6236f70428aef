#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scenefile/ParsedSceneFile.h"
#include "platform/scenefile/SceneAssets.h"

namespace quorvik {

class SceneObject;

// One file taking part in a build: the scene itself or one template placement. Paths in that
// file start from its top-level objects (a scene) or below its root object (a template, where
// "." is the root itself); its material and clip names resolve in `assets`.
struct SceneFileContext {
    std::string file;
    const ParsedSceneFile* parsed = nullptr;
    bool isTemplate = false;
    std::vector<SceneObject*> roots;
    SceneObject* root = nullptr;
    std::shared_ptr<const SceneAssets> assets;
};

}  // namespace quorvik
