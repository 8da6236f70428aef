#pragma once

#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Changes the main colour of a renderer's material every 3 s.
class plattexchange : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<MeshRenderer> rend;
    std::vector<Color> mycolors;

    void onStarted() override;

  private:
    void Colorchange();
};

}  // namespace quorvik
