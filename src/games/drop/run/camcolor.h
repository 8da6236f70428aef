#pragma once

#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Changes the main camera's background colour every 10 s.
class camcolor : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    std::vector<Color> colors;

    void onStarted() override;

  private:
    void ColorChange();
};

}  // namespace quorvik
