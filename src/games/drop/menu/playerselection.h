#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class SceneObject;

// A small chooser of three models whose choice goes straight to the stored "Player" key.
class playerselection : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    static Handle<playerselection>& instance();

    std::vector<Handle<SceneObject>> players;  // three models
    int SelectPlayer = 0;

    void onStarted() override;

    void Left();
    void right();
    // Stores model 0, whatever was browsed, and opens the racer's menu.
    void Play();

    static void SetPlayer(int player);
    static int GetPlayer();

  private:
    void showBrowsed();
    // SetPlayer for calls by name, which reach components.
    void storePlayer(int player);
};

}  // namespace quorvik
