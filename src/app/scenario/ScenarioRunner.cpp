/*
 * Runs a scenario against a real runtime driven by a fixed clock and writes NOTE and FAIL lines
 * and a final tally. A whole file goes through run: load and validate collect every mistake before
 * anything starts, setUp prepares the data folder and starts the app, and each line is then
 * executed in turn. A caller that feeds single lines uses begin, then runLine for each, then end.
 * Commands and checks reach the app through the lookups at the bottom, which turn a ScenarioPath
 * into a component, value or object, or give an error text. Errors the app logs are gathered after
 * each command and count as failures unless a check has claimed them.
 */
#include "app/scenario/ScenarioRunner.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <system_error>

#include "app/AppRuntime.h"
#include "app/demo/DemoBot.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/DataFolder.h"
#include "platform/time/FixedClock.h"
#include "scenes/BuildTable.h"

namespace quorvik {

namespace fs = std::filesystem;

namespace {

// The command as written, without its comment and with its blanks tidied, for the FAIL lines.
std::string joinWords(const ScenarioWords& words) {
    std::string out;
    for (const auto& w : words) {
        if (!out.empty()) {
            out += ' ';
        }
        if (!w.quoted) {
            out += w.text;
            continue;
        }
        out += '"';
        for (char c : w.text) {
            // Quotes and backslashes inside a quoted word are escaped, so the word's end stays
            // clear in the report: a text of say "hi" is shown as "say \"hi\"".
            if (c == '"' || c == '\\') {
                out += '\\';
            }
            out += c;
        }
        out += '"';
    }
    return out;
}

}  // namespace

ScenarioRunner::ScenarioRunner(std::ostream& out) : out_(out) {}

// The runtime goes first because it works on files in the data folder. Only a folder made by setUp
// is removed, since tempDir_ stays empty when the caller named one, and the error_code form keeps
// a failed removal from throwing out of the destructor.
ScenarioRunner::~ScenarioRunner() {
    runtime_.reset();
    if (!tempDir_.empty()) {
        std::error_code ec;
        fs::remove_all(tempDir_, ec);
    }
}

// Returns 0 when nothing failed, 1 when a check failed or an unclaimed error was logged, and 2
// when the scenario could not be started because of its file, its lines or the set-up.
int ScenarioRunner::run(const Options& options) {
    fileName_ = options.file.string();
    Log::setConsoleEnabled(false);
    AppRuntime::registerClasses();
    // Every line is checked, so that one run names every mistake of the file.
    const bool readable = load(options.file);
    if (!readable || !validate()) {
        for (const auto& e : errors_) {
            out_ << e << "\n";
        }
        return 2;
    }
    // Switched on before setUp so that errors logged while the app launches count as well. They
    // are taken up before the first line runs, otherwise they would be blamed on that line.
    watchErrors_ = true;
    if (!setUp(options)) {
        for (const auto& e : errors_) {
            out_ << e << "\n";
        }
        return 2;
    }
    takeUpErrors();
    for (const auto& line : lines_) {
        execute(line);
    }
    // Names the phase for errors logged while no command is running: those of the shutdown below
    // appear as "(the app's end)".
    outside_ = "end";
    runtime_->shutdown();
    // The shutdown can log errors too, so they are collected and added to failed_ before the tally
    // and the exit code are formed.
    takeUpErrors();
    reportErrors();
    out_ << passed_ << " passed, " << failed_ << " failed\n";
    return failed_ > 0 ? 1 : 0;
}

// Starts the app without a script, for lines that come one at a time through runLine. watchErrors_
// is not switched on here, so logged errors are not turned into failures by this way in.
bool ScenarioRunner::begin(const Options& options) {
    fileName_ = options.file.string();
    Log::setConsoleEnabled(false);
    AppRuntime::registerClasses();
    return setUp(options);
}

// Splits, validates and executes one line and returns an error text, or an empty string once the
// line has run. A check that fails is not an error here: it is written to the output and counted
// by record.
std::string ScenarioRunner::runLine(std::string_view text, int number) {
    ScenarioLine line;
    line.number = number;
    std::string error;
    if (!ScenarioTokenizer::split(text, line.words, error) || line.words.empty()) {
        // A line without words splits without an error text, so it gets one here; an empty result
        // would tell the caller that it had run.
        return error.empty() ? "an empty line" : error;
    }
    line.text = joinWords(line.words);
    const ScenarioCommands::Command* command = ScenarioCommands::shared().command(line.verb());
    if (command == nullptr) {
        return "unknown command \"" + line.verb() + "\"";
    }
    if (error = command->validate(line.after(1)); !error.empty()) {
        return error;
    }
    execute(line);
    return {};
}

// Shuts the app down but keeps the runtime object until the destructor. Does nothing when begin
// failed before a runtime was made.
void ScenarioRunner::end() {
    if (runtime_) {
        runtime_->shutdown();
    }
}

// Reads the file and splits it into lines_. False means the file could not be used and errors_
// says why; mistakes within lines do not make it false, they wait in tokenErrors_ for validate.
bool ScenarioRunner::load(const fs::path& file) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        errors_.push_back(fileName_ + ": is a folder, not a scenario file");
        return false;
    }
    // A pipe or a device would hold the run on its first read, waiting for a writer.
    if (fs::exists(file, ec) && !fs::is_regular_file(file, ec)) {
        errors_.push_back(fileName_ +
                          ": is not a plain file (a pipe or a device), not a scenario file");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors_.push_back(fileName_ + ": cannot be read");
        return false;
    }
    // One byte past the limit tells a file that is too long (or a device without end).
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the end and fail flags, which is the normal case here;
    // only bad() means that reading itself went wrong. gcount then gives the true length.
    if (in.bad()) {
        errors_.push_back(fileName_ + ": cannot be read");
        return false;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) {
        errors_.push_back(fileName_ + ": longer than " + std::to_string(kMaxFileBytes) +
                          " bytes; a scenario is a small text file");
        return false;
    }
    splitLines(text);
    return true;
}

