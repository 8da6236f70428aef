#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quorvik {

class SceneLibrary;

namespace test {

// Where described fields are used, found in the files themselves: the scene and template files
// (through the loader's own parse, generators included), the scenarios, and the C++ sources
// outside the classes' describe() registrations. Each finder answers "Class.field" -> the first
// place that uses it ("scenes/GamePlay.yaml:12", "src/racer/hud/UIControl.cpp:63"), for every
// field it finds, described or not.
class FieldUses {
  public:
    using Places = std::map<std::string, std::string>;
    // Class -> the names of its described fields.
    using Fields = std::map<std::string, std::vector<std::string>>;

    // Each finder reads its part of the source tree at `root`, and names places relative to it.

    // The fields that every *.yaml under scenes/ sets in a component or an override, and in the
    // objects that `library`'s generators make for the files' generator calls.
    static Places inScenes(SceneLibrary& library, const std::filesystem::path& root);
    // Every Class.field and Class@Object.field that the scenarios (tests/scenarios/*.scn) name,
    // outside comments and texts.
    static Places inScenarios(const std::filesystem::path& root);
    // The uses of `fields` in the C++ sources under src/: in a class's own files (named
    // after it) any mention but its declaration; elsewhere a member access (.f, ->f, ::f) in a
    // file that names the class or that the class's own files include. Comments, texts and
    // describe() bodies do not count.
    static Places inSources(const std::filesystem::path& root, const Fields& fields);
};

}  // namespace test
}  // namespace quorvik
