#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/TemplateLibrary.h"

namespace quorvik {

class ClassInfo;

// A segment holder: when it starts it puts a copy of the set's segment variant into its slot
// (its parent).
class LeafsHandler : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // One template per segment variant.
    std::vector<TemplateRef> Leafs;
    // 1 on the holders of the first ring.
    int mfirstring = 0;
    // The variant to copy, written by the set.
    int setLeave = 0;

    void onStarted() override;
};

}  // namespace quorvik
