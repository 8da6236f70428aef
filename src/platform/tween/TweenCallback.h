#pragma once

#include <string>

#include "platform/core/FieldSource.h"
#include "platform/core/Handle.h"
#include "platform/core/Value.h"

namespace quorvik {

class SceneObject;
class TweenRequest;

// A completion callback that a component keeps for the tween requests it makes: operation
// `operation`, sent to the components of `receiver` when the tween ends. As a field, a scene
// file names both, and the operation must exist there.
struct TweenCallback {
    Handle<SceneObject> receiver;
    std::string operation;

    bool empty() const { return operation.empty() || receiver.empty(); }
    // Puts it on `request`; an empty callback leaves the request as it is.
    void applyTo(TweenRequest& request) const;
};

template <typename T, typename Enable>
struct FieldTraits;

// Reads as the operation's name; a file writes {receiver: PATH, operation: NAME}.
template <>
struct FieldTraits<TweenCallback, void> {
    static constexpr const char* kName = "callback";
    static Value read(const TweenCallback& v) { return v.operation; }
    static bool write(TweenCallback&, const Value&) { return false; }
    static bool load(TweenCallback& v, const FieldSource& in);
};

}  // namespace quorvik
