#pragma once

#include <string>
#include <vector>

#include "platform/scenefile/SceneNode.h"

namespace quorvik {

// What the scene generators share: reading the parameters a file gives a generator, and
// writing objects as a file would write them.
class GeneratorKit {
  public:
    // A required parameter; false with `error` naming it when it is missing or of the wrong
    // kind. Numbers may be written as whole numbers for a float.
    static bool param(const SceneNode& parameters, const char* key, int& out, std::string& error);
    static bool param(const SceneNode& parameters, const char* key, float& out, std::string& error);
    static bool param(const SceneNode& parameters, const char* key, std::string& out,
                      std::string& error);
    static bool param(const SceneNode& parameters, const char* key, std::vector<int>& out,
                      std::string& error);
    static bool param(const SceneNode& parameters, const char* key, std::vector<std::string>& out,
                      std::string& error);

    static SceneNode text(std::string t);
    // Numbers as the shortest text that reads back as the same float.
    static SceneNode number(float v);
    static SceneNode xyz(float x, float y, float z);
    static SceneNode textList(const std::vector<std::string>& items);
    // An object entry named `name`.
    static SceneNode named(const std::string& name);
    // A placement of template `name` at a local position.
    static SceneNode placed(const std::string& templateName, float x, float y, float z);
    // Adds a component of `className` to an object entry; returns its field map.
    static SceneNode& component(SceneNode& object, const char* className);
    static SceneNode& child(SceneNode& object, SceneNode item);
};

}  // namespace quorvik
