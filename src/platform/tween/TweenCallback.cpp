/*
 * Loads a completion callback from a scene field and puts it on tween requests. load() assigns
 * only after every check has passed, so a failed load leaves the old value alone.
 */
#include "platform/tween/TweenCallback.h"

#include "platform/core/ClassInfo.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRequest.h"

namespace quorvik {

void TweenCallback::applyTo(TweenRequest& request) const {
    if (SceneObject* r = receiver.get(); r != nullptr && !operation.empty()) {
        request.setOnComplete(*r, operation);
    }
}

bool FieldTraits<TweenCallback, void>::load(TweenCallback& v, const FieldSource& in) {
    if (in.isNull()) {
        v = {};
        return true;
    }
    if (!in.isMap() || !onlyKeys(in, {"receiver", "operation"})) {
        return in.isMap() ? false : in.fail("expects {receiver, operation}");
    }
    auto receiver = in.member("receiver");
    auto operation = in.member("operation");
    if (receiver == nullptr || operation == nullptr || !operation->text()) {
        return in.fail("a callback needs a receiver and an operation");
    }
    Handle<SceneObject> object;
    if (!FieldTraits<Handle<SceneObject>>::load(object, *receiver)) {
        return false;
    }
    // The receiver is dereferenced below, so an empty handle has to return here.
    if (object.empty()) {
        return receiver->fail("a callback needs a receiver");
    }
    const std::string name = *operation->text();
    // Only the presence of the operation matters here: a wrong name fails the load instead of
    // surfacing when a tween ends.
    if (detail::operationOn(*object, {}, name, *operation) == nullptr) {
        return false;
    }
    v = TweenCallback{std::move(object), name};
    return true;
}

}  // namespace quorvik
