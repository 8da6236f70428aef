/*
 * Registers the scenario checks and the expect, until and print commands that use them. Each entry
 * is a pair of functions: one judges the words without a runner, the other works on the live scene
 * and may index the words freely because the first has accepted them. A check only returns whether
 * it holds and the text of what it found. `expect` records that result at once, while `until` runs
 * frames and asks again before recording. The log checks share the runner's logCursor, so their
 * order in a scenario matters.
 */
#include "app/scenario/ScenarioChecks.h"

#include <spdlog/fmt/fmt.h>

#include "app/scenario/ScenarioArgs.h"
#include "app/scenario/ScenarioCommands.h"
#include "app/scenario/ScenarioCompare.h"
#include "app/scenario/ScenarioRunner.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text3D.h"
#include "platform/ui/TextLabel.h"
#include "scenes/BuildTable.h"

namespace quorvik {

namespace {

using Words = ScenarioWords;
// Seconds that `until` waits when the line does not end in `within S`.
constexpr double kDefaultUntilSeconds = 10.0;
// The greatest distance from the wanted vector, not a tolerance for each axis: being 0.006 off on
// all three axes is about 0.0104 away and fails.
constexpr float kDefaultPositionTolerance = 0.01f;

CheckResult holds(bool ok, std::string found) {
    return {ok, std::move(found)};
}

// --- scene and store ------------------------------------------------------------------------

void addScene(ScenarioCommands& t) {
    t.addCheck(
        "scene",
        [](const Words& a) { return ScenarioArgs::count(a, 1, 1, "expect scene NAME|INDEX"); },
        [](ScenarioRunner& r, const Words& a) {
            const SceneManager& s = r.runtime().scenes();
            // An unquoted whole number is an index and anything else a name, so a scene whose name
            // is 2 has to be written `"2"`.
            const bool byIndex = !a[0].quoted && ScenarioArgs::wholeNumber(a[0]).empty();
            const bool ok = byIndex
                                ? s.activeIndex() == static_cast<int>(ScenarioArgs::toWhole(a[0]))
                                : s.activeName() == a[0].text;
            return holds(ok, fmt::format("scene {} \"{}\"", s.activeIndex(), s.activeName()));
        });
}

// Reads the key through the getter of the type named in words. Anything but int and float is read
// as a string, so callers must pass one of the three known words.
Value storeValue(const SettingsStore& store, const std::string& type, const std::string& key) {
    if (type == "int") {
        return store.getInt(key);
    }
    if (type == "float") {
        return store.getFloat(key);
    }
    return store.getString(key);
}

void addStore(ScenarioCommands& t) {
    t.addCheck(
        "store",
        [](const Words& a) {
            // Words are checked from left to right, and the first error is the one reported.
            auto e = ScenarioArgs::count(a, 4, 4, "expect store int|float|string KEY OP VALUE");
            if (e.empty()) {
                e = ScenarioArgs::oneOf(a[0], {"int", "float", "string"});
            }
            if (e.empty()) {
                e = ScenarioArgs::op(a[2]);
            }
            if (e.empty()) {
                e = ScenarioArgs::literal(a[3]);
            }
            return e;
        },
        [](ScenarioRunner& r, const Words& a) {
            const Value found = storeValue(r.runtime().store(), a[0].text, a[1].text);
            return holds(ScenarioCompare::compare(found, a[2], a[3]), valueToText(found));
        });
}

// --- fields and objects ---------------------------------------------------------------------

void addField(ScenarioCommands& t) {
    t.addCheck(
        "field",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 3, 3, "expect field TARGET.FIELD OP VALUE");
            if (e.empty()) {
                e = ScenarioArgs::fieldPath(a[0]);
            }
            if (e.empty()) {
                e = ScenarioArgs::op(a[1]);
            }
            if (e.empty()) {
                e = ScenarioArgs::literal(a[2]);
            }
            return e;
        },
        [](ScenarioRunner& r, const Words& a) {
            Value found;
            std::string error;
            // A target that cannot be read makes the check fail with the reason as what was found.
            // Under `until` that is not final, since the object may appear in a later frame.
            if (!r.read(ScenarioArgs::toPath(a[0]), found, error)) {
                return holds(false, error);
            }
            return holds(ScenarioCompare::compare(found, a[1], a[2]), valueToText(found));
        });
}

