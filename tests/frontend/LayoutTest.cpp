#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppRuntime.h"
#include "frontend/gl/BannerOverlay.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/time/FixedClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace quorvik {
namespace {

// Every scene's canvases at the screen shapes players hold: the reference phone, a tall phone
// and a tablet. A text must fit inside the panel it is drawn on (the nearest element with an
// image under it), measured with the font the window draws with; a button must lie inside the
// screen, clear of its edges and of the top strip where the banners stand.
struct Shape {
    const char* name;
    int width;
    int height;
};
constexpr Shape kShapes[] = {{"9:16", 1080, 1920}, {"20:9", 1080, 2400}, {"3:4", 1536, 2048}};

const char* const kScenes[] = {"FirstLoading",  "RacerMenu",     "highWayGameplay", "cityGameplay",
                               "NightGameplay", "UrbanGameplay", "DropSplash",      "MainMenu",
                               "GamePlay",      "Hub",           "Native",          "LogoSplash"};

// Canvas units a text keeps from its panel's edges, and a button from the screen's.
constexpr float kTextInset = 10.0f;
constexpr float kScreenMargin = 16.0f;

// Elements allowed outside these rules, by scene and object path, with the reason.
struct Exception {
    const char* scene;
    const char* path;
    const char* reason;
};
constexpr Exception kExceptions[] = {
    {"GamePlay", "Canvas/ContinueSlot/Continue/Hint",
     "a caption under the Continue button, on the page's shade: a child of the button only so that "
     "it comes and goes with it"},
};

bool excepted(const std::string& scene, const std::string& path) {
    return std::any_of(std::begin(kExceptions), std::end(kExceptions), [&](const Exception& e) {
        return e.path[0] != '\0' && scene == e.scene && path == e.path;
    });
}

struct Box {
    Vec2 min;
    Vec2 max;
    bool inside(const Box& outer) const {
        return min.x >= outer.min.x && min.y >= outer.min.y && max.x <= outer.max.x &&
               max.y <= outer.max.y;
    }
    Box shrunk(float by) const { return {{min.x + by, min.y + by}, {max.x - by, max.y - by}}; }
};

std::string describe(const Box& b) {
    std::ostringstream s;
    s << "[" << b.min.x << ", " << b.min.y << " .. " << b.max.x << ", " << b.max.y << "]";
    return s.str();
}

std::string pathOf(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* p = object.parent(); p != nullptr; p = p->parent()) {
        path = p->name() + "/" + path;
    }
    return path;
}

// A scale of nothing hides a popup until it opens: it is measured as shown.
float shownScale(float s) {
    return s == 0.0f ? 1.0f : s;
}

// Where `object`'s origin lies on its canvas, as its places stand now.
Vec2 placedCentre(const SceneObject& object) {
    Vec2 at;
    for (const SceneObject* o = &object; o != nullptr && o->get<Canvas>() == nullptr;
         o = o->parent()) {
        const Vec3 s = o->transform().localScale();
        const Vec3 p = o->transform().localPosition();
        at = Vec2{p.x, p.y} + Vec2{at.x * shownScale(s.x), at.y * shownScale(s.y)};
    }
    return at;
}

// A page or panel parked beside, above or below the screen slides in to the centre: it is
// measured there.
Vec2 shownOffset(const SceneObject& object) {
    const Vec3 p = object.transform().localPosition();
    const Vec2 at = placedCentre(object);
    const bool parked = object.childCount() > 0 && (std::abs(at.x) > Canvas::kReferenceWidth / 2 ||
                                                    std::abs(at.y) > Canvas::kReferenceHeight / 2);
    return parked ? Vec2{0.0f, 0.0f} : Vec2{p.x, p.y};
}

