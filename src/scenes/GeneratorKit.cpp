/*
 * Turns the parameter nodes given to a scene generator into C++ values, and builds the nodes a
 * generator writes. Reading goes from the public overloads through one template, which reports a
 * missing key apart from a wrong kind, to the overload that fits the output's type. Writing starts
 * from scalars, lists and maps and nests them, so that an object entry gains its components and
 * children in place. No state is kept between calls.
 */
#include "scenes/GeneratorKit.h"

#include <spdlog/fmt/fmt.h>

#include "platform/core/Value.h"
#include "platform/scenefile/SceneNodeSource.h"

namespace quorvik {

namespace {

// Accepts only a value that is already an int. The comma expression stores it after that test, so
// a failed read leaves `out` as it was.
bool read(const SceneNode& n, int& out) {
    const Value v = SceneNodeSource::scalarValue(n);
    const int* i = std::get_if<int>(&v);
    return i != nullptr && ((out = *i), true);
}

bool read(const SceneNode& n, float& out) {
    Value v;
    return coerceArg(ArgKind::Float, SceneNodeSource::scalarValue(n), v) &&
           ((out = std::get<float>(v)), true);
}

// Takes the scalar's text as it stands, whatever type it could be read as.
bool read(const SceneNode& n, std::string& out) {
    return n.isScalar() && ((out = n.text), true);
}

template <typename T>
bool read(const SceneNode& n, std::vector<T>& out) {
    if (!n.isList()) {
        return false;
    }
    // The list is sized before its elements are checked. A bad element ends the loop with the
    // earlier ones already written, so after a false `out` holds a partial result and must not be
    // used.
    out.resize(n.items.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!read(n.items[i], out[i])) {
            return false;
        }
    }
    return true;
}

template <typename T>
bool readParam(const SceneNode& parameters, const char* key, T& out, std::string& error) {
    const SceneNode& n = parameters[key];
    if (!n.present()) {
        error = fmt::format("the parameter \"{}\" is missing", key);
        return false;
    }
    if (!read(n, out)) {
        error = fmt::format("the parameter \"{}\" has the wrong kind of value", key);
        return false;
    }
    return true;
}

}  // namespace

bool GeneratorKit::param(const SceneNode& p, const char* key, int& out, std::string& error) {
    return readParam(p, key, out, error);
}

bool GeneratorKit::param(const SceneNode& p, const char* key, float& out, std::string& error) {
    return readParam(p, key, out, error);
}

bool GeneratorKit::param(const SceneNode& p, const char* key, std::string& out,
                         std::string& error) {
    return readParam(p, key, out, error);
}

bool GeneratorKit::param(const SceneNode& p, const char* key, std::vector<int>& out,
                         std::string& error) {
    return readParam(p, key, out, error);
}

bool GeneratorKit::param(const SceneNode& p, const char* key, std::vector<std::string>& out,
                         std::string& error) {
    return readParam(p, key, out, error);
}

SceneNode GeneratorKit::text(std::string t) {
    return SceneNode::scalar(std::move(t));
}

SceneNode GeneratorKit::number(float v) {
    return text(fmt::format("{}", v));
}

SceneNode GeneratorKit::xyz(float x, float y, float z) {
    SceneNode n = SceneNode::list();
    for (float v : {x, y, z}) {
        n.add(number(v));
    }
    return n;
}

SceneNode GeneratorKit::textList(const std::vector<std::string>& items) {
    SceneNode n = SceneNode::list();
    for (const std::string& s : items) {
        n.add(text(s));
    }
    return n;
}

SceneNode GeneratorKit::named(const std::string& name) {
    SceneNode n = SceneNode::map();
    n.set("name", text(name));
    return n;
}

SceneNode GeneratorKit::placed(const std::string& templateName, float x, float y, float z) {
    SceneNode t = SceneNode::map();
    t.set("template", text(templateName));
    t.set("position", xyz(x, y, z));
    return t;
}

// Appends a new map with the class name as its one key, and returns the empty map stored under
// that key for the caller to fill.
SceneNode& GeneratorKit::component(SceneNode& object, const char* className) {
    return object.at("components", SceneNode::list())
        .add(SceneNode::map())
        .set(className, SceneNode::map());
}

SceneNode& GeneratorKit::child(SceneNode& object, SceneNode item) {
    return object.at("children", SceneNode::list()).add(std::move(item));
}

}  // namespace quorvik
