/*
 * Registers the `visible` check, which turns an object into a pixel rectangle and compares it with
 * the screen. The path is resolved first, then one of two routes is taken: an object with a
 * running UiRect is measured through its canvas, while another object has the world bounds of its
 * meshes projected through the main camera. Both routes yield a ScreenBox, or nothing when there
 * is nothing drawn to measure. The outcome and its description are built as if the object were
 * expected to be visible, and the expected true or false is applied last.
 */
#include "app/scenario/ScenarioVisibleCheck.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "app/scenario/ScenarioArgs.h"
#include "app/scenario/ScenarioChecks.h"
#include "app/scenario/ScenarioCommands.h"
#include "app/scenario/ScenarioRunner.h"
#include "platform/device/Screen.h"
#include "platform/math/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace quorvik {

namespace {

// The part of the screen the points cover, in pixels.
struct ScreenBox {
    // The zeros are a real point, not an empty state. Whoever fills a box must assign its first
    // point to both corners, because add() alone would stretch the box to the screen origin.
    Vec2 min{0.0f, 0.0f};
    Vec2 max{0.0f, 0.0f};
    bool behind = false;  // some point lies outside the camera's clip range

    void add(const Vec2& p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // Edges count as inside, so an element that exactly fills the screen passes. A single point
    // out of the clip range fails the whole box, wherever its pixels land.
    bool inside(const Vec2& screen) const {
        return !behind && min.x >= 0.0f && min.y >= 0.0f && max.x <= screen.x && max.y <= screen.y;
    }
    std::string text() const {
        return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", min.x, min.y, max.x, max.y);
    }
};

// Everything the object and its children draw in the world, or nothing when they draw nothing.
std::optional<Bounds> drawnBounds(const SceneObject& o) {
    std::optional<Bounds> all;
    for (const MeshRenderer* renderer : o.getInChildren<MeshRenderer>()) {
        const std::optional<Bounds> b =
            renderer->isActiveAndEnabled() ? renderer->worldBounds() : std::optional<Bounds>{};
        if (!b) {
            continue;
        }
        // The first box found seeds the union, since starting from a default box would pull in a
        // place where nothing is drawn. Encapsulating the seed's own corners afterwards changes
        // nothing.
        if (!all) {
            all = *b;
        }
        all->encapsulate(b->min);
        all->encapsulate(b->max);
    }
    return all;
}

// Projects the corners of the world box rather than the mesh itself, so the result can be larger
// than the drawn shape and an object close to the screen edge may count as outside.
ScreenBox seenBy(const Camera& camera, const Bounds& bounds) {
    ScreenBox box;
    bool first = true;
    for (const Vec3& corner : bounds.corners()) {
        const Vec3 at = camera.worldToScreenPoint(corner);
        box.behind = box.behind || at.z < camera.nearClip || at.z > camera.farClip;
        // Corners at x 300 and 500 must give 300 to 500; without this assignment the box would run
        // from 0 to 500.
        if (first) {
            box.min = box.max = {at.x, at.y};
            first = false;
        }
        box.add({at.x, at.y});
    }
    return box;
}

template <typename Graphic>
bool anyRunning(const SceneObject& o) {
    for (const Graphic* g : o.getInChildren<Graphic>()) {
        if (g->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Whether the element or anything below it draws a picture or a text.
bool drawsOnCanvas(const SceneObject& o) {
    return anyRunning<Image>(o) || anyRunning<RawImage>(o) || anyRunning<TextLabel>(o);
}

// A UI element's box as its canvas (the outermost one above it) shows it.
std::optional<ScreenBox> shownOnCanvas(const UiRect& rect) {
    const Canvas* canvas = nullptr;
    // The walk starts at the element itself and goes on to the root, and each running canvas
    // replaces the one found before, which leaves the outermost.
    for (const SceneObject* o = &rect.object(); o != nullptr; o = o->parent()) {
        if (const Canvas* c = o->get<Canvas>(); c != nullptr && c->isActiveAndEnabled()) {
            canvas = c;
        }
    }
    const Vec3 scale = rect.transform().lossyScale();
    // A zero scale on either axis flattens the box to a line or a point, which could still lie on
    // screen, so it is reported as nothing drawn.
    if (canvas == nullptr || scale.x == 0.0f || scale.y == 0.0f || !drawsOnCanvas(rect.object())) {
        return std::nullopt;
    }
    // The corners are laid out around the element's local origin: a 200 x 100 box gives x of -100
    // and 100 and y of -50 and 50. Each is transformed separately, so a rotated element gets the
    // upright box around it.
    const Vec2 half = rect.boxSize(*canvas) * 0.5f;
    ScreenBox box;
    bool first = true;
    for (const Vec2 c : std::array<Vec2, 4>{Vec2{-half.x, -half.y}, Vec2{half.x, -half.y},
                                            Vec2{-half.x, half.y}, Vec2{half.x, half.y}}) {
        const Vec2 at = canvas->worldToScreen(rect.transform().transformPoint({c.x, c.y, 0.0f}));
        if (first) {
            box.min = box.max = at;
            first = false;
        }
        box.add(at);
    }
    return box;
}

// Whether the whole object is on screen, and what the FAIL line says it found.
CheckResult visibility(ScenarioRunner& r, const SceneObject& o) {
    if (!o.activeInHierarchy()) {
        return {false, "inactive"};
    }
    const Vec2 screen = Screen::sizeOf(r.runtime());
    std::optional<ScreenBox> box;
    std::string nothing = "draws nothing";
    // A running UiRect settles the route: if its canvas shows nothing, the meshes below the object
    // are not tried.
    if (const UiRect* rect = o.get<UiRect>(); rect != nullptr && rect->isActiveAndEnabled()) {
        box = shownOnCanvas(*rect);
        nothing = "draws nothing on a canvas, or is scaled to nothing";
    } else if (const std::optional<Bounds> bounds = drawnBounds(o)) {
        const Camera* camera = Camera::main(r.runtime().world());
        if (camera == nullptr) {
            return {false, "there is no main camera"};
        }
        box = seenBy(*camera, *bounds);
    }
    // Reached with no box from either route; `nothing` then holds the reason that fits the route
    // taken.
    if (!box) {
        return {false, nothing};
    }
    const bool inside = box->inside(screen);
    return {inside, fmt::format("{} at {} on a {:.0f} x {:.0f} screen",
                                inside ? "visible" : (box->behind ? "out of depth" : "outside"),
                                box->text(), screen.x, screen.y)};
}

}  // namespace

void ScenarioVisibleCheck::addTo(ScenarioCommands& table) {
    table.addCheck(
        "visible",
        [](const ScenarioWords& a) {
            auto e = ScenarioArgs::count(a, 2, 2, "expect visible TARGET|\"OBJECT\" true|false");
            // The words are looked at only after the count has passed, so a[0] and a[1] exist when
            // they are read, and the first error found is the one returned.
            if (e.empty()) {
                e = ScenarioArgs::objectPath(a[0]);
            }
            return e.empty() ? ScenarioArgs::oneOf(a[1], {"true", "false"}) : e;
        },
        [](ScenarioRunner& r, const ScenarioWords& a) {
            std::string error;
            SceneObject* o = ScenarioChecks::objectOf(r, a[0], error);
            // An unresolved path fails for `false` as well as `true`, so a misspelt name cannot
            // pass as an invisible object.
            if (o == nullptr) {
                return CheckResult{false, error};
            }
            CheckResult seen = visibility(r, *o);
            // Equality turns the result round for `false`: an inactive object has holds == false,
            // which matches the expected false and passes. The found text stays as it was.
            seen.holds = seen.holds == (a[1].text == "true");
            return seen;
        });
}

}  // namespace quorvik
