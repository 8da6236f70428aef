#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class SceneObject;

// Gap maker of a helix piece group: hides one run of pieces (two with twoGapIn) when it starts.
class HelixContoller : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    std::vector<Handle<SceneObject>> Helix;
    int minGap = 0;
    int maxGap = 0;
    bool twoGapIn = false;
    int startPointGap = 0;
    int EndPointGap = 0;

    void onStarted() override;

  private:
    void makeGap(int firstFrom, int firstTo);
};

}  // namespace quorvik
