#pragma once

#include "platform/core/Handle.h"
#include "platform/scene/Behaviour.h"

namespace quorvik {

class ClassInfo;
class Image;
class SceneObject;

// The continue offer's page: slides itself in and out, offers the continue video and drains
// its progress ring while the offer is open.
class ContinueGame : public Behaviour {
  public:
    static void describe(ClassInfo& c);

    // The page of the loaded play scene, set when it starts.
    static Handle<ContinueGame>& instance();

    // Local positions of the page, and the time and ease of every slide.
    static constexpr Vec3 kOnScreen{0.0f, 0.0f, 0.0f};
    static constexpr Vec3 kOffScreen{1244.0f, 0.0f, 0.0f};
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kShadeDarkensSeconds = 0.3f;
    // Slides `page` on or off screen; `onArrived` (when given) is called on `page` at the end.
    static void slide(SceneObject& page, bool onScreen, const char* onArrived = nullptr);

    // The ring that drains while the offer is open: full to empty in 10 s.
    Handle<Image> progress;
    // 1 once the page has been enabled; the ring drains from then on.
    int startProgress = 0;
    // The page that TweenContinue_Page slides in.
    Handle<SceneObject> continuepage;
    // The shade behind the page: it stands still over the whole screen, there at once when the
    // page starts sliding in and fading while the page slides away.
    Handle<Image> shade;

    void onEnabled() override;
    void onStarted() override;
    void onFrame() override;

    void Watchvideo();
    void Nothanks();
    void TweenContinue_Page();
    void DetweenContinue();
    void DeTweenContinue_Page();
    // The page has slid out: a full-screen ad, and the page goes to sleep.
    void SetContinueObjectFalse();

  private:
    void showShade(bool onScreen);

    float shadeAlpha_ = -1.0f;  // the shade's own alpha, taken when it first shows
};

}  // namespace quorvik