void addText(ScenarioCommands& t) {
    t.addCheck(
        "text",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 3, 3, "expect text TARGET.FIELD OP \"TEXT\"");
            if (e.empty()) {
                e = ScenarioArgs::fieldPath(a[0]);
            }
            if (e.empty()) {
                e = ScenarioArgs::op(a[1]);
            }
            // The quotes are required so that the wanted text is plainly text: `"10"` is compared
            // as characters and not as a number.
            return e.empty() && !a[2].quoted ? std::string("the text must be quoted") : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            std::string error;
            SceneObject* o = r.object(ScenarioArgs::toPath(a[0]), error);
            if (o == nullptr) {
                return holds(false, error);
            }
            const std::string* text = nullptr;
            // The field leads to an object, and the text is taken from that object's TextLabel or,
            // without one, its Text3D. An object with both is judged by its TextLabel.
            if (auto* label = o->get<TextLabel>()) {
                text = &label->text;
            } else if (auto* text3d = o->get<Text3D>()) {
                text = &text3d->text;
            }
            if (text == nullptr) {
                return holds(false, "\"" + o->name() + "\" has no text");
            }
            // Both sides are strings here, so the wanted word skips parseLiteral and is compared
            // exactly as written.
            return holds(ScenarioCompare::compare(*text, ScenarioCompare::opOf(a[1]), a[2].text),
                         "\"" + *text + "\"");
        });
}

// Passes on to the public function, so that the lambdas here can use the short name. The class
// name in the call is needed, as without it this function would call itself.
SceneObject* objectOf(ScenarioRunner& r, const ScenarioToken& word, std::string& error) {
    return ScenarioChecks::objectOf(r, word, error);
}

void addActive(ScenarioCommands& t) {
    t.addCheck(
        "active",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 2, 2,
                                         "expect active TARGET.FIELD|TARGET|\"OBJECT\" true|false");
            if (e.empty()) {
                e = ScenarioArgs::objectPath(a[0]);
            }
            return e.empty() ? ScenarioArgs::oneOf(a[1], {"true", "false"}) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            std::string error;
            SceneObject* o = objectOf(r, a[0], error);
            if (o == nullptr) {
                return holds(false, error);
            }
            const bool want = a[1].text == "true";
            // Compares with the wanted state instead of demanding true, so `active T false` holds
            // for an inactive object. A missing object fails either way.
            return holds(o->activeInHierarchy() == want,
                         o->activeInHierarchy() ? "active" : "inactive");
        });
}

void addEnabled(ScenarioCommands& t) {
    t.addCheck(
        "enabled",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 2, 2, "expect enabled TARGET.FIELD|TARGET true|false");
            if (e.empty()) {
                e = ScenarioArgs::objectPath(a[0]);
            }
            return e.empty() ? ScenarioArgs::oneOf(a[1], {"true", "false"}) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            const ScenarioPath path = ScenarioArgs::toPath(a[0]);
            std::string error;
            // With a member or a reference step the path leads through a field to another
            // component, so that one is judged. A plain class path means the component itself.
            Behaviour* c = path.hasMember() || !path.onClass.empty()
                               ? r.referencedComponent(path, error)
                               : r.component(path, error);
            if (c == nullptr) {
                // The lookup can give nullptr without a reason, so a text is made up from the path
                // to keep the report from being empty.
                return holds(false, error.empty() ? path.text() + " is not a component" : error);
            }
            // A button is enabled for the player when it is interactable.
            bool enabled = c->enabled();
            if (const auto* button = dynamic_cast<const Button*>(c)) {
                enabled = enabled && button->interactable;
            }
            const bool want = a[1].text == "true";
            return holds(enabled == want, enabled ? "enabled" : "disabled");
        });
}

