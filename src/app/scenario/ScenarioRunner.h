#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/ScenarioCommands.h"
#include "app/scenario/ScenarioLine.h"
#include "app/scenario/ScenarioPath.h"
#include "platform/core/Value.h"

namespace quorvik {

class Behaviour;
class DemoBot;
class FixedClock;
class Runtime;
class SceneObject;
struct FieldInfo;

// Runs a scenario file headless: every line is checked first (a file error stops it before
// anything runs), then the commands drive the app frame by frame and the checks are counted.
//
// Output: one "FAIL FILE:LINE: <check> -- <found>" line per failed check, then
// "N passed, N failed". Exit status 0 when nothing failed, 1 when a check failed, 2 for a file
// error.
class ScenarioRunner {
  public:
    struct Options {
        std::filesystem::path file;
        std::string dataDir;  // empty: a temporary folder, removed afterwards
        std::uint64_t seed = 1;
    };

    explicit ScenarioRunner(std::ostream& out);
    ~ScenarioRunner();

    int run(const Options& options);
    // Reads scenario text and checks every line, as a run does first; false when the text has
    // errors, which errors() then lists. For tools that check files without running them.
    bool parse(std::string_view text);
    const std::vector<std::string>& errors() const { return errors_; }

    // For a driver that makes its lines as it goes (the monkey): begin() sets the run up as a
    // file run does; runLine() checks one line and runs it, returning its error (nothing runs
    // then) or an empty text; end() shuts the app down.
    bool begin(const Options& options);
    std::string runLine(std::string_view text, int number);
    void end();

    // A scenario is a small text file; anything larger is a mistake, not one to read through.
    static constexpr std::size_t kMaxFileBytes = 4 << 20;
    static constexpr std::size_t kMaxLineBytes = 64 << 10;

    // --- for the commands ------------------------------------------------------------------
    Runtime& runtime() { return *runtime_; }
    FixedClock& clock() { return *clock_; }
    std::ostream& out() { return out_; }
    // Runs whole frames (the bot, when it plays, acts before each).
    void frames(std::uint64_t count);
    // The demo player of `game` ("drop" or "racer") plays, or stops.
    void setBot(std::string_view game, bool playing);
    // Ends the app and starts it again on the same data folder, with the first scene loaded
    // (as a player closing and reopening it). False, with `error`, when the store cannot open.
    bool restart(std::string& error);
    // The seed the next restart starts the random generator with.
    void setSeed(std::uint64_t seed) { seed_ = seed; }
    // Records the outcome of the check on the current line.
    void record(const CheckResult& result);
    // A line about the current command that is not a check ("NOTE FILE:LINE: text").
    void note(const std::string& text);
    // An error line the app logs fails a file run unless a log check names it. New ones are
    // taken up after every command (and before a log check looks), each with the command that
    // was running; those left are failed checks at a restart and at the end.
    void takeUpErrors();
    // A log check named this error line: the first one taken up with that text, or every one.
    void errorExpected(const std::string& text, bool every);

    // The component a path names (first live one of its class, or the one on the named object).
    Behaviour* component(const ScenarioPath& path, std::string& error) const;
    // The value of the field a path names, after its index and child steps.
    bool read(const ScenarioPath& path, Value& out, std::string& error) const;
    // A field of the component that `:Class` names on a referenced object.
    bool readThrough(const ScenarioPath& path, Value& out, std::string& error) const;
    // The object a path names: with a field, the object the field refers to (after child
    // steps); without one, the component's own object.
    SceneObject* object(const ScenarioPath& path, std::string& error) const;
    // The component of class path.onClass on the object the path names.
    Behaviour* componentOn(const ScenarioPath& path, std::string& error) const;
    // The component a reference field points to (no child steps), or nullptr; with `:Class`,
    // the component of that class on the object.
    Behaviour* referencedComponent(const ScenarioPath& path, std::string& error) const;
    SceneObject* objectNamed(const std::string& name) const;
    // Where `expect log` goes on searching from, and what `expect opened` has seen.
    std::size_t logCursor = 0;
    std::size_t openedCursor = 0;
    // Scene load requests counted by the previous `expect loadrequests`.
    std::uint64_t loadRequestCursor = 0;

  private:
    bool load(const std::filesystem::path& file);
    void splitLines(std::string_view text);
    bool validate();
    bool setUp(const Options& options);
    bool start(std::string& error);
    void execute(const ScenarioLine& line);
    std::string where(const ScenarioLine& line) const;
    void reportErrors();

    struct LoggedError {
        std::string command;  // "FILE:LINE: COMMAND", or the file and when outside a command
        std::string text;
    };

    std::ostream& out_;
    std::string fileName_;
    std::vector<ScenarioLine> lines_;
    std::vector<std::string> errors_;
    std::vector<std::pair<int, std::string>> tokenErrors_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<DemoBot> bot_;
    FixedClock* clock_ = nullptr;
    std::filesystem::path tempDir_;
    std::filesystem::path folder_;
    // The class-wide values before the first frame, for a restart.
    std::vector<std::pair<const FieldInfo*, Value>> classWideDefaults_;
    std::uint64_t seed_ = 1;
    const ScenarioLine* current_ = nullptr;
    bool watchErrors_ = false;
    std::vector<LoggedError> errorsLogged_;
    std::uint64_t logTakenUp_ = 0;
    // What runs when no command does.
    const char* outside_ = "start";
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace quorvik
