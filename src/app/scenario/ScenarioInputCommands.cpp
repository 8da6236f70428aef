/*
 * Adds the verbs that play the user's hands: pointer, tap, drag, key, press-key, tilt and click.
 * Pointer, key and tilt input goes through one ScriptedInputSource, which stays installed in the
 * Input service between commands, so a press made by one line is still held when the next line
 * runs. The app sees such a change when a frame runs; pointer, key and tilt only alter the state,
 * while tap, drag, press-key and click run frames themselves. A click on a Button calls the button
 * directly, and a click on another object becomes a press at its screen point.
 */
#include "app/scenario/ScenarioInputCommands.h"

#include "app/scenario/ScenarioArgs.h"
#include "app/scenario/ScenarioCommands.h"
#include "app/scenario/ScenarioRunner.h"
#include "platform/core/Handle.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TouchTarget.h"

namespace quorvik {

namespace {

using Words = ScenarioWords;

// Gives the scripted source, replacing whatever other source the Input service has on first use.
// Later calls find the same source again, which keeps held keys, the pointer position and the tilt
// from one command to the next. Input owns the source; the reference is only borrowed.
ScriptedInputSource& hands(ScenarioRunner& r) {
    Input* input = r.runtime().service<Input>();
    auto* scripted = dynamic_cast<ScriptedInputSource*>(input->source());
    if (scripted == nullptr) {
        input->setSource(std::make_unique<ScriptedInputSource>());
        scripted = static_cast<ScriptedInputSource*>(input->source());
    }
    return *scripted;
}

// Converts two words that the command's validation has already accepted as numbers.
Vec2 pointOf(const ScenarioToken& x, const ScenarioToken& y) {
    return {static_cast<float>(ScenarioArgs::toNumber(x)),
            static_cast<float>(ScenarioArgs::toNumber(y))};
}

// Checks the words from `from` up to but not including `to` and returns the first error. It stops
// at the end of the words, so tilt can ask for 0 to 3 even when only X was given.
std::string numbers(const Words& a, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < a.size(); ++i) {
        if (auto e = ScenarioArgs::number(a[i]); !e.empty()) {
            return e;
        }
    }
    return {};
}

void addPointer(ScenarioCommands& t) {
    t.addCommand(
        "pointer",
        [](const Words& a) {
            const char* usage = "pointer down X Y | pointer move X Y | pointer up";
            if (a.empty()) {
                return std::string("usage: ") + usage;
            }
            // "up" takes no point and is settled first; "down" and "move" go on to need exactly
            // two numbers. It stays in the list below so that the error for a wrong word names all
            // three choices.
            if (a[0].text == "up") {
                return ScenarioArgs::count(a, 1, 1, usage);
            }
            auto e = ScenarioArgs::oneOf(a[0], {"down", "move", "up"});
            if (e.empty()) {
                e = ScenarioArgs::count(a, 3, 3, usage);
            }
            return e.empty() ? numbers(a, 1, 3) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            ScriptedInputSource& h = hands(r);
            if (a[0].text == "down") {
                h.press(pointOf(a[1], a[2]));
            } else if (a[0].text == "move") {
                h.moveTo(pointOf(a[1], a[2]));
            } else {
                h.release();
            }
        });
    t.addCommand(
        "tap",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 2, 2, "tap X Y");
            return e.empty() ? numbers(a, 0, 2) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            hands(r).press(pointOf(a[0], a[1]));
            // The frame between press and release lets the app see the pointer down; without it
            // both changes would fall into the same frame. The last frame does the same for the
            // release.
            r.frames(1);
            hands(r).release();
            r.frames(1);
        });
    t.addCommand(
        "drag",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 3, 3, "drag DX DY FRAMES");
            if (e.empty()) {
                e = numbers(a, 0, 2);
            }
            if (e.empty()) {
                e = ScenarioArgs::frameCount(a[2]);
            }
            // Zero frames would leave the loop without a step, so the pointer would go down and up
            // without moving. toWhole is reached only once the word is known to be a valid frame
            // count.
            return e.empty() && ScenarioArgs::toWhole(a[2]) == 0 ? "a drag lasts at least 1 frame"
                                                                 : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            // From where the pointer is: down, even steps over FRAMES frames, up.
            ScriptedInputSource& h = hands(r);
            // DX and DY are relative to the pointer's present position, so a `pointer move` before
            // the drag chooses where it starts.
            const Vec2 start = h.position();
            const Vec2 total = pointOf(a[0], a[1]);
            const auto steps = ScenarioArgs::toWhole(a[2]);
            h.press(start);
            r.frames(1);
            for (std::uint64_t i = 1; i <= steps; ++i) {
                // Each point is computed from the start and not from the previous point, so
                // rounding does not add up and the last step has a share of exactly 1. `drag 30 0
                // 3` moves to +10, +20 and +30 and takes five frames in all: one for the press,
                // three steps and one for the release.
                const float share = static_cast<float>(i) / static_cast<float>(steps);
                h.moveTo({start.x + total.x * share, start.y + total.y * share});
                r.frames(1);
            }
            h.release();
            r.frames(1);
        });
}