// Maps a point of `object`'s own space into `ancestor`'s, and the scale along the way.
struct Mapping {
    Vec2 offset;
    Vec2 scale{1.0f, 1.0f};
};
Mapping mappingTo(const SceneObject& object, const SceneObject* ancestor) {
    Mapping m;
    for (const SceneObject* o = &object; o != ancestor && o != nullptr; o = o->parent()) {
        const Vec3 s = o->transform().localScale();
        const Vec2 scale{shownScale(s.x), shownScale(s.y)};
        m.offset = shownOffset(*o) + Vec2{m.offset.x * scale.x, m.offset.y * scale.y};
        m.scale = {m.scale.x * scale.x, m.scale.y * scale.y};
    }
    return m;
}

Box boxIn(const SceneObject& object, const Vec2& size, const SceneObject* ancestor,
          const Vec2& centre = {}) {
    const Mapping m = mappingTo(object, ancestor);
    const Vec2 half{size.x * 0.5f * std::abs(m.scale.x), size.y * 0.5f * std::abs(m.scale.y)};
    const Vec2 c = m.offset + Vec2{centre.x * m.scale.x, centre.y * m.scale.y};
    return {c - half, c + half};
}

// The element a label is drawn on: itself or its nearest ancestor with an image that is not a
// full-screen shade.
const SceneObject* panelOf(const SceneObject& label) {
    for (const SceneObject* o = &label; o != nullptr; o = o->parent()) {
        const UiRect* rect = o->get<UiRect>();
        if (o->get<Canvas>() != nullptr) {
            return nullptr;
        }
        if (o->get<Image>() != nullptr && rect != nullptr && !rect->fillScreen &&
            rect->size.x < Canvas::kReferenceWidth) {
            return o;
        }
    }
    return nullptr;
}

// The font the window draws texts with, measured at the size a label is drawn at.
class Font {
  public:
    Font() {
        TTF_Init();
        font_ = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 32);
        if (font_ == nullptr) {
            font_ = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 32);
        }
    }
    ~Font() {
        if (font_ != nullptr) {
            TTF_CloseFont(font_);
        }
        TTF_Quit();
    }
    bool open() const { return font_ != nullptr; }
    // The text's size in canvas units at `fontSize` units, drawn on a canvas of `scale` pixels
    // per unit; lines split at line breaks.
    Vec2 measure(const std::string& text, float fontSize, float scale) {
        const int pixels = std::clamp(static_cast<int>(std::lround(fontSize * scale)), 4, 400);
        TTF_SetFontSize(font_, pixels);
        int widest = 0;
        int lines = 0;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line); ++lines) {
            int w = 0;
            int h = 0;
            TTF_SizeUTF8(font_, line.c_str(), &w, &h);
            widest = std::max(widest, w);
        }
        const float perPixel = fontSize / static_cast<float>(pixels);
        return {static_cast<float>(widest) * perPixel,
                static_cast<float>(std::max(lines, 1) * TTF_FontLineSkip(font_)) * perPixel};
    }

  private:
    TTF_Font* font_ = nullptr;
};