// A check of one vector of an object's transform: `expect NAME TARGET [local|world] X Y Z
// [within D]`, with the frame word only when `withFrame`.
using VectorReader = Vec3 (*)(const SceneObject& o, const std::string& frame);
// Builds both the position and the scale check, which differ in the frame word and the reader. The
// lambdas keep the `usage` pointer for as long as the table lives, so it must be a string literal
// or last as long.
void addVectorCheck(ScenarioCommands& t, const char* name, const char* usage, bool withFrame,
                    VectorReader read) {
    // Index of X in the words. In `T world 1 2 3 within 0.5` it is 2, with `within` at 5 and the
    // distance at 6; without a frame word each of them is one lower.
    const std::size_t first = withFrame ? 2 : 1;
    t.addCheck(
        name,
        [usage, withFrame, first](const Words& a) {
            auto e = ScenarioArgs::count(a, first + 3, first + 5, usage);
            if (e.empty()) {
                e = ScenarioArgs::objectPath(a[0]);
            }
            if (e.empty() && withFrame) {
                e = ScenarioArgs::oneOf(a[1], {"local", "world"});
            }
            // The loop also ends at the first error, so the message names the first bad
            // coordinate.
            for (std::size_t i = first; i < first + 3 && e.empty(); ++i) {
                e = ScenarioArgs::number(a[i]);
            }
            // The count lets through one extra word as well as two. Only two, the first being
            // `within`, form a tolerance; `T world 1 2 3 within` alone gets the usage text.
            if (e.empty() && a.size() != first + 3) {
                e = a.size() == first + 5 && a[first + 3].text == "within"
                        ? ScenarioArgs::number(a[first + 4])
                        : std::string("usage: ") + usage;
            }
            return e;
        },
        [first, read](ScenarioRunner& r, const Words& a) {
            std::string error;
            SceneObject* o = objectOf(r, a[0], error);
            if (o == nullptr) {
                return holds(false, error);
            }
            const Vec3 want{static_cast<float>(ScenarioArgs::toNumber(a[first])),
                            static_cast<float>(ScenarioArgs::toNumber(a[first + 1])),
                            static_cast<float>(ScenarioArgs::toNumber(a[first + 2]))};
            // The validator has ruled out a single extra word, so two extra words mean that a
            // tolerance was given.
            const float within = a.size() == first + 5
                                     ? static_cast<float>(ScenarioArgs::toNumber(a[first + 4]))
                                     : kDefaultPositionTolerance;
            // Without a frame word a[1] is already X, so the reader gets an empty frame, which the
            // scale reader ignores.
            const Vec3 at = read(*o, first == 2 ? a[1].text : std::string());
            return holds(Vec3::distance(at, want) <= within, valueToText(at));
        });
}

void addPosition(ScenarioCommands& t) {
    addVectorCheck(t, "position",
                   "expect position TARGET.FIELD|TARGET|\"OBJECT\" local|world X Y Z [within D]",
                   true, [](const SceneObject& o, const std::string& frame) {
                       return frame == "local" ? o.transform().localPosition()
                                               : o.transform().position();
                   });
}

void addScale(ScenarioCommands& t) {
    addVectorCheck(
        t, "scale", "expect scale TARGET.FIELD|TARGET|\"OBJECT\" X Y Z [within D]", false,
        [](const SceneObject& o, const std::string&) { return o.transform().localScale(); });
}

void addExists(ScenarioCommands& t) {
    t.addCheck(
        "exists",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 2, 2, "expect exists CLASS|CLASS@OBJECT true|false");
            if (e.empty()) {
                e = ScenarioArgs::componentPath(a[0]);
            }
            return e.empty() ? ScenarioArgs::oneOf(a[1], {"true", "false"}) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            // `Class@Object` asks for the component on that object, `Class` for any live one.
            const ScenarioPath path = ScenarioArgs::toPath(a[0]);
            // Not finding the component is an answer here and no failure: with `false` it makes
            // the check hold. The lookup's error is only used as the found text when an object was
            // named.
            std::string missing;
            const bool exists = r.component(path, missing) != nullptr;
            const std::string found =
                exists ? "exists" : (path.objectName.empty() ? "none" : missing);
            return holds(exists == (a[1].text == "true"), found);
        });
}

// --- the log --------------------------------------------------------------------------------

std::string quotedLine(const Words& a, const char* usage) {
    // Shared by log and nolog. The quotes are demanded so that a line with spaces arrives as one
    // word.
    auto e = ScenarioArgs::count(a, 1, 1, usage);
    if (e.empty() && !a[0].quoted) {
        e = "the line must be a quoted text";
    }
    return e;
}

