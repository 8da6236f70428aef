/*
 * Reads the list of scenes from build.yaml and registers them with the scene manager. read() has
 * the library parse the file and hands each item to readEntry(), which checks its keys and its
 * scene file; the first problem ends the reading with an error that carries the file, line and
 * column. install() finishes read() before it defines anything, so a bad table leaves the manager
 * as it was. The builders it registers hold the library and a file name, and build the world only
 * when called.
 */
#include "platform/scenefile/SceneTable.h"

#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/scenefile/SceneNodeSource.h"

namespace quorvik {

namespace {

using Entry = SceneTable::Entry;

SceneFileError at(const std::string& file, const SceneNode& node, std::string message) {
    return {file, node.line, node.column, std::move(message)};
}

// Looks at the path's text alone, part by part: "levels/../a" is refused even though it ends up
// inside the folder, while "a..b" passes because ".." must be a whole part.
bool safeRelative(const std::string& file) {
    const std::filesystem::path p(file);
    if (p.is_absolute() || file.empty()) {
        return false;
    }
    for (const auto& part : p) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

bool readEntry(const SceneNode& item, const std::string& path, const SceneLibrary& library,
               Entry& out, SceneFileError& error) {
    if (!item.isMap()) {
        error = at(path, item, "a scene is written {index, name, file}");
        return false;
    }
    for (std::size_t i = 0; i < item.keys.size(); ++i) {
        const std::string& key = item.keys[i].text;
        const SceneNode& value = item.items[i];
        const Value v = SceneNodeSource::scalarValue(value);
        // A negative or non-integer index fails this test and drops to the last branch, where the
        // known key picks the "wrong kind of value" text rather than "unknown key".
        if (key == "index" && std::holds_alternative<int>(v) && std::get<int>(v) >= 0) {
            out.index = std::get<int>(v);
        } else if ((key == "name" || key == "file") && value.isScalar()) {
            (key == "name" ? out.name : out.file) = value.text;
        } else {
            error = at(path, item.keys[i],
                       key == "index" || key == "name" || key == "file"
                           ? "\"" + key + "\" has the wrong kind of value"
                           : "unknown key \"" + key + "\" (expected index, name, file)");
            return false;
        }
    }
    // Entry starts with index -1 and the loop accepts only 0 and above, so a negative index here
    // means the key was never given.
    if (out.index < 0 || out.name.empty()) {
        error = at(path, item, "a scene needs an index and a name");
        return false;
    }
    if (!out.file.empty()) {
        std::error_code ec;
        // The path is checked before the disk is asked, and with `ec` a failed lookup counts as no
        // such file instead of throwing.
        if (!safeRelative(out.file) ||
            !std::filesystem::is_regular_file(library.scenePath(out.file), ec)) {
            error = at(path, item, "no scene file \"" + out.file + "\" in the scenes folder");
            return false;
        }
    }
    return true;
}

}  // namespace

// Rows are appended to `entries` as they pass, so after a false return it may still hold the rows
// before the bad one.
bool SceneTable::read(SceneLibrary& library, std::vector<Entry>& entries, SceneFileError& error) {
    const std::filesystem::path path = library.folder() / SceneTable::kFileName;
    auto parsed = library.parse(path, error);
    if (parsed == nullptr) {
        return false;
    }
    const SceneNode& list = parsed->root["scenes"];
    if (!list.isList()) {
        error = at(path.string(), parsed->root, "the build table needs a list of scenes");
        return false;
    }
    std::set<int> indices;
    std::set<std::string> names;
    for (const SceneNode& item : list.items) {
        Entry e;
        if (!readEntry(item, path.string(), library, e, error)) {
            return false;
        }
        // Rows {0, "Menu"} and {1, "Menu"} clash on the second insert: index 1 is new but the name
        // is not.
        if (!indices.insert(e.index).second || !names.insert(e.name).second) {
            error = at(path.string(), item,
                       "scene " + std::to_string(e.index) + " \"" + e.name +
                           "\" repeats an index or a name");
            return false;
        }
        entries.push_back(std::move(e));
    }
    return true;
}

bool SceneTable::install(const std::shared_ptr<SceneLibrary>& library, SceneManager& scenes,
                         SceneFileError* error) {
    std::vector<Entry> entries;
    SceneFileError why;
    if (!read(*library, entries, why)) {
        Log::errorf("{}", why.text());
        if (error != nullptr) {
            *error = why;
        }
        return false;
    }
    for (auto& e : entries) {
        SceneBuilder build;
        if (!e.file.empty()) {
            // The lambda copies the file name because `entries` dies when install() returns, and
            // its shared pointer keeps the library alive as long as the builder.
            build = [library, file = e.file](World& world) { library->buildScene(world, file); };
        }
        scenes.define(e.index, e.name, std::move(build));
    }
    scenes.addFileKeeper([library] { library->forget(); });
    return true;
}

}  // namespace quorvik
