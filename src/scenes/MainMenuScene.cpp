/*
 * Builds the menu scene of the drop game: the tube and the character models in the world, then one
 * canvas with the pages, the popups over them, and the ad objects. The pages are built together at
 * the start, with their elements waiting off screen, flattened or at scale zero. Handles to those
 * elements go into the fields of a single MainMenu component, and buttons call that component's
 * operations by name. The order of the build matters: the banner strip needs the title's handle,
 * the daily page reads back a handle it has just had filled, and the popups come last so that they
 * lie on top.
 */
#include "scenes/MainMenuScene.h"

#include <algorithm>
#include <array>
#include <string>

#include "drop/menu/MainMenu.h"
#include "drop/menu/playerselection.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshCatalog.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "scenes/SceneKit.h"
#include "services/OfflineAds.h"
#include "services/SceneAds.h"

namespace quorvik {

namespace {

// --- the designer's values ----------------------------------------------------------------
constexpr float kTubeSpin = 12.0f;  // degrees per second
constexpr float kTubeRadius = 4.3f;
constexpr float kTubeLength = 300.0f;
constexpr Vec3 kCameraAt{0.0f, 11.0f, 0.0f};
// Where the character page shows its model: in the tube, below the camera, above the name.
constexpr Vec3 kModelAt{0.0f, 1.0f, 1.3f};
constexpr float kModelSize = 3.4f;

// One row of the character table. The colour serves as both the base and the glow colour of the
// model's material.
struct Character {
    const char* name;
    int price;  // bananas; a banana is worth 5, so a few runs buy the next one
    Color colour;
};
// The row number is also the number of the mesh, so the order must agree with MeshCatalog. The
// array's length comes from the catalogue: too many rows fail to compile, but too few leave the
// last ones with a null name, so a new mesh needs a new row here.
const std::array<Character, MeshCatalog::kCharacters> kCharacters = {{
    {"NOVA", 0, Color::bytes(255, 255, 255)},
    {"EMBER", 100, Color::bytes(255, 80, 80)},
    {"FROST", 200, Color::bytes(80, 200, 255)},
    {"SUNNY", 350, Color::bytes(255, 210, 60)},
    {"SPROUT", 500, Color::bytes(140, 255, 120)},
    {"VIOLET", 750, Color::bytes(200, 120, 255)},
}};

// The first colour is the fog and the camera background at the start; the whole list is handed to
// the menu.
const std::array<Color, 5> kFogColours = {Color::bytes(8, 10, 40), Color::bytes(40, 8, 50),
                                          Color::bytes(4, 34, 40), Color::bytes(44, 20, 4),
                                          Color::bytes(10, 10, 10)};

// Off-screen starts: where each element's hide request sends it.
constexpr Vec3 kRight{1400.0f, 0.0f, 0.0f};
// An element's start is added to the places of its pieces, so it must clear half the canvas, 540,
// even for a piece on the near side. The settings glow at -390, 260 wide, has its left edge at
// 1600 - 390 - 130 = 1080, well outside.
constexpr Vec3 kFarRight{1600.0f, 0.0f, 0.0f};
// The same holds on the left: the hourly button at 345, 310 wide, ends at -1400 + 345 + 155 =
// -900, beyond the canvas edge at -540.
constexpr Vec3 kLeft{-1400.0f, 0.0f, 0.0f};
constexpr Vec3 kSoundLeft{-1371.0f, 0.0f, 0.0f};

const Color kInk = Color::white();
const Color kSoftInk{1.0f, 1.0f, 1.0f, 0.75f};
// The fourth number is the alpha. At 0.9 a page's panel lets a little of the tube through, while
// the popup panel below is opaque, so that the page under a popup does not mix with its text.
const Color kPanel{0.05f, 0.06f, 0.16f, 0.9f};
const Color kOpaquePanel{0.07f, 0.08f, 0.2f, 1.0f};
const Color kPlate{0.0f, 0.0f, 0.0f, 0.45f};
const Color kShade{0.0f, 0.0f, 0.03f, 0.7f};
const Color kBananaColour = Color::bytes(255, 214, 40);
const Color kHeartColour = Color::bytes(255, 70, 90);
const Color kGreen = Color::bytes(40, 200, 110);
const Color kOrange = Color::bytes(255, 150, 40);
const Color kPurple = Color::bytes(150, 90, 255);
const Color kCyan = Color::bytes(0, 180, 225);
const Color kSteel = Color::bytes(90, 110, 170);
const Color kGold = Color::bytes(230, 180, 30);
const Color kPink = Color::bytes(235, 75, 145);
const Color kBlue = Color::bytes(60, 130, 255);
const Color kRed = Color::bytes(230, 60, 70);

// --- helpers ----------------------------------------------------------------------------------

// A page element: placed where its show request will find it; its pieces below it stand at
// their on-screen places.
SceneObject& element(World& w, const std::string& name, SceneObject& parent, const Vec3& start,
                     Handle<SceneObject>& field) {
    SceneObject& o = SceneKit::object(w, name, &parent, start);
    // Filling the menu's handle here ties the element to the field the menu moves it by. Code
    // further down reads some of these handles back, so it has to run after the element is made.
    field = &o;
    return o;
}

// Captions shrink to stay inside their button (a glyph is about 0.62 of the size wide).
void fitCaption(SceneObject& button, const Vec2& size, const std::string& text) {
    // Relies on the button's caption being its first child; a button without one is left alone. An
    // empty text returns early, as its length is the divisor below.
    SceneObject* child = button.child(0);
    TextLabel* label = child != nullptr ? child->get<TextLabel>() : nullptr;
    if (label == nullptr || text.empty()) {
        return;
    }
    const float byWidth = size.x * 0.84f / (0.62f * static_cast<float>(text.size()));
    // The result only ever shrinks the caption. "CHARACTERS" on a button 310 wide gives 310 * 0.84
    // / (0.62 * 10) = 42. The length is counted in bytes, so a character of several bytes would
    // count more than once.
    label->fontSize = std::min(label->fontSize, byWidth);
}

// Sets the size outright, after control() has fitted the caption, so that buttons of one row look
// alike. It may go past the fitted size: "CHARACTERS" is fitted to at most 42 and then set to 46,
// about 285 wide on a button of 310.
void setCaptionSize(Button& button, float size) {
    if (SceneObject* child = button.object().child(0)) {
        if (auto* label = child->get<TextLabel>()) {
            label->fontSize = size;
        }
    }
}

// A button of the menu: it clicks the menu's operation (if any) after the button sound.
Button& control(World& w, MainMenu& menu, const std::string& name, SceneObject& parent,
                const Vec2& at, const Vec2& size, const std::string& caption, const Color& colour,
                const std::string& operation, Value argument = {}) {
    Button& b = SceneKit::button(w, name, parent, at, size, caption, colour);
    fitCaption(b.object(), size, caption);
    // Bound before the operation, so that the sound comes first. An empty operation leaves a
    // button that only makes the sound. Operations are given as text, which the compiler does not
    // check, so the spelling and the capitals must be those MainMenu goes by.
    b.bindClick(menu, "buttonSound");
    if (!operation.empty()) {
        b.bindClick(menu, operation, std::move(argument));
    }
    return b;
}

TextLabel& caption(World& w, const std::string& name, SceneObject& parent, const Vec2& at,
                   const std::string& text, float size, const Color& colour = kInk) {
    return SceneKit::label(w, name, parent, at, text, size, colour);
}

// A plate with an icon and a number: the counters and the reward tiles.
TextLabel& counter(World& w, const std::string& name, SceneObject& parent, const Vec2& at,
                   const std::string& icon, const Color& iconColour) {
    SceneObject& plate =
        SceneKit::picture(w, name, parent, at, {330.0f, 110.0f}, "button", kPlate).object();
    SceneKit::picture(w, "Icon", plate, {-110.0f, 0.0f}, {80.0f, 80.0f}, icon, iconColour);
    TextLabel& value = caption(w, "Value", plate, {40.0f, 0.0f}, "0", 64.0f);
    // Keeps the number off the icon. Centred at 40 and 200 wide, the box runs from -60 to 140,
    // while the icon ends at -70 and the plate at 165.
    value.object().get<UiRect>()->size = {200.0f, 90.0f};
    return value;
}

// A house-ad tile: opens the store page of house-ad app `no`.
void houseAdTile(World& w, MainMenu& menu, const std::string& name, SceneObject& parent,
                 const Vec2& at, const Vec2& size, int no) {
    // The same number goes to the click as its argument and into the picture's name, so the
    // picture shown and the page opened stay together. The caption is empty because the picture
    // fills the tile.
    Button& tile = control(w, menu, name, parent, at, size, "", Color::white(), "OfflineAd", no);
    tile.object().get<Image>()->picture = "house_ad_" + std::to_string(no);
}

// --- the world behind the pages ---------------------------------------------------------------

void buildBackdrop(World& w, MainMenu& menu) {
    SceneObject& camera = SceneKit::object(w, "Main Camera", nullptr, kCameraAt);
    // A quarter turn about x makes the camera look straight down the tube, so world z becomes up
    // and down on the screen.
    camera.transform().setEulerAngles({90.0f, 0.0f, 0.0f});
    auto& c = camera.add<Camera>();
    c.isMain = true;
    c.fieldOfView = 70.0f;
    // The same colour as the fog, so that the far part of the tube fades into the background
    // without a visible edge.
    c.backgroundColor = kFogColours[0];
    SceneObject& sun = SceneKit::object(w, "Light");
    sun.transform().setEulerAngles({60.0f, -30.0f, 0.0f});
    sun.add<Light>();

    auto material =
        SceneKit::glow("MenuTube", Color::bytes(30, 40, 100), Color::bytes(0, 214, 255));
    material->setTexture("_MainTex", "stripes");
    material->setTexture("_GlowTex", "glow_gradient");
    material->setTextureScale("_MainTex", {4.0f, 40.0f});
    material->setTextureScale("_GlowTex", {1.0f, 20.0f});
    // The centre lies half a length below the camera: 11 - 150 = -139. With a mesh one unit tall
    // the tube then runs from y = 11 down to -289, and the camera looks in from its upper end. The
    // radius is doubled in the scale below because scale sets the full width, 8.6.
    SceneObject& tube =
        SceneKit::object(w, "circle_Tube", nullptr, {0.0f, kCameraAt.y - kTubeLength * 0.5f, 0.0f});
    tube.transform().setLocalScale({2.0f * kTubeRadius, kTubeLength, 2.0f * kTubeRadius});
    SceneKit::mesh(tube, "tube", material);
    menu.circle_Tube = &tube;
    menu.platformRotateSpeed = kTubeSpin;

    // Sparks over the title, shown while the title stands.
    SceneObject& sparks = SceneKit::object(w, "TitleParticles", nullptr, {0.0f, 6.0f, 1.7f});
    auto& effect = sparks.add<ParticleEffect>();
    effect.particleColor = Color::bytes(120, 230, 255);
    effect.particlesPerSecond = 40.0f;
    effect.particleSpeed = 1.2f;
    effect.particleSize = 0.12f;
    effect.particleLifetime = 1.4f;
    sparks.setActive(false);
    menu.titleParticles = &sparks;

    menu.endColor = {kFogColours.begin(), kFogColours.end()};
    // The settings are a service of the runtime, not part of this world. Where the service is
    // absent the scene is still built, only without its fog.
    if (auto* settings = w.runtime().service<RenderSettings>()) {
        settings->fogEnabled = true;
        settings->fogColor = kFogColours[0];
        settings->fogDensity = 0.03f;
    }
}

void buildCharacters(World& w, MainMenu& menu) {
    SceneObject& stand = SceneKit::object(w, "CharacterStand", nullptr, kModelAt);
    // The models share one place on the stand and start inactive, so only the one the menu turns
    // on is seen. Models, prices and names are appended in the same pass: an index must mean the
    // same character in the three lists, so never add to one of them alone.
    for (int i = 0; i < MeshCatalog::kCharacters; ++i) {
        const Character& ch = kCharacters[static_cast<std::size_t>(i)];
        SceneObject& model = SceneKit::object(w, "Character" + std::to_string(i), &stand);
        model.transform().setLocalEulerAngles({-60.0f, 180.0f, 0.0f});
        model.transform().setLocalScale(Vec3::one() * kModelSize);
        SceneKit::mesh(model, MeshCatalog::character(i),
                       SceneKit::glow("Character", ch.colour, ch.colour));
        model.setActive(false);
        menu.players.push_back(&model);
        menu.playerPrices.push_back(ch.price);
        menu.playerNames.emplace_back(ch.name);
    }
}

// A chooser of three models for the racer's menu; no control of this menu calls it.
void buildRacerChooser(World& w) {
    SceneObject& chooser = SceneKit::object(w, "playerselection", nullptr, {0.0f, -50.0f, 0.0f});
    auto& choice = chooser.add<playerselection>();
    for (int i = 0; i < 3; ++i) {
        SceneObject& model = SceneKit::object(w, "Model" + std::to_string(i), &chooser);
        SceneKit::mesh(model, MeshCatalog::character(i), SceneKit::plain("Model", Color::white()));
        // Exactly one model is active from the start, the first.
        model.setActive(i == 0);
        choice.players.push_back(&model);
    }
}

// --- the main page --------------------------------------------------------------------------

void buildCounters(World& w, MainMenu& menu, SceneObject& canvas) {
    // The two counters leave to opposite sides. Their plates, 330 wide and centred at -330 and
    // 330, leave the middle from -165 to 165 free for the drop-down's button.
    SceneObject& bananas = element(w, "Bananas", canvas, kLeft, menu.tweenDimonds);
    menu.banana_T = &counter(w, "BananaPlate", bananas, {-330.0f, 760.0f}, "banana", kBananaColour);
    SceneObject& lives = element(w, "Lives", canvas, kRight, menu.tweenLife);
    menu.life_T = &counter(w, "LifePlate", lives, {330.0f, 760.0f}, "heart", kHeartColour);

    // The drop-down rides with the lives plate: it hangs above the screen until opened.
    SceneObject& panel = element(w, "DropDown", lives, {}, menu.tweenDropDown);
    // Centred at 1065 and 210 tall, the sheet runs from 960 to 1170, so its lower edge lies just
    // on the canvas top at 960. A taller sheet needs a higher centre, or it shows while closed.
    // The panel, not the sheet, is what the menu holds and moves.
    SceneObject& sheet =
        SceneKit::picture(w, "Sheet", panel, {0.0f, 1065.0f}, {560.0f, 210.0f}, "button", kPanel)
            .object();
    control(w, menu, "Rate", sheet, {-135.0f, -20.0f}, {240.0f, 110.0f}, "RATE", kGold, "Rate");
    control(w, menu, "Classic", sheet, {135.0f, -20.0f}, {240.0f, 110.0f}, "CLASSIC", kSteel,
            "OnClickPlay1");
    Button& toggle = control(w, menu, "dropDownBtn", lives, {0.0f, 760.0f}, {120.0f, 100.0f}, "",
                             kPlate, "OnClickDropDown");
    menu.dropDownBtn = &toggle.object();
    // The arrow is a label of its own instead of the button's caption, so that the menu can hold a
    // handle to it apart from the button.
    TextLabel& arrow = caption(w, "animArrow", toggle.object(), {0.0f, 0.0f}, "\u25BC", 48.0f);
    arrow.object().get<UiRect>()->size = {100.0f, 90.0f};
    menu.animArrow = &arrow.object();
}

void buildTitle(World& w, MainMenu& menu, SceneObject& canvas) {
    SceneObject& title = SceneKit::panel(w, "Title", canvas, {0.0f, 470.0f}, {1000.0f, 320.0f});
    // The title is not parked off screen: it starts flattened, with height 0 and full width, so it
    // opens by its y scale alone. Whatever is placed under it is flattened with it.
    title.transform().setLocalScale({1.0f, 0.0f, 1.0f});
    caption(w, "Name", title, {0.0f, 30.0f}, "ORVANTA", 170.0f, Color::bytes(120, 235, 255));
    caption(w, "Tagline", title, {0.0f, -110.0f}, "SWING THE BALL THROUGH THE GAPS", 42.0f,
            kSoftInk);
    menu.tweenTitle = &title;
}

void buildPlayButton(World& w, MainMenu& menu, SceneObject& canvas) {
    // The holder carries the idle animation that starts once the button has grown.
    SceneObject& holder = SceneKit::object(w, "PlayButton", &canvas, {0.0f, 30.0f, 0.0f});
    auto& idle = holder.add<Animator>();
    idle.controller = "PlayIdle";
    idle.setEnabled(false);
    Button& play =
        control(w, menu, "Play", holder, {}, {400.0f, 400.0f}, "PLAY", kGreen, "OnClickPlay");
    play.object().get<Image>()->picture = "disc";
    // Only the button starts at zero scale; its holder stays at full size. Growth works on the
    // button and the idle animation on the holder, so neither overwrites the other's transform.
    play.object().transform().setLocalScale(Vec3::zero());
    menu.tweenPlayBtn = &play.object();
}

void buildMainButtons(World& w, MainMenu& menu, SceneObject& canvas) {
    // A row names its menu field through a pointer to member, which lets one loop make the buttons
    // and fill the right handle for each. A new button of this row needs only a new entry and a
    // field in MainMenu.
    struct Entry {
        const char* name;
        Handle<SceneObject> MainMenu::*field;
        Vec3 start;
        Vec2 at;
        const char* caption;
        Color colour;
        const char* operation;
    };
    const Vec2 big{310.0f, 190.0f};
    const std::array<Entry, 3> row = {{
        {"Characters",
         &MainMenu::tweenPlayerSelection,
         kLeft,
         {-345.0f, -330.0f},
         "CHARACTERS",
         kPurple,
         "OnClickPlayerSelection"},
        {"Daily",
         &MainMenu::tweenDailyRewardBtn,
         kLeft,
         {0.0f, -330.0f},
         "DAILY",
         kOrange,
         "OnClickDailyReward"},
        {"Hourly",
         &MainMenu::tweenHourlyRewardBtn,
         kLeft,
         {345.0f, -330.0f},
         "HOURLY",
         kCyan,
         "OnclickHourlyReward"},
    }};
    for (const Entry& e : row) {
        SceneObject& o = element(w, e.name, canvas, e.start, menu.*e.field);
        setCaptionSize(control(w, menu, std::string(e.name) + "Button", o, e.at, big, e.caption,
                               e.colour, e.operation),
                       46.0f);
    }
    // The settings button's picture is its second piece, over a soft glow.
    SceneObject& settings = element(w, "Settings", canvas, kFarRight, menu.tweenSetting);
    // Centred on the button but larger, 260 by 200 against 230 by 160, so a rim of 15 at the sides
    // and 20 above and below shows. It is made first so that it lies behind the button.
    SceneKit::picture(w, "Glow", settings, {-390.0f, -560.0f}, {260.0f, 200.0f}, "soft_dot",
                      Color(0.6f, 0.7f, 1.0f, 0.35f));
    // The four buttons of the lower row stand 260 apart, from -390 to 390, so a width of 230
    // leaves gaps of 30.
    const Vec2 small{230.0f, 160.0f};
    constexpr float kSmallCaption = 36.0f;
    setCaptionSize(control(w, menu, "SettingsButton", settings, {-390.0f, -560.0f}, small,
                           "SETTINGS", kSteel, "OnClickOptions"),
                   kSmallCaption);
    // The awards and ranks buttons have no page yet: they only click.
    SceneObject& awards = element(w, "Awards", canvas, kFarRight, menu.tweenAchivement);
    setCaptionSize(
        control(w, menu, "AwardsButton", awards, {-130.0f, -560.0f}, small, "AWARDS", kGold, ""),
        kSmallCaption);
    SceneObject& ranks = element(w, "Ranks", canvas, kFarRight, menu.tweenLeaderBoardBtn);
    setCaptionSize(
        control(w, menu, "RanksButton", ranks, {130.0f, -560.0f}, small, "RANKS", kPink, ""),
        kSmallCaption);
    SceneObject& share = element(w, "Share", canvas, kFarRight, menu.tweenShare);
    setCaptionSize(
        control(w, menu, "ShareButton", share, {390.0f, -560.0f}, small, "SHARE", kBlue, "Share"),
        kSmallCaption);
}

void buildBannerStrip(World& w, MainMenu& menu) {
    // Rides with the title, which flattens it away with the main page: a strip that slid
    // sideways would show its far banners on the other pages.
    SceneObject& title = *menu.tweenTitle.get();
    // Takes the title's own height back out, so that the strip stands at -790 on the canvas once
    // the title is at full scale: with the title at 470 the local y is -1260.
    const float y = -790.0f - title.transform().localPosition().y;
    SceneObject& frame = SceneKit::object(w, "BannerStrip", &title, {0.0f, y, 0.0f});
    // Two levels: the strip with the banners is what the menu gets to slide, while the frame stays
    // put and carries the arrows.
    SceneObject& strip = SceneKit::object(w, "bannerAds", &frame);
    const std::array<const char*, 5> names = {"PLIMSOR", "DRELLIK", "QUORVIK RACER", "NEW GAMES",
                                              "MORE FUN"};
    const std::array<Color, 5> colours = {kPink, kCyan, kOrange, kPurple, kGreen};
    // Banners stand 520 apart, at -1040, -520, 0, 520 and 1040. With the strip at rest the middle
    // one is centred, and its neighbours start at 310 and run on past the canvas edge at 540. The
    // index k, from 0 to 4, picks name and colour, so both arrays must keep five entries.
    for (int i = -2; i <= 2; ++i) {
        const auto k = static_cast<std::size_t>(i + 2);
        Button& banner = control(w, menu, "Banner" + std::to_string(i + 2), strip,
                                 {520.0f * static_cast<float>(i), 0.0f}, {420.0f, 150.0f}, names[k],
                                 colours[k], "OnClickBannerAds");
        setCaptionSize(banner, 44.0f);
    }
    menu.bannerAds = &strip;
    // Zero goes with the strip unshifted, which puts the middle banner in view.
    menu.bannerNum = 0;
    const Color arrows{0.05f, 0.06f, 0.16f, 0.85f};
    // The left arrow calls the operation named for the right, and the right arrow the one named
    // for the left: to bring in a banner from the left, the strip itself has to move to the right.
    control(w, menu, "BannerPrevious", frame, {-460.0f, 0.0f}, {110.0f, 110.0f}, "<", arrows,
            "OnClickRightBanner")
        .object()
        .get<Image>()
        ->picture = "disc";
    control(w, menu, "BannerNext", frame, {460.0f, 0.0f}, {110.0f, 110.0f}, ">", arrows,
            "OnClickLeftBanner")
        .object()
        .get<Image>()
        ->picture = "disc";
}

// --- the other pages ------------------------------------------------------------------------

void buildCharacterPage(World& w, MainMenu& menu, SceneObject& canvas) {
    SceneObject& bg = element(w, "CharactersBg", canvas, kFarRight, menu.tween_PS_BG);
    caption(w, "Heading", bg, {0.0f, 600.0f}, "CHOOSE YOUR BALL", 86.0f);
    // Spans y from -600 to 20, behind the name, the price and the buy and select buttons. The
    // model is not part of the page: it stands in the world, so the area above this plate must
    // stay open for it.
    SceneKit::picture(w, "Stage", bg, {0.0f, -290.0f}, {940.0f, 620.0f}, "button", kPlate);

    SceneObject& rightArrow = element(w, "RightArrow", canvas, kFarRight, menu.tweenRightArrow);
    control(w, menu, "Next", rightArrow, {390.0f, 180.0f}, {170.0f, 170.0f}, ">", kPurple, "right")
        .object()
        .get<Image>()
        ->picture = "disc";
    SceneObject& leftArrow = element(w, "LeftArrow", canvas, kFarRight, menu.tweenLeftArrow);
    control(w, menu, "Previous", leftArrow, {-390.0f, 180.0f}, {170.0f, 170.0f}, "<", kPurple,
            "Left")
        .object()
        .get<Image>()
        ->picture = "disc";

    SceneObject& name = element(w, "PlayerName", canvas, kLeft, menu.tweenPlayerName);
    // The text matches row 0 of the character table.
    menu.playerNameText = &caption(w, "playerNameText", name, {0.0f, -90.0f}, "NOVA", 96.0f);

    SceneObject& lock = element(w, "LockPrice", canvas, kLeft, menu.tweendisplayLock_Price);
    // The plate runs from -260 to 260 and its pieces are fitted side by side: the word from -240
    // to 0, the banana from 25 to 95, the price up to 250. The boxes set below keep a longer text
    // from claiming its neighbour's place.
    SceneObject& plate =
        SceneKit::picture(w, "Plate", lock, {0.0f, -230.0f}, {520.0f, 110.0f}, "button", kPlate)
            .object();
    caption(w, "Locked", plate, {-120.0f, 0.0f}, "LOCKED", 50.0f, kSoftInk)
        .object()
        .get<UiRect>()
        ->size = {240.0f, 80.0f};
    SceneKit::picture(w, "Banana", plate, {60.0f, 0.0f}, {70.0f, 70.0f}, "banana", kBananaColour);
    TextLabel& price =
        caption(w, "playerPrice_T", plate, {170.0f, 0.0f}, "0", 60.0f, kBananaColour);
    price.object().get<UiRect>()->size = {160.0f, 84.0f};
    menu.playerPrice_T = &price;

    // The buy and select buttons share one place; one shows at a time.
    SceneObject& buttons = element(w, "SelectButtons", canvas, kLeft, menu.tweenSelectBtn);
    // Select runs the same operation as the back button below, so both leave the page by one path.
    menu.selectBtn = &control(w, menu, "selectBtn", buttons, {0.0f, -420.0f}, {460.0f, 150.0f},
                              "SELECT", kGreen, "OnclickBackFromPlayerSelection")
                          .object();
    menu.lockBtn = &control(w, menu, "lockBtn", buttons, {0.0f, -420.0f}, {460.0f, 150.0f}, "BUY",
                            kOrange, "PurchasePalyer")
                        .object();
    // Select stays active and buy is hidden at first, in line with character 0, whose price is 0.
    // The two lie exactly on each other, so whoever shows one must hide the other.
    menu.lockBtn->setActive(false);

    SceneObject& back = element(w, "CharactersBack", canvas, kLeft, menu.tweenBackBtn);
    control(w, menu, "CharactersBackButton", back, {0.0f, -700.0f}, {320.0f, 120.0f}, "BACK",
            kSteel, "OnclickBackFromPlayerSelection");
}

// The daily and hourly pages share their look: background, two reward tiles, a status plate,
// claim and unlock buttons (the rewards of the drop game have no payout yet, so these stay
// disabled) and a back button.
struct RewardPage {
    // These point at members of MainMenu, so the same builder can fill the daily or the hourly set
    // of handles.
    Handle<SceneObject> MainMenu::*bg;
    Handle<SceneObject> MainMenu::*life;
    Handle<SceneObject> MainMenu::*bananas;
    Handle<SceneObject> MainMenu::*stats;
    Handle<SceneObject> MainMenu::*claim;
    Handle<SceneObject> MainMenu::*unlock;
    Handle<SceneObject> MainMenu::*back;
    // Put before the element names, which keeps the two pages' elements apart under the one
    // canvas.
    const char* prefix;
    const char* heading;
    const char* backOperation;
};

void buildRewardPage(World& w, MainMenu& menu, SceneObject& canvas, const RewardPage& page) {
    const std::string p = page.prefix;
    // The background comes first so that the tiles and buttons made after it lie on top of it.
    SceneObject& bg = element(w, p + "Bg", canvas, kLeft, menu.*page.bg);
    SceneKit::picture(w, "Panel", bg, {0.0f, -20.0f}, {960.0f, 1500.0f}, "button", kPanel);
    caption(w, "Heading", bg, {0.0f, 600.0f}, page.heading, 86.0f);

    SceneObject& life = element(w, p + "LifeTile", canvas, kRight, menu.*page.life);
    // Borrows the counter only for its look. The word replaces the "0", and no handle to the label
    // is kept in the menu.
    counter(w, "Tile", life, {-200.0f, 380.0f}, "heart", kHeartColour).text = "LIFE";
    SceneObject& bananas = element(w, p + "BananaTile", canvas, kLeft, menu.*page.bananas);
    counter(w, "Tile", bananas, {200.0f, 380.0f}, "banana", kBananaColour).text = "BANANAS";

    SceneObject& stats = element(w, p + "Stats", canvas, kRight, menu.*page.stats);
    SceneObject& plate =
        SceneKit::picture(w, "Plate", stats, {0.0f, 200.0f}, {820.0f, 120.0f}, "button", kPlate)
            .object();
    caption(w, "Status", plate, {}, "YOUR NEXT REWARD IS ON ITS WAY", 40.0f, kSoftInk);

    SceneObject& claim = element(w, p + "Claim", canvas, kRight, menu.*page.claim);
    // Made with SceneKit directly and not with control(), so no sound and no operation is bound to
    // it.
    SceneKit::button(w, "ClaimButton", claim, {-200.0f, 20.0f}, {340.0f, 130.0f}, "CLAIM", kGreen)
        .interactable = false;
    SceneObject& unlock = element(w, p + "Unlock", canvas, kRight, menu.*page.unlock);
    SceneKit::button(w, "UnlockButton", unlock, {200.0f, 20.0f}, {340.0f, 130.0f}, "UNLOCK",
                     kOrange)
        .interactable = false;

    SceneObject& back = element(w, p + "Back", canvas, kRight, menu.*page.back);
    control(w, menu, p + "BackButton", back, {0.0f, -620.0f}, {360.0f, 130.0f}, "BACK", kSteel,
            page.backOperation);
}

void buildDailyPage(World& w, MainMenu& menu, SceneObject& canvas) {
    // The entries must follow the order of the struct's fields. The first seven have the same
    // type, so a swapped pair would compile and make the menu move the wrong element.
    buildRewardPage(
        w, menu, canvas,
        {&MainMenu::tweenDailyRewardBG, &MainMenu::tweenLifeD_Reward,
         &MainMenu::tweenBananasD_Reward, &MainMenu::tweenDRStats, &MainMenu::tweenDRClaimBtn,
         &MainMenu::tweenDRUnlockBtn, &MainMenu::tweenDR_BackBtn, "Daily", "DAILY REWARD",
         "OnclickBackFromDailyreward"});
    // Hangs on the stats element, whose handle the call above has just filled, so it must come
    // after it. It slides in and out with the status plate.
    caption(w, "MoreGames", *menu.tweenDRStats.get(), {0.0f, -130.0f}, "MORE GAMES", 44.0f,
            kSoftInk);
    const std::array<Handle<SceneObject> MainMenu::*, 3> tiles = {
        &MainMenu::tweenDR_ADOne, &MainMenu::tweenDR_ADTwo, &MainMenu::tweenDR_ADThree};
    for (int i = 0; i < 3; ++i) {
        SceneObject& tile = element(w, "DailyAd" + std::to_string(i), canvas, kRight,
                                    menu.*tiles[static_cast<std::size_t>(i)]);
        // The tiles stand at -290, 0 and 290; at 230 wide they leave gaps of 60. The loop index is
        // also the number of the house-ad app.
        houseAdTile(w, menu, tile.name() + "Tile", tile,
                    {-290.0f + 290.0f * static_cast<float>(i), -320.0f}, {230.0f, 360.0f}, i);
    }
}

void buildHourlyPage(World& w, MainMenu& menu, SceneObject& canvas) {
    buildRewardPage(
        w, menu, canvas,
        {&MainMenu::tweenHourlyRewardBG, &MainMenu::tweenLifeH_Reward,
         &MainMenu::tweenBananasH_Reward, &MainMenu::tweenHRStats, &MainMenu::tweenHRClaimBtn,
         &MainMenu::tweenHRUnlockBtn, &MainMenu::tweenHR_BackBtn, "Hourly", "HOURLY REWARD",
         "OnclickBackFromHourlyreward"});
    SceneObject& banana = element(w, "WatchBanana", canvas, kRight, menu.tweenHR_watchVideoBanana);
    // The caption is left empty because two labels of different size and colour take its place.
    // They are children of the button and move with it. The amounts on them are only text: what a
    // video gives is up to the operation named here, so a change must be made in both.
    Button& forBananas = control(w, menu, "WatchForBananas", banana, {-220.0f, -300.0f},
                                 {400.0f, 260.0f}, "", kOrange, "WatchVideo_Banana");
    caption(w, "Line1", forBananas.object(), {0.0f, 50.0f}, "WATCH A VIDEO", 44.0f);
    caption(w, "Line2", forBananas.object(), {0.0f, -50.0f}, "+5 BANANAS", 56.0f, kBananaColour);
    SceneObject& life = element(w, "WatchLife", canvas, kRight, menu.tweenHR_watchVideoLife);
    Button& forLife = control(w, menu, "WatchForLife", life, {220.0f, -300.0f}, {400.0f, 260.0f},
                              "", kRed, "WatchVideo_life");
    caption(w, "Line1", forLife.object(), {0.0f, 50.0f}, "WATCH A VIDEO", 44.0f);
    caption(w, "Line2", forLife.object(), {0.0f, -50.0f}, "+1 LIFE", 56.0f);
}

void buildOptionsPage(World& w, MainMenu& menu, SceneObject& canvas) {
    SceneObject& bg = element(w, "OptionsBg", canvas, kRight, menu.tweenOPBackground);
    SceneKit::picture(w, "Panel", bg, {0.0f, -20.0f}, {960.0f, 1500.0f}, "button", kPanel);
    caption(w, "Heading", bg, {0.0f, 600.0f}, "SETTINGS", 96.0f);
    caption(w, "MoreGames", bg, {0.0f, -90.0f}, "MORE GAMES", 44.0f, kSoftInk);
    // The order counts: element 0 is the off picture and element 1 the on picture. The switches
    // below start with the on picture.
    menu.YesnoBtnTextures = {"switch_off", "switch_on"};

    // Builds one settings row and returns its switch, not the row: the row's handle goes to
    // `field`, for moving it, while the caller stores the switch, for changing its picture.
    auto row = [&](const std::string& name, const Vec3& start, Handle<SceneObject>& field, float y,
                   const std::string& text, const std::string& operation) {
        SceneObject& o = element(w, name, canvas, start, field);
        SceneObject& plate =
            SceneKit::picture(w, "Plate", o, {0.0f, y}, {820.0f, 150.0f}, "button", kPlate)
                .object();
        TextLabel& label = caption(w, "Label", plate, {-150.0f, 0.0f}, text, 64.0f);
        // Left alignment makes both words start at the same x. The box runs from -360 to 60 on the
        // plate, clear of the switch, which takes 150 to 350.
        label.alignment = TextAlignment::Left;
        label.object().get<UiRect>()->size = {420.0f, 90.0f};
        SceneObject& toggle =
            SceneKit::panel(w, name + "Switch", plate, {250.0f, 0.0f}, {200.0f, 100.0f});
        // Put together by hand because the switch shows a RawImage, where the other buttons carry
        // an Image. The sound is bound first, as in control().
        toggle.add<RawImage>("switch_on");
        Button& b = toggle.add<Button>();
        b.bindClick(menu, "buttonSound");
        b.bindClick(menu, operation);
        return &toggle;
    };
    menu.YesnoBtnObj_Music =
        row("Music", kRight, menu.tweenOPMusic, 360.0f, "MUSIC", "OnClickMusicOnOff");
    menu.YesnoBtnObj_Sound =
        row("Sound", kSoundLeft, menu.tweenOPSound, 170.0f, "SOUND", "OnClicSoundOnOff");

    const std::array<Handle<SceneObject> MainMenu::*, 3> tiles = {
        &MainMenu::tweenAd1Sound, &MainMenu::tweenAd2Sound, &MainMenu::tweenAd3Sound};
    for (int i = 0; i < 3; ++i) {
        SceneObject& tile = element(w, "OptionsAd" + std::to_string(i), canvas, kRight,
                                    menu.*tiles[static_cast<std::size_t>(i)]);
        // The numbers 0 to 2 are those of the daily page's tiles, so both pages offer the same
        // apps.
        houseAdTile(w, menu, tile.name() + "Tile", tile,
                    {-290.0f + 290.0f * static_cast<float>(i), -340.0f}, {230.0f, 380.0f}, i);
    }
    SceneObject& back = element(w, "OptionsBack", canvas, kRight, menu.tweenOPBackBtn);
    control(w, menu, "OptionsBackButton", back, {0.0f, -640.0f}, {360.0f, 130.0f}, "BACK", kSteel,
            "OnClickBackFromOptions");
}

// --- popups, on top of everything -------------------------------------------------------------

SceneObject& popup(World& w, const std::string& name, SceneObject& canvas, const std::string& title,
                   const std::string& text) {
    // As large as the canvas, so it darkens the whole page behind the popup.
    SceneObject& shade =
        SceneKit::picture(w, name, canvas, {}, {1080.0f, 1920.0f}, "", kShade, true).object();
    // The panel is a child of the shade, so this one scale hides and shows the whole popup.
    shade.transform().setLocalScale(Vec3::zero());
    SceneObject& panel =
        SceneKit::picture(w, "Panel", shade, {}, {860.0f, 640.0f}, "button", kOpaquePanel, true)
            .object();
    caption(w, "Title", panel, {0.0f, 200.0f}, title, 72.0f);
    caption(w, "Text", panel, {0.0f, 70.0f}, text, 40.0f, kSoftInk);
    // Callers get the panel, to put their buttons on; the shade is reached as its parent.
    return panel;
}

void buildPopups(World& w, MainMenu& menu, SceneObject& canvas) {
    SceneObject& notEnough = popup(w, "NotEnoughPopUp", canvas, "NOT ENOUGH BANANAS",
                                   "Collect bananas in the tube, or watch a video");
    // The watch button also asks for a bananas video, so that it does what it says.
    Button& watch = control(w, menu, "WatchVideo", notEnough, {-190.0f, -160.0f}, {340.0f, 140.0f},
                            "WATCH", kOrange, "WatchVideo");
    // A second operation on the same button: a click now runs the sound, WatchVideo and then this
    // one.
    watch.bindClick(menu, "WatchVideo_Banana");
    control(w, menu, "Close", notEnough, {190.0f, -160.0f}, {340.0f, 140.0f}, "CLOSE", kSteel,
            "ClosePopUp");
    // The menu gets the shade, not the panel. Scaling the panel alone would leave the shade at
    // zero and nothing would show.
    menu.tweenBg = notEnough.parent();

    SceneObject& quit = popup(w, "QuitPrompt", canvas, "QUIT ORVANTA?", "The tube will miss you");
    control(w, menu, "Yes", quit, {-190.0f, -160.0f}, {340.0f, 140.0f}, "YES", kRed,
            "YesCloseGame");
    control(w, menu, "No", quit, {190.0f, -160.0f}, {340.0f, 140.0f}, "NO", kGreen, "NodontClose");
    menu.tweenExitBg = quit.parent();
}

}  // namespace

void MainMenuScene::build(World& w) {
    // Made first, because most builders below take the menu by reference to bind clicks or fill
    // its fields.
    SceneObject& root = SceneKit::object(w, "MainMenu");
    MainMenu& menu = root.add<MainMenu>();
    buildBackdrop(w, menu);
    buildCharacters(w, menu);
    buildRacerChooser(w);

    SceneObject& canvas = SceneKit::object(w, "Canvas");
    canvas.add<Canvas>();
    // Places on the canvas count from its centre, so the visible part runs from -540 to 540 across
    // and from -960 to 960 up. The off-screen starts and the drop-down's height depend on this
    // size.
    canvas.add<UiRect>(Vec2{1080.0f, 1920.0f});
    // Must come before buildBannerStrip, which reads the title's handle.
    buildTitle(w, menu, canvas);
    buildCounters(w, menu, canvas);
    buildPlayButton(w, menu, canvas);
    buildMainButtons(w, menu, canvas);
    buildBannerStrip(w, menu);
    buildCharacterPage(w, menu, canvas);
    buildDailyPage(w, menu, canvas);
    buildHourlyPage(w, menu, canvas);
    buildOptionsPage(w, menu, canvas);
    buildPopups(w, menu, canvas);

    SceneKit::object(w, "SceneAds").add<SceneAds>();
    auto& house = SceneKit::object(w, "OfflineAds").add<OfflineAds>();
    // Entry i is the picture houseAdTile gives tile i, so this list must keep the order and count
    // of the tiles on the daily and settings pages.
    for (int i = 0; i < 3; ++i) {
        house.topAppsIcons.push_back("house_ad_" + std::to_string(i));
    }
}

}  // namespace quorvik