// Checks a text already in memory by the same size limit and rules as a file, without starting the
// app. True when no mistake was found.
bool ScenarioRunner::parse(std::string_view text) {
    if (fileName_.empty()) {
        fileName_ = "scenario";
    }
    if (text.size() > kMaxFileBytes) {
        errors_.push_back(fileName_ + ": longer than " + std::to_string(kMaxFileBytes) +
                          " bytes; a scenario is a small text file");
        return false;
    }
    splitLines(text);
    return validate();
}

void ScenarioRunner::splitLines(std::string_view text) {
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // The last line may lack a newline; then the whole rest is taken and the loop ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::string where = fileName_ + ":" + std::to_string(number) + ": ";
        if (raw.size() > kMaxLineBytes) {
            tokenErrors_.emplace_back(
                number, where + "longer than " + std::to_string(kMaxLineBytes) + " bytes");
            // A line that is too long or cannot be split is left out of lines_, but its error is
            // kept with its number, so the lines after it are still checked.
            continue;
        }
        ScenarioLine line;
        line.number = number;
        std::string error;
        if (!ScenarioTokenizer::split(raw, line.words, error)) {
            tokenErrors_.emplace_back(number, where + error);
            continue;
        }
        if (line.words.empty()) {
            continue;
        }
        line.text = joinWords(line.words);
        lines_.push_back(std::move(line));
    }
}

// Checks every line's verb and words and adds the splitting errors. The result also covers
// messages that were already in errors_.
bool ScenarioRunner::validate() {
    const ScenarioCommands& table = ScenarioCommands::shared();
    std::vector<std::pair<int, std::string>> errors;
    for (const auto& line : lines_) {
        const ScenarioCommands::Command* command = table.command(line.verb());
        std::string error;
        if (command == nullptr) {
            error = "unknown command \"" + line.verb() + "\"";
        } else {
            error = command->validate(line.after(1));
        }
        if (!error.empty()) {
            errors.emplace_back(line.number, where(line) + ": " + error);
        }
    }
    for (auto& [number, text] : tokenErrors_) {
        errors.emplace_back(number, std::move(text));
    }
    // Command errors and splitting errors come from two lists, each in file order; sorting by line
    // number merges them so that the report reads from top to bottom.
    std::stable_sort(errors.begin(), errors.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [number, text] : errors) {
        errors_.push_back(std::move(text));
    }
    return errors_.empty();
}

