#pragma once

#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class SceneObject;
class TextLabel;
enum class ShowResult;

// The racer menu's overlay: the diamond and life counters, quick play, the daily and hourly
// reward pages, a video for diamonds, the exit page, and the back key to the hub.
class mainmenu : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    static constexpr int kDiamondsPerVideo = 2;

    Handle<TextLabel> diamondtext;
    Handle<SceneObject> dailypage;
    Handle<SceneObject> hourlypage;
    Handle<SceneObject> exitpage;
    Handle<TextLabel> lifestext;

    void onStarted() override;
    void onFrame() override;

    void gamePlay();
    void native();
    void Dailyrewards();
    void HourlyRewards();
    void RewardClose();
    void RewardClose1();
    void Yes();
    void No();
    void Rewardvedio();
    // The video network's result for the diamonds video.
    static void HandleShowResult(ShowResult result);

  private:
    void HandleShowResultNamed(std::string result);
    void showCounters();
};

}  // namespace quorvik