class Layout : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(font.open()) << "the DejaVu Sans font is missing";
        runtime = AppRuntime::create(std::make_unique<FixedClock>(), 1, AppRuntime::Settings{});
    }
    void TearDown() override { runtime->shutdown(); }

    void show(const char* scene, const Shape& shape) {
        runtime->service<Device>()->screen().setSize(shape.width, shape.height, false);
        runtime->scenes().load(scene);
        for (int i = 0; i < 3; ++i) {
            runtime->frame();
        }
    }

    // The part of the screen in a canvas's units that a button may use.
    static Box safeArea(const Canvas& canvas, const Vec2& screen) {
        const float scale = canvas.scale();
        const Vec2 half = screen * (0.5f / scale);
        const float bannerUnit = screen.y / Canvas::kReferenceHeight / scale;
        const float banners =
            (BannerOverlay::kSmartBannerHeight + BannerOverlay::kSecondaryBannerHeight) *
            bannerUnit;
        return Box{-half, {half.x, half.y - banners}}.shrunk(kScreenMargin);
    }

    void checkTexts(const std::string& scene, const Shape& shape, const Canvas& canvas,
                    std::vector<std::string>& faults) {
        for (TextLabel* label : canvas.object().getInChildren<TextLabel>(true)) {
            const SceneObject& object = label->object();
            const UiRect* rect = object.get<UiRect>();
            const SceneObject* panel = panelOf(object);
            if (label->text.empty() || rect == nullptr || panel == nullptr ||
                excepted(scene, pathOf(object))) {
                continue;
            }
            const Vec2 text = font.measure(label->text, label->fontSize, canvas.scale());
            const Box own = boxIn(object, rect->size, &object);
            const Vec2 min = alignedMin(own, text, label->alignment);
            const Box drawn = boxIn(object, text, panel->parent(), min + text * 0.5f);
            const Box room = boxIn(*panel, panel->get<UiRect>()->size, panel->parent());
            if (!drawn.inside(room.shrunk(kTextInset))) {
                faults.push_back(scene + " at " + shape.name + ": text \"" + label->text +
                                 "\" of " + pathOf(object) + " spans " + describe(drawn) +
                                 ", its panel " + pathOf(*panel) + " " + describe(room));
            }
        }
    }

    void checkButtons(const std::string& scene, const Shape& shape, const Canvas& canvas,
                      std::vector<std::string>& faults) {
        const Box safe =
            safeArea(canvas, {static_cast<float>(shape.width), static_cast<float>(shape.height)});
        for (Button* button : canvas.object().getInChildren<Button>(true)) {
            const SceneObject& object = button->object();
            const UiRect* rect = object.get<UiRect>();
            if (rect == nullptr || rect->fillScreen || excepted(scene, pathOf(object))) {
                continue;
            }
            const Box box = boxIn(object, rect->size, &canvas.object());
            if (!box.inside(safe)) {
                faults.push_back(scene + " at " + shape.name + ": button " + pathOf(object) +
                                 " spans " + describe(box) + ", outside " + describe(safe));
            }
        }
    }

    // Where a text of `text` size starts in a box, by the label's alignment.
    static Vec2 alignedMin(const Box& box, const Vec2& text, TextAlignment a) {
        const Vec2 centre = (box.min + box.max) * 0.5f;
        float x = centre.x - text.x * 0.5f;
        float y = centre.y - text.y * 0.5f;
        switch (a) {
            case TextAlignment::TopLeft:
            case TextAlignment::Left:
            case TextAlignment::BottomLeft:
                x = box.min.x;
                break;
            case TextAlignment::TopRight:
            case TextAlignment::Right:
            case TextAlignment::BottomRight:
                x = box.max.x - text.x;
                break;
            default:
                break;
        }
        switch (a) {
            case TextAlignment::TopLeft:
            case TextAlignment::Top:
            case TextAlignment::TopRight:
                y = box.max.y - text.y;
                break;
            case TextAlignment::BottomLeft:
            case TextAlignment::Bottom:
            case TextAlignment::BottomRight:
                y = box.min.y;
                break;
            default:
                break;
        }
        return {x, y};
    }

    Font font;
    std::unique_ptr<Runtime> runtime;
};

TEST_F(Layout, EveryTextFitsItsPanelAndEveryButtonTheSafeArea) {
    std::vector<std::string> faults;
    for (const Shape& shape : kShapes) {
        for (const char* scene : kScenes) {
            show(scene, shape);
            for (const auto& object : runtime->world().objects()) {
                const Canvas* canvas = object->get<Canvas>();
                // A canvas inside another is part of it.
                const SceneObject* above = object->parent();
                if (canvas == nullptr || (above != nullptr && above->getInParent<Canvas>())) {
                    continue;
                }
                checkTexts(scene, shape, *canvas, faults);
                checkButtons(scene, shape, *canvas, faults);
            }
        }
    }
    std::string all;
    for (const std::string& f : faults) {
        all += f + "\n";
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << all;
}

}  // namespace
}  // namespace quorvik
