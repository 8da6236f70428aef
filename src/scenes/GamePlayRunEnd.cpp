/*
 * Lays out what the player meets when a run ends, in canvas units with (0, 0) at the centre of a
 * 1080 by 1920 screen. The builders create pieces under the canvas, bind their buttons to
 * GameManager methods by name and leave pointers to the pieces in the manager, which can then
 * move, scale or wake them. Nothing shows at first: pieces wait off screen, at scale 0 or
 * inactive. The panel is built first, so the popups and the continue page lie over it. Some
 * children are found by index, so the order of creation inside a parent matters.
 */
#include "scenes/GamePlayRunEnd.h"

#include <string>

#include "drop/end/ContinueGame.h"
#include "drop/run/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "scenes/SceneKit.h"

namespace quorvik {

namespace {

constexpr Vec2 kScreen{1080.0f, 1920.0f};
// Where the panel's pieces wait: where their exit moves send them, so that every entrance
// and exit runs along the same line.
constexpr Vec2 kBgParked{1600.0f, 0.0f};
// The widest piece parked here is 940 wide, so its right edge waits at -1600 + 470 = -1130, well
// past the screen's left edge at -540.
constexpr Vec2 kLeftParked{-1600.0f, 0.0f};
// Relative to the slot, not to the canvas. The lowest slot that uses it is at y -80, where a 150
// tall button waits with its lower edge at -80 + 1300 - 75 = 1145, above the screen's top at 960.
constexpr Vec2 kButtonsParked{0.0f, 1300.0f};

const Color kText = Color::white();
const Color kSoftText{1.0f, 1.0f, 1.0f, 0.75f};
const Color kGold = Color::bytes(255, 214, 40);
const Color kShade{0.01f, 0.01f, 0.06f, 0.82f};
const Color kCard = Color::bytes(28, 30, 64);
const Color kGreen = Color::bytes(40, 200, 120);
const Color kBlue = Color::bytes(70, 120, 255);
const Color kOrange = Color::bytes(255, 150, 30);
const Color kRingColour = Color::bytes(80, 255, 255);

// Where a piece of the panel lands: the piece itself moves between its parked place and the
// slot's origin, so that the pieces can land apart while every move ends at (0, 0, 0).
SceneObject& slot(World& w, const std::string& name, SceneObject& canvas, const Vec2& position) {
    return SceneKit::panel(w, name, canvas, position, {});
}

// A dim layer over everything below that also keeps presses from reaching it.
void shade(World& w, SceneObject& parent, const Color& colour = kShade) {
    // The last argument makes the layer take presses. It has to be created before the parent's
    // buttons, or it would lie over them and take their presses too.
    SceneKit::picture(w, "Shade", parent, {}, kScreen, "", colour, true);
}

SceneObject& card(World& w, SceneObject& parent, const Vec2& position, const Vec2& size) {
    return SceneKit::picture(w, "Card", parent, position, size, "button", kCard).object();
}

// The name comes from the parent, for example "RatePopUpClose". The caller has to bind the click,
// since each popup closes through its own method.
Button& closeButton(World& w, SceneObject& parent, const Vec2& position) {
    return SceneKit::button(w, parent.name() + "Close", parent, position, {110.0f, 110.0f}, "X",
                            Color::bytes(230, 70, 90));
}

// The backdrop goes straight on the canvas because it lands at the centre; the other five pieces
// start at a parked offset inside a slot of their own. They are created after the backdrop, so its
// shade lies under them and does not block their presses.
void buildPanel(World& w, SceneObject& canvas, GameManager& manager) {
    SceneObject& bg = SceneKit::panel(w, "GameOverBg", canvas, kBgParked, kScreen);
    shade(w, bg);
    card(w, bg, {0.0f, 50.0f}, {940.0f, 1500.0f});
    SceneKit::button(w, "MoreGames", bg, {0.0f, -610.0f}, {520.0f, 110.0f}, "MORE GAMES",
                     Color::bytes(120, 90, 255))
        .bindClick(manager, "TweenOwnAd");
    manager.tweenBg = &bg;

    // Children 1 and 2 are the score and best-score lines that the death writes.
    SceneObject& score =
        SceneKit::panel(w, "GameOverScore", slot(w, "ScoreSlot", canvas, {0.0f, 500.0f}),
                        kLeftParked, {940.0f, 520.0f});
    // The title has to stay first: as child 0 it puts the two written lines at indices 1 and 2.
    SceneKit::label(w, "Title", score, {0.0f, 190.0f}, "GAME OVER", 110.0f, kText);
    SceneKit::label(w, "ScoreLine", score, {0.0f, 20.0f}, "Score  : 0", 100.0f, kText);
    SceneKit::label(w, "BestLine", score, {0.0f, -115.0f}, "Best Score  : 0", 70.0f, kGold);
    SceneKit::picture(w, "Rule", score, {0.0f, -210.0f}, {360.0f, 6.0f}, "", kSoftText);
    manager.tweenScore = &score;

    manager.tweenRetry = &SceneKit::button(w, "Retry", slot(w, "RetrySlot", canvas, {0.0f, 130.0f}),
                                           kButtonsParked, {700.0f, 180.0f}, "RETRY", kGreen)
                              .bindClick(manager, "Retry")
                              .object();
    // Home and Rate are 330 wide around x -185 and 185, so they cover -350 to -20 and 20 to 350,
    // which lines up with the 700 wide Retry button above.
    manager.tweenHome = &SceneKit::button(w, "Home", slot(w, "HomeSlot", canvas, {-185.0f, -80.0f}),
                                          kButtonsParked, {330.0f, 150.0f}, "HOME", kBlue)
                             .bindClick(manager, "Home")
                             .object();
    manager.tweenRate = &SceneKit::button(w, "Rate", slot(w, "RateSlot", canvas, {185.0f, -80.0f}),
                                          kButtonsParked, {330.0f, 150.0f}, "RATE", kGold)
                             .bindClick(manager, "TweenRate")
                             .object();

    // Continue with a life: a heart and the lives left on the button, a hint under it.
    Button& go = SceneKit::button(w, "Continue", slot(w, "ContinueSlot", canvas, {0.0f, -320.0f}),
                                  kLeftParked, {700.0f, 170.0f}, "CONTINUE", kOrange);
    go.bindClick(manager, "ContinueDeTweenGameOver");
    // Child 0 is the button's caption. It moves left to make room for the heart (x 155 to 235) and
    // the number of lives (235 to 325), both inside the button's right edge at 350.
    go.object().child(0)->transform().setLocalPosition({-100.0f, 0.0f, 0.0f});
    SceneKit::picture(w, "Heart", go.object(), {195.0f, 0.0f}, {80.0f, 80.0f}, "heart",
                      Color::bytes(255, 70, 90));
    auto& lives = SceneKit::label(w, "Lives", go.object(), {280.0f, 0.0f}, "0", 64.0f, kText);
    lives.object().get<UiRect>()->size = {90.0f, 90.0f};
    manager.life_text = &lives;
    SceneKit::label(w, "Hint", go.object(), {0.0f, -125.0f}, "spend a life to go on from here",
                    42.0f, kSoftText);
    manager.tweenContinue = &go.object();
}

// A popup: a screen-sized holder at scale 0 over a dim layer, with a card in the middle.
SceneObject& popup(World& w, const std::string& name, SceneObject& canvas) {
    SceneObject& p = SceneKit::panel(w, name, canvas, {}, kScreen);
    // Scale 0 shrinks the children too, shade included, so a popup can stay active without
    // covering the screen until it is scaled up.
    p.transform().setLocalScale(Vec3::zero());
    return p;
}

void buildHouseAd(World& w, SceneObject& canvas, GameManager& manager) {
    SceneObject& ad = popup(w, "OwnAd", canvas);
    // The dim layer is on the popup itself: child 0 is the picture.
    auto& dim = ad.add<Image>();
    dim.setColor(kShade);
    // Child 0 shows the picture.
    SceneObject& picture = SceneKit::panel(w, "Picture", ad, {0.0f, -20.0f}, {880.0f, 1320.0f});
    picture.add<RawImage>("house_ad_0");
    // Created after the picture so that it lies over the picture's upper right corner at (440,
    // 640).
    closeButton(w, ad, {400.0f, 620.0f}).bindClick(manager, "DetweenOwnAd");
    manager.showOwnAd = &ad;
}

void buildRating(World& w, SceneObject& canvas, GameManager& manager) {
    SceneObject& rate = popup(w, "RatePopUp", canvas);
    shade(w, rate);
    card(w, rate, {}, {900.0f, 820.0f});
    SceneKit::label(w, "Title", rate, {0.0f, 280.0f}, "ENJOYING ORVANTA?", 62.0f, kText);
    SceneKit::label(w, "Ask", rate, {0.0f, 180.0f}, "Tap a star to rate the game", 46.0f,
                    kSoftText);
    // Entry 0 of the stars is their row; the five stars are entries 1 to 5.
    SceneObject& row = SceneKit::panel(w, "Stars", rate, {0.0f, 10.0f}, {800.0f, 160.0f});
    // With the row in entry 0, a star's index equals its number, so the i bound to OnClickStars
    // below matches the star's entry without subtracting one.
    manager.Stars = {&row};
    for (int i = 1; i <= 5; ++i) {
        // Centres the stars on the row: i = 1 gives -320, i = 3 gives 0 and i = 5 gives 320. At
        // 140 wide they leave 20 between neighbours, and the outer edges at 390 stay inside the
        // row's 400.
        const float x = 160.0f * static_cast<float>(i - 3);
        SceneObject& star =
            SceneKit::panel(w, "Star" + std::to_string(i), row, {x, 0.0f}, {140.0f, 140.0f});
        star.add<RawImage>("star_empty").setColor(kGold);
        star.add<Button>().bindClick(manager, "OnClickStars", i);
        manager.Stars.push_back(&star);
    }
    SceneKit::button(w, "Confirm", rate, {0.0f, -230.0f}, {520.0f, 150.0f}, "RATE", kGreen)
        .bindClick(manager, "OnClickRate");
    closeButton(w, rate, {400.0f, 360.0f}).bindClick(manager, "DetweenRate");
    manager.ratePopUp = &rate;
    manager.filledStar = "star_filled";
    // Has to name the same picture the stars are created with above, so that an emptied star looks
    // as it did at first.
    manager.emptyStar = "star_empty";
}

void buildFeedback(World& w, SceneObject& canvas, GameManager& manager) {
    SceneObject& feedback = popup(w, "FeedBackPopUp", canvas);
    shade(w, feedback);
    card(w, feedback, {}, {900.0f, 700.0f});
    SceneKit::label(w, "Title", feedback, {0.0f, 220.0f}, "THANK YOU!", 80.0f, kText);
    SceneKit::label(w, "Line1", feedback, {0.0f, 90.0f}, "We read every rating and keep", 46.0f,
                    kSoftText);
    SceneKit::label(w, "Line2", feedback, {0.0f, 25.0f}, "making the game better.", 46.0f,
                    kSoftText);
    SceneKit::button(w, "Done", feedback, {0.0f, -190.0f}, {520.0f, 150.0f}, "CLOSE", kBlue)
        .bindClick(manager, "DetweenFeedBack");
    closeButton(w, feedback, {400.0f, 300.0f}).bindClick(manager, "DetweenFeedBack");
    manager.feedBackPopUp = &feedback;
}

void buildContinuePage(World& w, SceneObject& canvas, GameManager& manager) {
    // Parked to the right and asleep: the death wakes it and slides it in, and its ring drains
    // from then on.
    SceneObject& page =
        SceneKit::panel(w, "ContinuePage", canvas, {ContinueGame::kOffScreen.x, 0.0f}, kScreen);
    shade(w, page, {0.01f, 0.01f, 0.06f, 0.86f});
    SceneKit::label(w, "Title", page, {0.0f, 620.0f}, "CONTINUE?", 120.0f, kText);
    SceneKit::label(w, "Ask", page, {0.0f, 500.0f}, "Watch a video to play again", 50.0f,
                    kSoftText);
    SceneKit::picture(w, "RingTrack", page, {0.0f, 140.0f}, {520.0f, 520.0f}, "ring",
                      Color(1.0f, 1.0f, 1.0f, 0.15f));
    // Same place and size as the faint track and created after it, so the track shows through
    // where the ring has drained.
    Image& ring =
        SceneKit::picture(w, "Ring", page, {0.0f, 140.0f}, {520.0f, 520.0f}, "ring", kRingColour);
    ring.fillMethod = FillMethod::Radial;
    manager.timetext = &SceneKit::label(w, "Countdown", page, {0.0f, 140.0f}, "", 220.0f, kText);
    SceneKit::button(w, "WatchVideo", page, {0.0f, -300.0f}, {700.0f, 180.0f}, "WATCH VIDEO",
                     kGreen)
        .bindClick(manager, "Watchvideo");
    SceneKit::button(w, "NoThanks", page, {0.0f, -520.0f}, {460.0f, 120.0f}, "No thanks",
                     Color(1.0f, 1.0f, 1.0f, 0.18f))
        .bindClick(manager, "Nothanks");
    // The offer sits on the same page it points to, so it sleeps and wakes with that page. Its
    // pointers are filled in before the page is put to sleep.
    auto& offer = page.add<ContinueGame>();
    offer.progress = &ring;
    offer.continuepage = &page;
    page.setActive(false);
    manager.continuePage = &page;
}

}  // namespace

void GamePlayRunEnd::build(World& world, SceneObject& canvas, GameManager& manager) {
    buildPanel(world, canvas, manager);
    buildHouseAd(world, canvas, manager);
    buildRating(world, canvas, manager);
    buildFeedback(world, canvas, manager);
    buildContinuePage(world, canvas, manager);
}

}  // namespace quorvik
