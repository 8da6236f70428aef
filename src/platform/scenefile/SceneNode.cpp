/*
 * Looks up and builds SceneNode trees, where a map is two parallel vectors, so keys and items must
 * always grow together.
 */
#include "platform/scenefile/SceneNode.h"

namespace quorvik {

const SceneNode& SceneNode::missing() {
    static const SceneNode none;
    return none;
}

// Anything but a map gives the missing node, so lookups can be chained without checks. Of
// duplicate keys the first wins.
const SceneNode& SceneNode::operator[](std::string_view key) const {
    if (kind == Kind::Map) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].text == key) {
                return items[i];
            }
        }
    }
    return missing();
}

SceneNode SceneNode::scalar(std::string text) {
    SceneNode n;
    n.kind = Kind::Scalar;
    n.text = std::move(text);
    return n;
}

SceneNode SceneNode::list() {
    SceneNode n;
    n.kind = Kind::List;
    return n;
}

SceneNode SceneNode::map() {
    SceneNode n;
    n.kind = Kind::Map;
    return n;
}

SceneNode& SceneNode::add(SceneNode item) {
    kind = Kind::List;
    items.push_back(std::move(item));
    return items.back();
}

SceneNode& SceneNode::at(std::string_view key, SceneNode initial) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].text == key) {
            return items[i];
        }
    }
    return set(std::string(key), std::move(initial));
}

// Appends without looking for `key`; use at() when it may exist already. The returned reference
// lasts only until the map's next insertion.
SceneNode& SceneNode::set(std::string key, SceneNode value) {
    kind = Kind::Map;
    keys.push_back(scalar(std::move(key)));
    items.push_back(std::move(value));
    return items.back();
}

}  // namespace quorvik
