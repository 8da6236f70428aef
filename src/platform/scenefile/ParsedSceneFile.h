#pragma once

#include <map>

#include "platform/scenefile/SceneNode.h"

namespace quorvik {

// A scene or template file as parsed, with what generators made for it (by the generator
// call's entry in `root`), which lives as long as this parse of the file.
struct ParsedSceneFile {
    SceneNode root;
    mutable std::map<const SceneNode*, SceneNode> generated;
};

}  // namespace quorvik
