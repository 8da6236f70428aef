#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class Image;
class loading;

// The first loading screen's progress bar: it fills as the screen's clock runs towards the
// moment the hub opens, so the wait shows how long it is.
class LoadingBar : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<loading> screen;
    Handle<Image> bar;

    void onStarted() override;
    void onFrame() override;

  private:
    float startTimer_ = 0.0f;
};

}  // namespace quorvik