// Prepares what every start shares: the data folder, the seed and the first class-wide values. It
// is meant to run once; restart goes back to start alone and so keeps the folder and what the app
// stored there.
bool ScenarioRunner::setUp(const Options& options) {
    fs::path folder = options.dataDir;
    if (folder.empty()) {
        std::string pattern = (fs::temp_directory_path() / "quorvik-scenario-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real folder name
        // afterwards. tempDir_ is set at once, so that the destructor removes the folder even if a
        // later step fails.
        if (mkdtemp(pattern.data()) == nullptr) {
            errors_.push_back(fileName_ + ": cannot make a temporary data folder");
            return false;
        }
        tempDir_ = folder = pattern;
    }
    std::string error;
    if (!DataFolder::prepare(folder, &error)) {
        errors_.push_back(fileName_ + ": " + error);
        return false;
    }
    folder_ = folder;
    seed_ = options.seed;
    for (const ClassInfo* info : Registry::shared().classes()) {
        for (const FieldInfo& field : info->fields()) {
            const bool plain = field.type == "string" || field.type == "int" ||
                               field.type == "float" || field.type == "bool";
            // Recorded before the app first runs, while the values are still untouched. Only
            // single strings, numbers and booleans are kept; arrays and references are left out
            // and restart does not reset them.
            if (field.isStatic && !field.isArray && plain) {
                classWideDefaults_.emplace_back(&field, field.read(nullptr, 0));
            }
        }
    }
    if (!start(error)) {
        errors_.push_back(fileName_ + ": " + error);
        return false;
    }
    return true;
}

// Makes a new runtime on the same folder and seed and loads the first scene; used by both the
// launch and restart. False with `error` set when the store cannot be opened.
bool ScenarioRunner::start(std::string& error) {
    auto clock = std::make_unique<FixedClock>();
    // Taken before the move: the runtime owns the clock, so this pointer is valid only as long as
    // that runtime, and each start sets it anew.
    clock_ = clock.get();
    AppRuntime::Settings settings;
    settings.dataFolder = folder_;
    runtime_ = AppRuntime::create(std::move(clock), seed_, settings);
    // The store is opened before the first scene is loaded, so that scene can use stored data from
    // its beginning.
    if (!runtime_->store().open(folder_ / DataFolder::kStoreFileName, &error)) {
        return false;
    }
    Log::clearMemory();
    // The positions go back to the beginning together with the emptied log; old ones would skip
    // entries of the new run.
    logCursor = 0;
    openedCursor = 0;
    runtime_->loadNow(BuildTable::kFirstLoading);
    // The launch's own load of the first scene is not the script's.
    loadRequestCursor = runtime_->scenes().requestCount();
    return true;
}

// Acts like closing and reopening the app: stored data stays in the folder, everything held in
// memory goes. The old runtime must be gone before the class-wide values are written back, or its
// shutdown could change them again.
bool ScenarioRunner::restart(std::string& error) {
    runtime_->shutdown();
    runtime_.reset();
    // The log starts afresh: what no check has named by now never will be.
    takeUpErrors();
    reportErrors();
    // The bot was playing in the runtime that is now gone, so a script has to switch it on again
    // after a restart.
    bot_.reset();
    // A new process starts with the class-wide values as they were at the first start (handles
    // empty by themselves with their objects).
    for (const auto& [field, value] : classWideDefaults_) {
        field->write(nullptr, 0, value);
    }
    return start(error);
}

// The line must have been validated, as the verb is looked up without a null check. current_ is
// set only during the call; record and note depend on it, and errors are taken up before it is
// cleared so that they carry this line's number.
void ScenarioRunner::execute(const ScenarioLine& line) {
    current_ = &line;
    ScenarioCommands::shared().command(line.verb())->run(*this, line.after(1));
    takeUpErrors();
    current_ = nullptr;
}

// Moves errors logged since the last call into errorsLogged_, marked with the running command or
// the app's phase. The position advances even when errors are not being watched.
void ScenarioRunner::takeUpErrors() {
    const auto& lines = Log::lines();
    // The lines written since the last look, as far as memory still holds them.
    const auto fresh = static_cast<std::size_t>(
        std::min<std::uint64_t>(Log::written() - logTakenUp_, lines.size()));
    logTakenUp_ = Log::written();
    if (!watchErrors_) {
        return;
    }
    for (std::size_t i = lines.size() - fresh; i < lines.size(); ++i) {
        if (lines[i].level == LogLevel::Error) {
            errorsLogged_.push_back({current_ != nullptr
                                         ? where(*current_) + ": " + current_->text
                                         : fileName_ + ": (the app's " + outside_ + ")",
                                     lines[i].text});
        }
    }
}

// Claims a logged error so that it no longer counts as a failure. The text must match exactly.
// Without `every` only the oldest match is removed, so of two equal errors one stays and is still
// reported.
void ScenarioRunner::errorExpected(const std::string& text, bool every) {
    // Brings in errors logged since the last look, so that one raised within the present command
    // can be claimed as well.
    takeUpErrors();
    for (auto it = errorsLogged_.begin(); it != errorsLogged_.end();) {
        if (it->text != text) {
            ++it;
            continue;
        }
        it = errorsLogged_.erase(it);
        if (!every) {
            return;
        }
    }
}

// Turns each unclaimed error into a FAIL line and a failure. The list is emptied afterwards, so
// errors reported at a restart are not counted again at the end.
void ScenarioRunner::reportErrors() {
    for (const LoggedError& e : errorsLogged_) {
        ++failed_;
        out_ << "FAIL " << e.command
             << " -- error logged: " << joinWords({ScenarioToken{e.text, true}}) << "\n";
    }
    errorsLogged_.clear();
}

std::string ScenarioRunner::where(const ScenarioLine& line) const {
    return fileName_ + ":" + std::to_string(line.number);
}

// Runs all frames asked for by commands, one by one, so the bot gets its turn before each of them
// and can react to the frame before.
void ScenarioRunner::frames(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) {
        if (bot_) {
            bot_->beforeFrame(*runtime_);
        }
        runtime_->frame();
    }
}

