#pragma once

#include <yaml-cpp/eventhandler.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scenefile/SceneFileError.h"
#include "platform/scenefile/SceneNode.h"

namespace YAML {
struct Mark;
}

namespace quorvik {

// Reads the first YAML document of a scene, template or build-table file into a SceneNode tree
// within fixed bounds, so that no file, however it is written, can exhaust the loader's stack,
// memory or time. A file larger than kMaxBytes is refused unread. The parse stops with the line
// and column where the document first nests deeper than kMaxDepth, or holds more than kMaxNodes
// values or kMaxText bytes of text; an alias counts every value and byte it repeats (a few lines
// of aliases can stand for billions of values), and an alias inside its own anchor's value, which
// would repeat forever, is refused.
// The bounds are far above what the real files need (the largest is 43 KB, with 4,216 values,
// 20 KB of text, 16 deep), and named in docs/scenes.md.
class SceneFileReader : private YAML::EventHandler {
  public:
    static constexpr std::uintmax_t kMaxBytes = 2 * 1024 * 1024;
    static constexpr std::size_t kMaxNodes = 250'000;
    static constexpr std::size_t kMaxText = 2 * kMaxBytes;
    static constexpr int kMaxDepth = 256;

    // The document of `path` in `root`; false with `error` set (its file always `path`).
    static bool readFile(const std::filesystem::path& path, SceneNode& root, SceneFileError& error);
    // The same for text already read; `error.file` is left to the caller.
    static bool read(const std::string& text, SceneNode& root, SceneFileError& error);

  private:
    // How much of the document a value is: its values, the bytes of its texts, and its depth
    // (1 for a scalar).
    struct Extent {
        std::size_t nodes = 0;
        std::size_t text = 0;
        int height = 0;
    };
    // Where a node stands in its parent: one of a map's keys, or an item (a list's or a map's
    // value).
    struct Slot {
        bool key = false;
        std::size_t index = 0;
    };
    // The way from the root to a node, one step a level; kRoot is the root's, which has none.
    // A node's vector may move as the document grows, so anchors find their values by this.
    struct Step {
        std::size_t parent;
        Slot slot;
    };
    static constexpr std::size_t kRoot = static_cast<std::size_t>(-1);
    // A list or map whose end has not been read yet.
    struct Open {
        SceneNode* node;
        std::size_t step;
        Extent before;  // of the document when it began
        int height;     // of its deepest child so far
        YAML::anchor_t anchor;
    };
    // A value an alias may repeat.
    struct Anchor {
        std::size_t step = kRoot;
        Extent extent;
        bool open = true;
    };

    explicit SceneFileReader(SceneNode& root);

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override;
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override;
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override;
    void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value style) override;
    void OnSequenceEnd() override { close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value style) override;
    void OnMapEnd() override { close(); }

    // The next node of the document, standing for `extent`; stops the parse when that passes a
    // bound.
    SceneNode& place(const YAML::Mark& mark, const Extent& extent, Slot& slot);
    SceneNode& leaf(const YAML::Mark& mark, YAML::anchor_t anchor, SceneNode::Kind kind,
                    std::size_t text);
    void open(const YAML::Mark& mark, YAML::anchor_t anchor, SceneNode::Kind kind);
    void close();
    void grow(int height);
    // The step to a node just placed at `slot` of the innermost open node.
    std::size_t stepTo(const Slot& slot);
    const SceneNode& find(std::size_t step) const;
    [[noreturn]] static void stop(const YAML::Mark& mark, const std::string& message);

    SceneNode& root_;
    std::vector<Open> stack_;
    std::vector<Step> steps_;
    std::unordered_map<YAML::anchor_t, Anchor> anchors_;
    Extent read_;  // the document so far (its height unused)
};

}  // namespace quorvik
