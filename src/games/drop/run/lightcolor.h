/*
 * Declares a timed colour switch for one light: onStarted schedules Colorchange, which draws from
 * colors and writes to the light behind mylight.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/render/Light.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Changes a light's colour every 5 s.
class lightcolor : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<Light> mylight;
    std::vector<Color> colors;

    void onStarted() override;

  private:
    void Colorchange();
};

}  // namespace quorvik
