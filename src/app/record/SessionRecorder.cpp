/*
 * Writes a running game as a scenario file that plays the same session back. open() has to succeed
 * before begin() writes the starting state; afterFrame() then adds one frame at a time, and end()
 * closes with the scene, score and store the replay should arrive at. Between those calls the
 * listener set by begin() gathers input in frameEvents_, which afterFrame() writes out and
 * empties.
 */
#include "app/record/SessionRecorder.h"

#include <spdlog/fmt/fmt.h>

#include "drop/run/GameManager.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/SettingsStore.h"

namespace quorvik {

namespace {

std::string quotedText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// Numbers as the scenario reads them back to the same bits.
std::string exact(double v) {
    // Seventeen significant digits bring any double back unchanged, and nine do the same for a
    // float. The float overload keeps values short: 0.1f is written as 0.100000001, not as its
    // long double expansion.
    return fmt::format("{:.17g}", v);
}
std::string exact(float v) {
    return fmt::format("{:.9g}", v);
}

}  // namespace

bool SessionRecorder::open(std::string& error) {
    out_.open(file_, std::ios::trunc);
    if (!out_) {
        error = "cannot write " + file_.string();
        return false;
    }
    return true;
}

void SessionRecorder::begin(Runtime& runtime, const Start& start) {
    out_ << "# A recorded session; replay it with quorvik --scenario FILE.\n";
    writeStore(runtime, "store", "");
    // The first scene loads again on the recorded save data, with the recorded seed.
    out_ << "restart seed " << start.seed << "\n";
    out_ << "ads-option " << quotedText(fmt::format("show={}", exact(start.adShowSeconds))) << "\n";
    if (!start.adsOption.empty()) {
        out_ << "ads-option " << quotedText(start.adsOption) << "\n";
    }
    // A negative index stands for no chosen start scene, and no load line is written.
    if (start.startScene >= 0) {
        out_ << "load " << start.startScene << "\n";
    }
    if (Input* input = runtime.service<Input>()) {
        // The listener holds a pointer to this recorder, so the recorder must stay alive and in
        // place until end() removes it.
        input->setEventListener([this](const std::vector<InputEvent>& events) {
            frameEvents_.insert(frameEvents_.end(), events.begin(), events.end());
        });
    }
}

void SessionRecorder::afterFrame(Runtime& runtime, double frameSeconds) {
    // The step is written only when it changes and holds for the frames after it. A frame time of
    // zero or less writes nothing and leaves the last step in force.
    if (frameSeconds != lastFrameSeconds_ && frameSeconds > 0.0) {
        out_ << "dt " << exact(frameSeconds) << "\n";
        lastFrameSeconds_ = frameSeconds;
    }
    const Vec2 screen = Screen::sizeOf(runtime);
    if (screen != lastScreen_) {
        out_ << fmt::format("screen {:.0f} {:.0f}\n", screen.x, screen.y);
        lastScreen_ = screen;
    }
    // Events go before the frames line, so the replay has received them when it runs that frame.
    for (const InputEvent& e : frameEvents_) {
        writeEvent(e);
    }
    frameEvents_.clear();
    out_ << "frames 1\n";
    ++frames_;
}

void SessionRecorder::writeEvent(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            out_ << "pointer down " << exact(e.position.x) << " " << exact(e.position.y) << "\n";
            pointer_ = e.position;
            break;
        case InputEvent::Kind::PointerMove:
            out_ << "pointer move " << exact(e.position.x) << " " << exact(e.position.y) << "\n";
            pointer_ = e.position;
            break;
        case InputEvent::Kind::PointerUp:
            // The replay releases where the pointer is.
            if (e.position != pointer_) {
                out_ << "pointer move " << exact(e.position.x) << " " << exact(e.position.y)
                     << "\n";
                pointer_ = e.position;
            }
            out_ << "pointer up\n";
            break;
        case InputEvent::Kind::KeyDown:
            out_ << "key " << quotedText(e.key) << " down\n";
            break;
        case InputEvent::Kind::KeyUp:
            out_ << "key " << quotedText(e.key) << " up\n";
            break;
        case InputEvent::Kind::Acceleration:
            out_ << "tilt " << exact(e.acceleration.x) << " " << exact(e.acceleration.y) << " "
                 << exact(e.acceleration.z) << "\n";
            break;
    }
}

// The same walk over the store serves both ends of the file. With an empty op it gives lines like
// store int "k" 5, and with "== " it gives expect store int "k" == 5.
void SessionRecorder::writeStore(Runtime& runtime, const char* prefix, const char* op) {
    const SettingsStore& store = runtime.store();
    for (const std::string& key : store.keys()) {
        const auto type = store.typeOf(key);
        if (!type) {
            continue;
        }
        std::string value;
        const char* name = "string";
        if (*type == SettingsStore::StoreType::Int) {
            name = "int";
            value = std::to_string(store.getInt(key));
        } else if (*type == SettingsStore::StoreType::Float) {
            name = "float";
            value = exact(store.getFloat(key));
        } else {
            value = quotedText(store.getString(key));
        }
        out_ << prefix << " " << name << " " << quotedText(key) << " " << op << value << "\n";
    }
}

bool SessionRecorder::end(Runtime& runtime) {
    if (Input* input = runtime.service<Input>()) {
        // An empty listener replaces the one that points to this recorder.
        input->setEventListener({});
    }
    out_ << fmt::format("# {} frames; the session ended here.\n", frames_);
    out_ << "expect scene " << runtime.scenes().activeIndex() << "\n";
    // The score is expected only if a GameManager exists at the end.
    if (const GameManager* manager = GameManager::instance().get()) {
        out_ << "expect field GameManager.score == " << manager->score << "\n";
    }
    writeStore(runtime, "expect store", "== ");
    // Flushing first lets a write that fails late still show in the result. Stream errors stick,
    // so a failure in any earlier frame is reported here too.
    out_.flush();
    return static_cast<bool>(out_);
}

}  // namespace quorvik
