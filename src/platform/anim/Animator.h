#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/Behaviour.h"

namespace quorvik {

// Drives its object's animations by named parameters: triggers (a one-time request that
// stays set until the animation takes it) and bools. The front end plays the animation set
// named `controller` and takes the triggers; headless, what was set stays readable. Parameters
// may be set while the animator is switched off; it acts on them when it runs.
class Animator : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    std::string controller;

    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool isTriggerSet(std::string_view name) const;
    // How many times the trigger was set since the animator was made.
    int triggerCount(std::string_view name) const;
    // Takes a set trigger (the animation acts on it); false when it was not set.
    bool consumeTrigger(std::string_view name);

    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    // A bool never set reads false.
    bool getBool(std::string_view name) const;

  private:
    struct Trigger {
        bool set = false;
        int count = 0;
    };

    std::map<std::string, Trigger, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace quorvik