void ScenarioRunner::setBot(std::string_view game, bool playing) {
    // Switching off drops whichever bot is playing; the game's name matters only when one is
    // switched on.
    bot_ = playing ? DemoBot::forGame(game) : nullptr;
}

// Counts a check's result; a pass prints nothing, a failure prints the command and what was found.
// May be called only while execute runs a line.
void ScenarioRunner::record(const CheckResult& result) {
    if (result.holds) {
        ++passed_;
        return;
    }
    ++failed_;
    out_ << "FAIL " << where(*current_) << ": " << current_->text << " -- " << result.found << "\n";
}

// Tells of something a command could not do without counting it as a failure, so the exit code
// stays as it is.
void ScenarioRunner::note(const std::string& text) {
    out_ << "NOTE " << where(*current_) << ": " << text << "\n";
}

SceneObject* ScenarioRunner::objectNamed(const std::string& name) const {
    // Where several objects share a name (the BACK buttons of several panels), the active one
    // is meant; an inactive object is found when no active one has the name.
    if (SceneObject* active = runtime_->world().find(name)) {
        return active;
    }
    return runtime_->world().findIncludingInactive(name);
}

// Finds the component named by the first part of the path, Class or Class@Object, and ignores the
// rest. On nullptr, `error` says whether the object or the component is missing.
Behaviour* ScenarioRunner::component(const ScenarioPath& path, std::string& error) const {
    if (path.objectName.empty()) {
        Behaviour* b = runtime_->world().findComponent(path.className, true);
        if (b == nullptr) {
            error = "no live " + path.className;
        }
        return b;
    }
    SceneObject* o = objectNamed(path.objectName);
    if (o == nullptr) {
        error = "no object named \"" + path.objectName + "\"";
        return nullptr;
    }
    Behaviour* b = o->findComponent(path.className);
    if (b == nullptr) {
        error = "\"" + path.objectName + "\" has no " + path.className;
    }
    return b;
}