void addLog(ScenarioCommands& t) {
    t.addCheck(
        "log", [](const Words& a) { return quotedLine(a, "expect log \"LINE\""); },
        [](ScenarioRunner& r, const Words& a) {
            const auto& lines = Log::lines();
            // The search starts after the last matched line, so a row of log checks demands that
            // order. With lines A and B, `log "B"` moves the cursor to 2 and a later `log "A"`
            // fails.
            for (std::size_t i = r.logCursor; i < lines.size(); ++i) {
                if (lines[i].text == a[0].text) {
                    r.logCursor = i + 1;
                    // A matched error line is reported to the runner as expected, so this must
                    // happen only on a match.
                    if (lines[i].level == LogLevel::Error) {
                        r.errorExpected(a[0].text, false);
                    }
                    return holds(true, {});
                }
            }
            // The cursor stays where it was, so `until log` searches the same lines again together
            // with those logged since.
            return holds(false, "not logged");
        });
    t.addCheck(
        "nolog", [](const Words& a) { return quotedLine(a, "expect nolog \"LINE\""); },
        [](ScenarioRunner& r, const Words& a) {
            const auto& lines = Log::lines();
            // Looks only at lines after the last one matched by `log`, and leaves the cursor
            // alone, so several nolog checks in a row cover the same lines.
            for (std::size_t i = r.logCursor; i < lines.size(); ++i) {
                if (lines[i].text == a[0].text) {
                    return holds(false, "logged");
                }
            }
            return holds(true, {});
        });
    t.addCheck(
        "logcount",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 3, 3, "expect logcount \"LINE\" OP N");
            if (e.empty() && !a[0].quoted) {
                e = "the line must be a quoted text";
            }
            if (e.empty()) {
                e = ScenarioArgs::op(a[1]);
            }
            return e.empty() ? ScenarioArgs::wholeNumber(a[2]) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            // The count does not use the cursor, so lines already matched by `log` are counted too
            // and a later `log` is not affected.
            const int n = static_cast<int>(Log::count(a[0].text));
            const bool ok = ScenarioCompare::compare(n, a[1], a[2]);
            // Only a count that holds marks the line as expected; a failed one leaves the runner's
            // view of errors unchanged.
            if (ok) {
                r.errorExpected(a[0].text, true);
            }
            return holds(ok, std::to_string(n) + " times");
        });
}

// --- expect, until and print ----------------------------------------------------------------

std::string validateCheck(const ScenarioCommands& table, const Words& a) {
    if (a.empty()) {
        return "a check is missing";
    }
    const ScenarioCommands::Check* check = table.check(a[0].text);
    if (check == nullptr) {
        return "unknown check \"" + a[0].text + "\"";
    }
    return check->validate(Words(a.begin() + 1, a.end()));
}

// Uses the looked-up check without testing for nullptr, so validateCheck must have accepted the
// same words.
CheckResult evaluate(ScenarioRunner& r, const Words& a) {
    return ScenarioCommands::shared().check(a[0].text)->evaluate(r, Words(a.begin() + 1, a.end()));
}

void addExpectAndUntil(ScenarioCommands& t) {
    // The lambdas ask shared() when they are called and do not keep `t`, which is still being
    // filled and is only a local of the function that builds the table.
    t.addCommand(
        "expect", [](const Words& a) { return validateCheck(ScenarioCommands::shared(), a); },
        [](ScenarioRunner& r, const Words& a) { r.record(evaluate(r, a)); });
    t.addCommand(
        "until",
        [](const Words& a) {
            // A closing `within S` always counts as the time limit. A position tolerance therefore
            // needs its own in front, as in `until position T world 1 2 3 within 0.5 within 4`,
            // where only the last two words are removed.
            const bool limited = a.size() >= 2 && a[a.size() - 2].text == "within";
            if (limited) {
                auto e = ScenarioArgs::numberWithin(a.back(), 0.0, ScenarioArgs::kLongestWait);
                if (!e.empty()) {
                    return e;
                }
            }
            return validateCheck(ScenarioCommands::shared(),
                                 limited ? Words(a.begin(), a.end() - 2) : a);
        },
        [](ScenarioRunner& r, const Words& a) {
            // Must split the words just as the validator did, or the check would run on words it
            // never accepted.
            const bool limited = a.size() >= 2 && a[a.size() - 2].text == "within";
            const Words check = limited ? Words(a.begin(), a.end() - 2) : a;
            const double limit = limited ? ScenarioArgs::toNumber(a.back()) : kDefaultUntilSeconds;
            // Kept as a reference because the loop has to see the time move on; with a copy the
            // limit would never be reached.
            const Time& time = r.runtime().time();
            const double end = time.unscaledSinceStart() + limit;
            // Asked once before any frame runs, so a check that already holds costs no time, and
            // `within 0` asks exactly once.
            CheckResult result = evaluate(r, check);
            // The small slack absorbs rounding in summed frame times. Ten steps of 0.1 add up to
            // 0.9999999999999999, which without it would run an eleventh frame for a limit of 1 s.
            while (!result.holds && time.unscaledSinceStart() < end - 1e-9) {
                r.frames(1);
                result = evaluate(r, check);
            }
            if (!result.holds) {
                // Tells a timeout from a plain failed check, for example `still inactive after 10
                // s`.
                result.found = fmt::format("still {} after {} s", result.found, limit);
            }
            // Recorded once after the loop, so the tries on the way do not count as failures.
            r.record(result);
        });
}

