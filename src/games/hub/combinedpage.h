#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"
#include "shared/services/BuildSettings.h"

namespace quorvik {

class ClassInfo;
class SceneObject;

// The app's home page: launches both games, links to other games and the publisher, shares
// the app, asks for a star rating and asks before the app quits.
class combinedpage : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    Handle<SceneObject> ratepop;
    Handle<SceneObject> exitpop;
    // 1 while the quit panel opened by the back key is up.
    int fg = 0;
    // Elements 1 to 5 are the five stars; element 0 is not used.
    std::vector<Handle<SceneObject>> starts;
    int ratedStar = 0;

    void onFrame() override;

    void Quorvik();
    void Orvanta();
    void Native();
    void Plimsor();
    void Drellik();
    void More();
    void shareText();
    void Back();
    void Yes();
    void No();
    void Rate();
    void RateGame(int ratestar);
    void Rateclose();
    void Submit();

  private:
    void openAddress(const char* address);
    void showStars(int lit);

    std::string subject = "Quorvik";
    // The app's store page.
    std::string body = BuildSettings::kAppStorePage;
};

}  // namespace quorvik
