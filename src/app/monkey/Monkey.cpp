/*
 * Turns random draws into scenario lines, feeds them one at a time to a scenario runner and sorts
 * what came of each: refused, thrown, logged an error or passed. A weighted draw picks one of the
 * line makers, and several of them first look at the running world, store or screen so that their
 * lines name things that exist. The draws share one generator seeded at the start of the run, so
 * adding, dropping or reordering a draw shifts the events that follow for the same seed. Errors
 * are found by reading the log lines added since the last look.
 */
#include "app/monkey/Monkey.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <climits>
#include <exception>
#include <ostream>

#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"

namespace quorvik {

namespace {

// A quoted scenario text.
std::string quote(const std::string& text) {
    // A quote or backslash inside the text gets a backslash in front, so a"b becomes "a\"b". Other
    // characters pass through unchanged.
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// Object names a `Class@Object` target can carry as one word.
bool plainName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

constexpr std::uint64_t kEventsPerLogClear = 1000;

const std::vector<std::string> kKeys = {"back", "g", "p", "a", "d", "left", "right", "space"};
const std::vector<std::string> kNetworks = {"primary", "secondary", "video"};
const std::vector<std::string> kAdEvents = {"loaded",   "failed",  "opened", "closed",
                                            "finished", "skipped", "clicked"};

}  // namespace

// The runner is handed discard_ while the members are being built, so discard_ must stay declared
// before runner_.
Monkey::Monkey(std::ostream& out) : out_(out), runner_(discard_) {}

int Monkey::run(const Options& options) {
    random_.seed(options.seed);
    ScenarioRunner::Options setUp;
    setUp.file = "monkey";
    setUp.dataDir = options.dataDir;
    setUp.seed = options.seed;
    if (!runner_.begin(setUp)) {
        for (const auto& e : runner_.errors()) {
            out_ << e << "\n";
        }
        return 2;
    }
    // Each scene puts two entries in the list, its index and its quoted name, which is why the
    // summary halves the size to count scenes.
    for (const SceneInfo& scene : runner_.runtime().scenes().table()) {
        sceneWords_.push_back(std::to_string(scene.index));
        sceneWords_.push_back(quote(scene.name));
    }
    std::shuffle(sceneWords_.begin(), sceneWords_.end(), random_);

    std::uint64_t thrown = 0;
    std::uint64_t erred = 0;
    std::uint64_t refused = 0;
    std::uint64_t provokedErrors = 0;
    for (std::uint64_t n = 1; n <= options.events; ++n) {
        // Only call() sets this text. Left over from an earlier event, it could excuse an error
        // that a later one caused.
        calledWith_.clear();
        const std::string line = nextEvent();
        bool threw = false;
        try {
            // The remainder keeps the event number within an int however long the run is.
            if (const std::string error = runner_.runLine(line, static_cast<int>(n % INT_MAX));
                !error.empty()) {
                // A refusal is printed and tallied but does not fail the event by itself; only a
                // throw or a logged error does.
                ++refused;
                out_ << "REFUSED event " << n << ": " << line << " -- " << error << "\n";
            }
        } catch (const std::exception& e) {
            threw = true;
            out_ << "THROWN event " << n << ": " << line << " -- " << e.what() << "\n";
        } catch (...) {
            threw = true;
            out_ << "THROWN event " << n << ": " << line << " -- not a std::exception\n";
        }
        bool faulty = threw;
        // The log is read after a throw too, so that those lines are charged to this event and not
        // to the next.
        for (const std::string& text : newErrors()) {
            if (answersOwnFault(text, calledWith_)) {
                ++provokedErrors;
                continue;
            }
            faulty = true;
            out_ << "ERROR event " << n << ": " << line << " -- " << text << "\n";
        }
        // An event that both threw and logged errors counts once, as thrown, and several error
        // lines still make one failed event.
        if (threw) {
            ++thrown;
        } else if (faulty) {
            ++erred;
        }
        // The log is kept in memory for checks, which the monkey makes none of.
        if (n % kEventsPerLogClear == 0) {
            // This has to come after newErrors() has read the event's lines, or they would be
            // dropped unseen.
            Log::clearMemory();
        }
        // The scene is sampled once after each event, so one that was entered and left within a
        // single event is not counted as visited.
        const int active = runner_.runtime().scenes().activeIndex();
        if (std::find(scenesSeen_.begin(), scenesSeen_.end(), active) == scenesSeen_.end()) {
            scenesSeen_.push_back(active);
        }
    }
    // Taken before end(), so the number describes the world as the last event left it.
    const std::size_t objects = runner_.runtime().world().objectCount();
    runner_.end();
    // The end of the run logs too (a store that cannot save).
    for (const std::string& text : newErrors()) {
        ++erred;
        out_ << "ERROR at the end: " << text << "\n";
    }
    out_ << fmt::format(
                "monkey seed {}: {} events, {} frames, {} of {} scenes visited, {} refused, {} "
                "objects at the end, {} error lines answering the monkey's own faults",
                options.seed, options.events, runner_.runtime().time().frameCount(),
                scenesSeen_.size(), sceneWords_.size() / 2, refused, objects, provokedErrors)
         << "\n";
    // Errors at the end are added per line and belong to no event, so failed can exceed the number
    // of events. With 10 events all failed and one more line at the end it is 11, and the min
    // below prints 0 passed instead of wrapping the unsigned subtraction.
    const std::uint64_t failed = thrown + erred;
    out_ << options.events - std::min(failed, options.events) << " passed, " << failed
         << " failed\n";
    return failed > 0 ? 1 : 0;
}

bool Monkey::answersOwnFault(const std::string& text, const std::string& calledWith) {
    // What the games log when an ad network fails to show: the monkey's fills, results and
    // events are the only failures the sandbox has.
    static const std::vector<std::string> kNetworkFailures = {"The ad failed to be shown."};
    // This text must be the whole line, whereas a call's argument may stand anywhere in it.
    if (std::find(kNetworkFailures.begin(), kNetworkFailures.end(), text) !=
        kNetworkFailures.end()) {
        return true;
    }
    // An operation refusing the text the monkey made up for it names that text.
    return !calledWith.empty() && text.find(calledWith) != std::string::npos;
}

std::vector<std::string> Monkey::newErrors() {
    // The fresh lines are the last ones in memory, and their number is capped at what is still
    // kept. With 1040 written, 1000 seen and 30 kept, the last 30 are read. The count seen starts
    // at zero, so errors logged during set-up turn up at the first look.
    const auto& lines = Log::lines();
    const auto fresh =
        static_cast<std::size_t>(std::min<std::uint64_t>(Log::written() - logSeen_, lines.size()));
    logSeen_ = Log::written();
    std::vector<std::string> errors;
    for (std::size_t i = lines.size() - fresh; i < lines.size(); ++i) {
        if (lines[i].level == LogLevel::Error) {
            errors.push_back(lines[i].text);
        }
    }
    return errors;
}

int Monkey::between(int low, int high) {
    // Both ends can be drawn. The arguments of a call must be both int or both double, since a mix
    // fits neither overload better and does not compile.
    return std::uniform_int_distribution<int>(low, high)(random_);
}

double Monkey::between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

std::string Monkey::nextEvent() {
    // Weights: mostly frames, touches and clicks, as a player's session is.
    struct Kind {
        int weight;
        std::string (Monkey::*make)();
    };
    // The weights add up to 100, so each reads as a percentage. The real share of frames and
    // pointer events is a little higher when click(), storeWrite() or call() finds nothing to act
    // on and falls back to them.
    static const Kind kinds[] = {
        {20, &Monkey::frames},    {20, &Monkey::pointer}, {4, &Monkey::key},  {3, &Monkey::tilt},
        {16, &Monkey::click},     {4, &Monkey::load},     {12, &Monkey::ads}, {8, &Monkey::device},
        {3, &Monkey::storeWrite}, {10, &Monkey::call},
    };
    int total = 0;
    for (const Kind& k : kinds) {
        total += k.weight;
    }
    // The roll walks down the table, losing each weight it passes. A roll of 45 drops to 25 after
    // frames, to 5 after pointer and to 1 after key, which is below the 3 of tilt, so tilt is
    // made.
    int roll = between(0, total - 1);
    for (const Kind& k : kinds) {
        if (roll < k.weight) {
            return (this->*k.make)();
        }
        roll -= k.weight;
    }
    // The roll is below the total, so the loop has returned by now; this gives the function a
    // value on every path.
    return frames();
}

std::string Monkey::frames() {
    // One time in ten the line runs a span of game time instead of one to three frames.
    if (between(0, 9) == 0) {
        return fmt::format("seconds {:.2f}", between(0.05, 0.5));
    }
    return "frames " + std::to_string(between(1, 3));
}

std::string Monkey::pointer() {
    const Screen& screen = runner_.runtime().service<Device>()->screen();
    // A little beyond the screen too: fingers slide off its edges.
    const auto x = [&] { return between(-20.0, screen.width() + 20.0); };
    const auto y = [&] { return between(-20.0, screen.height() + 20.0); };
    switch (between(0, 5)) {
        case 0:
            return fmt::format("pointer down {:.1f} {:.1f}", x(), y());
        case 1:
            return fmt::format("pointer move {:.1f} {:.1f}", x(), y());
        case 2:
            return "pointer up";
        case 3:
            return fmt::format("drag {:.1f} {:.1f} {}", between(-400.0, 400.0),
                               between(-400.0, 400.0), between(1, 8));
        // Draws 4 and 5 both land here, so a tap is twice as likely as any other pointer line.
        default:
            return fmt::format("tap {:.1f} {:.1f}", x(), y());
    }
}

std::string Monkey::key() {
    const std::string& name = pick(kKeys);
    // Down and up are drawn independently, so a key can stay held over many events or be released
    // without having been pressed.
    switch (between(0, 2)) {
        case 0:
            return "key " + name + " down";
        case 1:
            return "key " + name + " up";
        default:
            return "press-key " + name;
    }
}

std::string Monkey::tilt() {
    return fmt::format("tilt {:.2f} {:.2f} {:.2f}", between(-1.5, 1.5), between(-1.5, 1.5),
                       between(-1.5, 1.5));
}

std::string Monkey::click() {
    std::vector<std::string> names;
    for (Button* button : runner_.runtime().world().findComponents<Button>(true)) {
        // Buttons that share a name each add it, which makes that name likelier to be drawn.
        if (button->acceptsInput()) {
            names.push_back(button->object().name());
        }
    }
    if (names.empty()) {
        return pointer();
    }
    return "click " + quote(pick(names));
}

std::string Monkey::load() {
    // The position wraps round, so as many loads as the list has entries go through every scene
    // twice, once by index and once by name. The list must not be empty.
    const std::string& scene = sceneWords_[nextScene_];
    nextScene_ = (nextScene_ + 1) % sceneWords_.size();
    return "load " + scene;
}

std::string Monkey::ads() {
    const std::string& network = pick(kNetworks);
    // The video network has two ad kinds of its own; the other two networks share the remaining
    // three.
    const std::string kind =
        network == "video" ? (between(0, 1) == 0 ? "video" : "rewardedVideo")
                           : pick(std::vector<std::string>{"interstitial", "rewarded", "banner"});
    switch (between(0, 3)) {
        case 0: {
            const int fill = between(0, 2);
            return "ads " + network + " " + kind + " " +
                   (fill == 0   ? "fill"
                    : fill == 1 ? "nofill"
                                : "error \"no fill today\"");
        }
        // The result line names no network or kind, so the two drawn above go unused here.
        case 1:
            return "video-result " +
                   pick(std::vector<std::string>{"finished", "skipped", "failed"});
        default:
            return "ad " + network + " " + kind + " " + pick(kAdEvents);
    }
}

std::string Monkey::device() {
    switch (between(0, 3)) {
        case 0:
            return std::string("online ") + (between(0, 1) == 0 ? "true" : "false");
        case 1:
            // Days stop at 28 so that the date exists in every month.
            return fmt::format("clock {:04}-{:02}-{:02} {:02}:{:02}:{:02}", between(1971, 2099),
                               between(1, 12), between(1, 28), between(0, 23), between(0, 59),
                               between(0, 59));
        case 2:
            // The empty message and the one with a quote inside exercise the quoting: the latter
            // is written as "a\"quote".
            return "push message " +
                   quote(pick(std::vector<std::string>{"", "news", "reward", "a\"quote"}));
        default:
            // Width and height are drawn apart, so the screen may be upright or wide. pointer()
            // takes its range from the new size afterwards.
            return fmt::format("screen {} {}", between(240, 2160), between(240, 2160));
    }
}

// Counts the app keeps, set to their edges: what adds to them next must not wrap.
std::string Monkey::storeWrite() {
    const SettingsStore& store = runner_.runtime().store();
    std::vector<std::string> keys;
    for (const std::string& key : store.keys()) {
        // Only keys already stored as integers are chosen, so the write neither adds a key nor
        // changes a type. The name must be plain because it goes into the line unquoted.
        if (plainName(key) && store.typeOf(key) == SettingsStore::StoreType::Int) {
            keys.push_back(key);
        }
    }
    if (keys.empty()) {
        return frames();
    }
    const std::vector<int> values = {INT_MAX, INT_MAX - 2, INT_MIN, -1, 0, 1, 3, between(0, 500)};
    return "store int " + pick(keys) + " " + std::to_string(pick(values));
}

std::string Monkey::call() {
    std::vector<Behaviour*> targets;
    for (const auto& object : runner_.runtime().world().objects()) {
        if (!plainName(object->name())) {
            continue;
        }
        for (const auto& component : object->components()) {
            // Components without operations are left out here, because pick() needs a list with at
            // least one entry.
            if (!component->classInfo().operations().empty()) {
                targets.push_back(component.get());
            }
        }
    }
    if (targets.empty()) {
        return frames();
    }
    Behaviour* target = pick(targets);
    const ClassInfo& info = target->classInfo();
    const OperationInfo& op = pick(info.operations());
    std::string line = "call " + info.name() + "@" + target->object().name() + "." + op.name;
    switch (op.arg) {
        case ArgKind::None:
            break;
        case ArgKind::Bool:
            line += between(0, 1) == 0 ? " true" : " false";
            break;
        case ArgKind::Int:
            // The range crosses zero, so negative arguments are tried as well as small positive
            // ones.
            line += " " + std::to_string(between(-2, 12));
            break;
        case ArgKind::Float:
            line += fmt::format(" {:.2f}", between(-2.0, 10.0));
            break;
        case ArgKind::String:
            // The quotes are part of the remembered text. An empty argument is therefore kept as
            // two quote marks, and an error is excused only if it repeats the argument in its
            // quoted form.
            calledWith_ = quote(pick(
                std::vector<std::string>{"", "continue", "banana", "Life_1", "Menu", "GamePlay"}));
            line += " " + calledWith_;
            break;
    }
    return line;
}

}  // namespace quorvik