void addKeysAndTilt(ScenarioCommands& t) {
    t.addCommand(
        "key",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 2, 2, "key NAME down|up");
            // Only the second word is checked; a key name is passed on as written, so a misspelt
            // one is not reported here.
            return e.empty() ? ScenarioArgs::oneOf(a[1], {"down", "up"}) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            if (a[1].text == "down") {
                hands(r).keyDown(a[0].text);
            } else {
                hands(r).keyUp(a[0].text);
            }
        });
    t.addCommand(
        "press-key", [](const Words& a) { return ScenarioArgs::count(a, 1, 1, "press-key NAME"); },
        [](ScenarioRunner& r, const Words& a) {
            hands(r).keyDown(a[0].text);
            r.frames(1);
            // No frame follows the release, unlike in tap: the key is seen going up in the first
            // frame that a later command runs.
            hands(r).keyUp(a[0].text);
        });
    t.addCommand(
        "tilt",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 1, 3, "tilt X [Y Z]");
            // The count check lets 1 to 3 words through, but Y without Z is refused: the action
            // sets either X alone or all three.
            if (e.empty() && a.size() == 2) {
                e = "usage: tilt X [Y Z]";
            }
            return e.empty() ? numbers(a, 0, 3) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            // Starts from the acceleration in force, so `tilt X` alone keeps Y and Z. It is read
            // before hands() is called, because that call may put a new source in place.
            Vec3 g = r.runtime().service<Input>()->acceleration();
            g.x = static_cast<float>(ScenarioArgs::toNumber(a[0]));
            if (a.size() == 3) {
                g.y = static_cast<float>(ScenarioArgs::toNumber(a[1]));
                g.z = static_cast<float>(ScenarioArgs::toNumber(a[2]));
            }
            hands(r).setAcceleration(g);
        });
}

// Looks only at the object's own components; one TouchTarget that takes touches is enough, and
// children are not searched.
bool receivesTouches(const SceneObject& o) {
    for (const auto& c : o.components()) {
        if (auto* target = dynamic_cast<const TouchTarget*>(c.get());
            target != nullptr && target->receivesTouches()) {
            return true;
        }
    }
    return false;
}

// Presses the button, runs a frame, clicks it and runs another frame, without using the pointer. A
// button that could not be clicked by hand gets a note and no frames run, so a script cannot
// operate what a player could not.
void clickButton(ScenarioRunner& r, Button& target) {
    if (!target.acceptsInput() || !receivesTouches(target.object())) {
        r.note("the click hit nothing: \"" + target.object().name() +
               "\" is inactive, not interactable or takes no touches");
        return;
    }
    // A load carried out in the frame between press and release destroys the button.
    const Handle<Button> button(&target);
    // Copied now because the note below may need the name after the button and its object are
    // gone.
    const std::string name = target.object().name();
    target.press();
    r.frames(1);
    // The handle must be tested before it is used, since the frame may have destroyed the button.
    // A button that still exists but stopped accepting input during that frame gets no click and
    // no note.
    if (button.empty()) {
        r.note("the click was not released on \"" + name + "\": it was destroyed while held");
    } else if (button->acceptsInput()) {
        button->click();
    }
    r.frames(1);
}

// The camera that shows `o` on screen, in the order the pointer tries them; nullptr when none.
Camera* cameraShowing(ScenarioRunner& r, const SceneObject& o) {
    for (Camera* c : Camera::pointerOrder(r.runtime().world())) {
        const Vec3 at = c->worldToScreenPoint(o.transform().position());
        const Vec2 size = c->pixelSize();
        // The object's position must lie in front of the camera and within its pixels, edges
        // included: with a width of 800, x = 0 and x = 800 both count. Only the position is
        // tested, so an object whose centre is off screen is not found even if part of it shows.
        if (at.z > 0.0f && at.x >= 0.0f && at.y >= 0.0f && at.x <= size.x && at.y <= size.y) {
            return c;
        }
    }
    return nullptr;
}

void clickInTheWorld(ScenarioRunner& r, SceneObject& o) {
    // A main camera is required even when another camera would show the object.
    if (Camera::main(r.runtime().world()) == nullptr) {
        r.note("the click hit nothing: there is no main camera");
        return;
    }
    const Camera* camera = cameraShowing(r, o);
    if (camera == nullptr) {
        r.note("the click hit nothing: no camera shows \"" + o.name() + "\"");
        return;
    }
    // The press goes to a screen point and not to the object itself, so what receives it is
    // decided by the app's own pointer handling. The point is taken once; if the object moves
    // during the frame, the release does not follow it.
    const Vec3 at = camera->worldToScreenPoint(o.transform().position());
    hands(r).press({at.x, at.y});
    r.frames(1);
    hands(r).release();
    r.frames(1);
}

void addClick(ScenarioCommands& t) {
    t.addCommand(
        "click",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 1, 1, "click OBJECT");
            return e.empty() ? ScenarioArgs::objectPath(a[0]) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            std::string error;
            // A quoted word is an object's name, an unquoted one a path such as Class@Object or
            // Class.field. The name lookup sets no error text, which is why the note below
            // supplies one of its own.
            SceneObject* o = a[0].quoted ? r.objectNamed(a[0].text)
                                         : r.object(ScenarioArgs::toPath(a[0]), error);
            if (o == nullptr) {
                r.note("the click hit nothing: " +
                       (error.empty() ? "no object named \"" + a[0].text + "\"" : error));
                return;
            }
            if (Button* button = o->get<Button>()) {
                clickButton(r, *button);
            } else {
                clickInTheWorld(r, *o);
            }
        });
}

}  // namespace

void ScenarioInputCommands::addTo(ScenarioCommands& table) {
    addPointer(table);
    addKeysAndTilt(table);
    addClick(table);
}

}  // namespace quorvik
