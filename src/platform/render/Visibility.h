#pragma once

#include <memory>
#include <vector>

#include "platform/math/Mat4.h"
#include "platform/runtime/RuntimeService.h"
#include "platform/time/TimeSpent.h"

namespace quorvik {

class SceneObject;

// Tells an object's components when it is no longer seen: once per frame it tests the running
// mesh renderers against every running camera, and an object that had a renderer in some
// camera's view last pass and has none now gets the became-hidden step. An object that was
// never seen gets no report; a renderer that is switched off counts as not seen.
//
// Only objects with a component whose class listens for became-hidden are looked at (from the
// first pass after such a component joins them): for every other object a report would do
// nothing, and the scenes hold hundreds of them.
class Visibility : public RuntimeService {
  public:
    void reportVisibility(Runtime& runtime) override;

    // Whether a renderer of `object`, an object that listens, was in a camera's view in the
    // last pass.
    bool isVisible(const SceneObject& object) const;
    // The time spent in passes since the start.
    const TimeSpent& passTime() const { return passes_; }

  private:
    struct Seen {
        const SceneObject* object = nullptr;  // the sort key; `handle` says whether it lives
        std::weak_ptr<SceneObject> handle;
    };

    void collectTracked(Runtime& runtime);
    // Tests the object's own renderers (those of exactly that class) and notes what each shows.
    static bool anyRendererSeen(const std::vector<Mat4>& views, const SceneObject& object);
    // Builds the new seen set from seenNow_ and reports the objects that left it.
    void mergeAndReport();

    std::vector<Seen> seen_;  // sorted by address
    std::vector<Seen> next_;
    std::vector<std::weak_ptr<SceneObject>> left_;
    std::vector<SceneObject*> tracked_;
    std::vector<SceneObject*> seenNow_;
    TimeSpent passes_;
};

}  // namespace quorvik