// Reads the value a path leads to: the field, then its array entry, then the child steps one after
// another. A `:Class` without a field is ignored here, because componentOn uses this function to
// find the object that carries it.
bool ScenarioRunner::read(const ScenarioPath& path, Value& out, std::string& error) const {
    if (!path.onMember.empty()) {
        return readThrough(path, out, error);
    }
    const FieldInfo* field = path.field(error);
    if (field == nullptr) {
        return false;
    }
    Behaviour* instance = nullptr;
    if (!field->isStatic) {
        instance = component(path, error);
        if (instance == nullptr) {
            return false;
        }
    }
    // Entries count from 0, so an array of 3 refuses [3]. The size is asked for now because it may
    // differ from one object to the next.
    if (field->isArray && path.index >= field->size(instance)) {
        error = path.className + "." + path.member + " has " +
                std::to_string(field->size(instance)) + " entries";
        return false;
    }
    out = field->read(instance, path.index);
    // Each step replaces the object in `out` with one of its children, so /1/0 means the first
    // child of the second child. A value that holds no object ends the walk with an error.
    for (int step : path.childSteps) {
        auto* o = std::get_if<SceneObject*>(&out);
        if (o == nullptr || *o == nullptr) {
            error = "the reference is empty";
            return false;
        }
        SceneObject* child = (*o)->child(static_cast<std::size_t>(step));
        if (child == nullptr) {
            error = "\"" + (*o)->name() + "\" has no child " + std::to_string(step);
            return false;
        }
        out = child;
    }
    return true;
}

// For `X.panel:Image.fillAmount` this finds X, follows panel to its object, takes the Image there
// and reads fillAmount.
bool ScenarioRunner::readThrough(const ScenarioPath& path, Value& out, std::string& error) const {
    const FieldInfo* field = path.onField(error);
    // The field name is cut off first: componentOn asks object, which would come back here and
    // never end if onMember were still set.
    Behaviour* c = field != nullptr ? componentOn(path.withoutOnMember(), error) : nullptr;
    if (c == nullptr) {
        return false;
    }
    // -1 is the path's own mark for "no index"; the field after `:Class` is read as a whole.
    out = field->read(field->isStatic ? nullptr : c, -1);
    return true;
}

// Finds the object a path means. Without a member it is the object carrying the component; with
// one it is the object the field refers to. An empty reference and a value that is no reference
// both give nullptr, with different error texts.
SceneObject* ScenarioRunner::object(const ScenarioPath& path, std::string& error) const {
    if (!path.onMember.empty()) {
        Value v;
        if (!readThrough(path, v, error)) {
            return nullptr;
        }
        auto* o = std::get_if<SceneObject*>(&v);
        if (o == nullptr || *o == nullptr) {
            error = path.text() + (o == nullptr ? " is not a reference" : " is empty");
            return nullptr;
        }
        return *o;
    }
    if (!path.hasMember()) {
        Behaviour* b = component(path, error);
        return b != nullptr ? &b->object() : nullptr;
    }
    Value v;
    if (!read(path, v, error)) {
        return nullptr;
    }
    auto* o = std::get_if<SceneObject*>(&v);
    if (o == nullptr) {
        error = path.text() + " is not a reference";
        return nullptr;
    }
    if (*o == nullptr) {
        error = path.text() + " is empty";
    }
    return *o;
}

Behaviour* ScenarioRunner::componentOn(const ScenarioPath& path, std::string& error) const {
    // object does not look at onClass, so it returns the object on which that class is then
    // searched.
    SceneObject* o = object(path, error);
    if (o == nullptr) {
        return nullptr;
    }
    Behaviour* c = o->findComponent(path.onClass);
    if (c == nullptr) {
        error = "\"" + o->name() + "\" has no " + path.onClass;
    }
    return c;
}

// Gives the component a path refers to, either through `:Class` or through a field that itself
// refers to a component.
Behaviour* ScenarioRunner::referencedComponent(const ScenarioPath& path, std::string& error) const {
    if (!path.onClass.empty()) {
        return componentOn(path, error);
    }
    const FieldInfo* field = path.field(error);
    // A field that does not refer to a component, or a path with child steps, gives nullptr
    // without an error text, so callers cannot rely on `error` being set.
    if (field == nullptr || !field->component || !path.childSteps.empty()) {
        return nullptr;
    }
    Behaviour* instance = nullptr;
    if (!field->isStatic) {
        instance = component(path, error);
        if (instance == nullptr) {
            return nullptr;
        }
    }
    return field->component(instance, path.index);
}

}  // namespace quorvik
