/*
 * Runs an ad's callbacks after checking that it may still report; an unset callback is skipped.
 */
#include "platform/ads/SecondaryAdReporter.h"

#include "platform/scene/SceneObject.h"

namespace quorvik {

void SecondaryAdReporter::bind(SceneObject& object) {
    boundTo_ = Handle<SceneObject>(&object);
    // Tells an ad never bound, which may report, from one whose object has gone, which may not.
    bound_ = true;
}

void SecondaryAdReporter::report(std::function<void()> SecondaryAdCallbacks::*which) const {
    if (canReport() && callbacks_.*which) {
        const auto callback = callbacks_.*which;
        callback();
    }
}

void SecondaryAdReporter::reportFailure(const std::string& error) const {
    if (canReport() && callbacks_.didFail) {
        const auto callback = callbacks_.didFail;
        callback(error);
    }
}

}  // namespace quorvik
