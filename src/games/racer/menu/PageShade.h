#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class SceneObject;

// The shade behind the racer menu's sliding pages (the chests, the exit page): while any of
// them is up it covers the menu under the pages, so the title does not read through and a
// press beside a page reaches neither the bar above it (which would slide a second page in
// under the first) nor a panel button behind it. Its own image draws and takes the presses
// only then.
class PageShade : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    std::vector<Handle<SceneObject>> pages;
    // A page counts as up while its local x lies within this of 0, where pages stand shown
    // (they rest at 480 or -500 when away, and pass this on their way in).
    float upWithin = 470.0f;

    void onStarted() override { show(); }
    void onAfterUpdates() override { show(); }

  private:
    void show();
    bool anyPageUp() const;
};

}  // namespace quorvik
