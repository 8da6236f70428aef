#pragma once

#include <string_view>
#include <vector>

#include "platform/runtime/RuntimeService.h"

namespace quorvik {

// Ends each game's session when a scene that is not the game's is built, and drops them all
// with the runtime. Which scenes are whose comes from the games (see ClassCatalog::sessions).
class SessionKeeper : public RuntimeService {
  public:
    struct Game {
        // The game's scenes, by their names in the build table.
        std::vector<std::string_view> scenes;
        void (*leave)();
        void (*drop)();
    };

    explicit SessionKeeper(std::vector<Game> games);
    ~SessionKeeper() override;
    SessionKeeper(const SessionKeeper&) = delete;
    SessionKeeper& operator=(const SessionKeeper&) = delete;

    void sceneBuilding(Runtime& runtime, const SceneInfo& scene) override;

  private:
    std::vector<Game> games_;
};

}  // namespace quorvik
