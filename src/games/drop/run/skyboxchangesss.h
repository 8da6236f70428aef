#pragma once

#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;

// Changes the scene's skybox every 3 s.
class skyboxchangesss : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    std::vector<std::shared_ptr<Material>> skyboxes;

    void onStarted() override;

  private:
    void ChangeMySkybox();
};

}  // namespace quorvik
