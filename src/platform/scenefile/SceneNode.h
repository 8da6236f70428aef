#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvik {

// A parsed value of a scene file in a compact form of our own: a scalar's text, a list, or a
// map with its keys in the order written, each with the line and column where it stands (0
// for values a generator made). Files are turned into these once per parse (SceneFileReader), so
// that building a scene again only walks plain vectors.
struct SceneNode {
    enum class Kind { Missing, Null, Scalar, List, Map };

    Kind kind = Kind::Missing;
    std::string text;     // a scalar's text, or a map key's
    bool quoted = false;  // a quoted scalar is always a text
    int line = 0;
    int column = 0;
    std::vector<SceneNode> keys;   // a map's keys
    std::vector<SceneNode> items;  // a list's items, or a map's values (in the order of keys)
    // What a builder found this key to name (a class or field description), kept with the
    // parse so that building the file again does not look the names up again.
    mutable const void* resolved = nullptr;

    bool present() const { return kind != Kind::Missing; }
    bool isNull() const { return kind == Kind::Null || kind == Kind::Missing; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }
    // The value of `key` in a map, or a missing node.
    const SceneNode& operator[](std::string_view key) const;
    // A place to report: this node's, or `fallback`'s when it has none.
    const SceneNode& placeOr(const SceneNode& fallback) const {
        return line > 0 ? *this : fallback;
    }

    // For generators, which write objects as a file would.
    static SceneNode scalar(std::string text);
    static SceneNode list();
    static SceneNode map();
    // Appends to a list; returns the new item.
    SceneNode& add(SceneNode item);
    // Adds `key` to a map; returns its value.
    SceneNode& set(std::string key, SceneNode value);
    // The value of `key`, added as `initial` when the map has none.
    SceneNode& at(std::string_view key, SceneNode initial);

    static const SceneNode& missing();
};

}  // namespace quorvik