void printStore(ScenarioRunner& r) {
    const SettingsStore& store = r.runtime().store();
    for (const auto& key : store.keys()) {
        const auto type = store.typeOf(key);
        // The name serves twice: it is printed, and it tells storeValue which getter to use, so it
        // must stay one of the words known there.
        const char* name = type == SettingsStore::StoreType::Int     ? "int"
                           : type == SettingsStore::StoreType::Float ? "float"
                                                                     : "string";
        r.out() << "store " << name << " \"" << key << "\" "
                << valueToText(storeValue(store, name, key)) << "\n";
    }
}

void addPrint(ScenarioCommands& t) {
    t.addCommand(
        "print",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 1, 1, "print store|scene|log|TARGET.FIELD");
            // The three fixed words are tested first and only other words have to be a field path.
            if (e.empty() && a[0].text != "store" && a[0].text != "scene" && a[0].text != "log") {
                e = ScenarioArgs::fieldPath(a[0]);
            }
            return e;
        },
        [](ScenarioRunner& r, const Words& a) {
            const std::string& what = a[0].text;
            if (what == "store") {
                printStore(r);
            } else if (what == "scene") {
                r.out() << "scene " << r.runtime().scenes().activeIndex() << " \""
                        << r.runtime().scenes().activeName() << "\"\n";
            } else if (what == "log") {
                for (const auto& line : Log::lines()) {
                    r.out() << "log " << line.text << "\n";
                }
            } else {
                Value v;
                std::string error;
                // A failed read prints its error in place of the value. Nothing is recorded, so
                // print does not decide whether a scenario passes.
                const bool ok = r.read(ScenarioArgs::toPath(a[0]), v, error);
                r.out() << what << " = " << (ok ? valueToText(v) : error) << "\n";
            }
        });
}

// `expect returns TARGET.OPERATION [ARG] OP VALUE`: the answer of an operation that gives one.
void addReturns(ScenarioCommands& t) {
    t.addCheck(
        "returns",
        [](const Words& a) {
            auto e = ScenarioArgs::count(a, 3, 4, "expect returns TARGET.OPERATION [ARG] OP VALUE");
            if (e.empty()) {
                e = ScenarioArgs::operationPath(a[0]);
            }
            // OP and VALUE are the last two words, so OP is at 1 without an ARG and at 2 with one.
            // With fewer than two words the subtraction wraps round, but then the count error is
            // set and the index is not used.
            const std::size_t op = a.size() - 2;
            if (e.empty() && a.size() == 4) {
                e = ScenarioArgs::literal(a[1]);
            }
            if (e.empty()) {
                e = ScenarioArgs::op(a[op]);
            }
            return e.empty() ? ScenarioArgs::literal(a[op + 1]) : e;
        },
        [](ScenarioRunner& r, const Words& a) {
            const ScenarioPath path = ScenarioArgs::toPath(a[0]);
            std::string error;
            Behaviour* target = r.component(path, error);
            if (target == nullptr) {
                return holds(false, error);
            }
            // Looked up again on the component actually found. An operation can exist and still
            // give no answer, which shows as an empty `evaluate` and fails the check.
            const OperationInfo* operation = target->classInfo().findOperation(path.member);
            if (operation == nullptr || !operation->evaluate) {
                return holds(false, path.text() + " gives no value");
            }
            // Without an ARG the operation still gets a value, a default one.
            const Value arg = a.size() == 4 ? ScenarioCompare::literalOf(a[1]) : Value{};
            const Value found = operation->evaluate(*target, arg);
            const std::size_t op = a.size() - 2;
            return holds(ScenarioCompare::compare(found, a[op], a[op + 1]), valueToText(found));
        });
}

}  // namespace

SceneObject* ScenarioChecks::objectOf(ScenarioRunner& r, const ScenarioToken& word,
                                      std::string& error) {
    // Quotes decide the meaning: `"Door"` is searched as an object name, while an unquoted word is
    // a path to a component or a reference field.
    if (word.quoted) {
        SceneObject* o = r.objectNamed(word.text);
        if (o == nullptr) {
            error = "no object named \"" + word.text + "\"";
        }
        return o;
    }
    return r.object(ScenarioArgs::toPath(word), error);
}

// Each entry has its own name, so the order of these calls does not matter. A new check that
// reused a name would replace the earlier one.
void ScenarioChecks::addTo(ScenarioCommands& table) {
    addScene(table);
    addStore(table);
    addField(table);
    addText(table);
    addActive(table);
    addEnabled(table);
    addPosition(table);
    addScale(table);
    addExists(table);
    addLog(table);
    addExpectAndUntil(table);
    addPrint(table);
    addReturns(table);
}

}  // namespace quorvik
