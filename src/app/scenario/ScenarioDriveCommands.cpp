/*
 * Fills the command table with the verbs that drive the app: running frames, calling operations,
 * setting fields, adding components and switching a bot. Each verb pairs a validation, which
 * returns an error text or an empty string, with an action that parses the same words again
 * without checking them. An action may therefore run only on words its validation accepted.
 * Objects are looked up when the action runs, since they come and go during a scenario, and a
 * target that is missing then gives a NOTE instead of a failure.
 */
#include "app/scenario/ScenarioDriveCommands.h"

#include "app/scenario/ScenarioArgs.h"
#include "app/scenario/ScenarioCommands.h"
#include "app/scenario/ScenarioCompare.h"
#include "app/scenario/ScenarioRunner.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Registry.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/World.h"

namespace quorvik {

namespace {

using Words = ScenarioWords;

void addFrames(ScenarioCommands& t) {
    t.addCommand(
        "frames",
        [](const Words& a) {
            // The word count is checked first, so a[0] is read only when it exists; the other
            // validations here keep the same order.
            auto e = ScenarioArgs::count(a, 1, 1, "frames N");
            return e.empty() ? ScenarioArgs::frameCount(a[0]) : e;
        },
        [](ScenarioRunner& r, const Words& a) { r.frames(ScenarioArgs::toWhole(a[0])); });
    t.addCommand(
        "seconds",
        [](const Words& a) {
            // Fractions are allowed here, unlike for frames, and the range stops a script from
            // asking for a wait longer than kLongestWait.
            auto e = ScenarioArgs::count(a, 1, 1, "seconds S");
            return e.empty() ? ScenarioArgs::numberWithin(a[0], 0.0, ScenarioArgs::kLongestWait)
                             : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            // Whole frames until that much scaled time has passed; a frozen time scale cannot
            // hold the run for ever, so unscaled time bounds it at a hundred times as long.
            const Time& time = r.runtime().time();
            const double seconds = ScenarioArgs::toNumber(a[0]);
            // The 1e-9 absorbs rounding in the summed frame times, which could otherwise cost one
            // extra frame. With S = 0 the end already lies behind the present, so no frame runs.
            const double end = time.sinceStart() + seconds - 1e-9;
            // For S = 2 the loop gives up after 201 unscaled seconds; the added second leaves room
            // for very small S.
            const double limit = time.unscaledSinceStart() + 100.0 * seconds + 1.0;
            while (time.sinceStart() < end && time.unscaledSinceStart() < limit) {
                r.frames(1);
            }
        });
}

void addCall(ScenarioCommands& t) {
    t.addCommand(
        "call",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 1, 2, "call TARGET.OPERATION [ARG]");
            if (e.empty()) {
                e = ScenarioArgs::operationPath(a[0]);
            }
            // The literal is looked at only when the path was accepted, so the first mistake in
            // the line is the one reported.
            if (e.empty() && a.size() == 2) {
                e = ScenarioArgs::literal(a[1]);
            }
            return e;
        },
        [](ScenarioRunner& r, const Words& a) {
            const ScenarioPath path = ScenarioArgs::toPath(a[0]);
            std::string error;
            Behaviour* target = r.component(path, error);
            if (target == nullptr) {
                r.note("nothing called: " + error);
                return;
            }
            // Without ARG the operation receives an empty Value, so one form of call serves
            // operations with and without an argument.
            const Value arg = a.size() == 2 ? ScenarioCompare::literalOf(a[1]) : Value{};
            Registry::call(*target, path.member, arg);
        });
}

// Puts the game into a state for a check: a field of a component or a class-wide value.
void addSet(ScenarioCommands& t) {
    t.addCommand(
        "set",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 2, 2, "set TARGET.FIELD VALUE");
            if (e.empty()) {
                e = ScenarioArgs::fieldPath(a[0]);
            }
            // Child steps lead to another object and not to a storage place, so a path such as
            // X.panel/0 can be read but not written.
            if (e.empty() && !ScenarioArgs::toPath(a[0]).childSteps.empty()) {
                e = "set takes a field, not a child of one";
            }
            return e.empty() ? ScenarioArgs::literal(a[1]) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            const ScenarioPath path = ScenarioArgs::toPath(a[0]);
            std::string error;
            const FieldInfo* field = path.field(error);
            // A class-wide field needs no live component and is written with a null instance; any
            // other field needs the component the path names.
            Behaviour* instance = field->isStatic ? nullptr : r.component(path, error);
            const Value value = ScenarioCompare::literalOf(a[1]);
            // write is reached only when the instance it needs exists, and it returns false when
            // the field does not take the value.
            if ((!field->isStatic && instance == nullptr) ||
                !field->write(instance, path.index, value)) {
                // An empty error means the target was found and the write itself was refused, so
                // the note names the value; otherwise the lookup's own error is shown.
                r.note("not set: " + (error.empty()
                                          ? path.text() + " does not take " + valueToText(value)
                                          : error));
            }
        });
}

// A test fixture: a component of a described class on a named object, made when missing.
void addAdd(ScenarioCommands& t) {
    t.addCommand(
        "add",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 1, 1, "add CLASS@OBJECT");
            if (!e.empty()) {
                return e;
            }
            const ScenarioPath path = ScenarioArgs::toPath(a[0]);
            // Both parts are required and nothing may follow them: a bare class names no object to
            // add to, and a member would have no meaning here.
            if (path.objectName.empty() || path.hasMember()) {
                return std::string("usage: add CLASS@OBJECT");
            }
            // For an unknown class classInfo returns nullptr and puts its text into e, which the
            // return below passes on.
            const ClassInfo* info = path.classInfo(e);
            if (info != nullptr && !info->canMake()) {
                e = path.className + " is not a component";
            }
            return e;
        },
        [](ScenarioRunner& r, const Words& a) {
            const ScenarioPath path = ScenarioArgs::toPath(a[0]);
            // The lookup also finds inactive objects, so an object that is merely switched off is
            // reused and no second one of that name is created.
            SceneObject* o = r.objectNamed(path.objectName);
            if (o == nullptr) {
                o = &r.runtime().world().create(path.objectName);
            }
            std::string error;
            if (path.classInfo(error)->addTo(*o) == nullptr) {
                r.note(path.className + " is not a component that can be added");
            }
        });
}

void addBot(ScenarioCommands& t) {
    t.addCommand(
        "bot",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 2, 2, "bot drop|racer on|off");
            if (e.empty()) {
                e = ScenarioArgs::oneOf(a[0], {"drop", "racer"});
            }
            // The second word is checked only after the first, and the action relies on this:
            // anything but "on" would count as off.
            return e.empty() ? ScenarioArgs::oneOf(a[1], {"on", "off"}) : e;
        },
        [](ScenarioRunner& r, const Words& a) { r.setBot(a[0].text, a[1].text == "on"); });
}

}  // namespace

void ScenarioDriveCommands::addTo(ScenarioCommands& table) {
    addBot(table);
    addSet(table);
    addFrames(table);
    addCall(table);
    addAdd(table);
}

}  // namespace quorvik
