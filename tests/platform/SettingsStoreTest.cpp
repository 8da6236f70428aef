#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace quorvik {
namespace {

namespace fs = std::filesystem;
using StoreType = SettingsStore::StoreType;

bool logged(LogLevel level, std::string_view part) {
    for (const LogLine& line : Log::lines()) {
        if (line.level == level && line.text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<fs::path> setAsideFiles(const fs::path& folder) {
    static const std::regex pattern(R"(profile\.db\.corrupt-\d{8}T\d{6}Z)");
    std::vector<fs::path> found;
    for (const auto& item : fs::directory_iterator(folder)) {
        if (std::regex_match(item.path().filename().string(), pattern)) {
            found.push_back(item.path());
        }
    }
    return found;
}

// Runs SQL on the file through a second connection, as another program would.
void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setConsoleEnabled(false);
        Log::clearMemory();
    }

    fs::path file() const { return folder.path() / DataFolder::kStoreFileName; }
    void reopen() {
        store.close();
        ASSERT_TRUE(store.open(file()));
    }

    test::TempFolder folder;
    SettingsStore store;
};

TEST_F(SettingsStoreTest, AbsentKeysReadAsDefaults) {
    store.openInMemory();
    EXPECT_EQ(store.getInt("missing"), 0);
    EXPECT_EQ(store.getFloat("missing"), 0.0f);
    EXPECT_EQ(store.getString("missing"), "");
    EXPECT_FALSE(store.contains("missing"));
    EXPECT_FALSE(store.typeOf("missing").has_value());
    EXPECT_FALSE(store.hasPendingWrites());
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(SettingsStoreTest, ReadingWithAnotherTypeGivesTheDefaultAndWarns) {
    store.openInMemory();
    store.setInt("anInt", 7);
    store.setFloat("aFloat", 2.5f);
    store.setString("aString", "text");

    EXPECT_EQ(store.getFloat("anInt"), 0.0f);
    EXPECT_TRUE(logged(LogLevel::Warning, "\"anInt\" holds a int but was read as a float"));
    EXPECT_EQ(store.getString("anInt"), "");
    EXPECT_TRUE(logged(LogLevel::Warning, "\"anInt\" holds a int but was read as a string"));
    EXPECT_EQ(store.getInt("aFloat"), 0);
    EXPECT_TRUE(logged(LogLevel::Warning, "\"aFloat\" holds a float but was read as a int"));
    EXPECT_EQ(store.getInt("aString"), 0);
    EXPECT_TRUE(logged(LogLevel::Warning, "\"aString\" holds a string but was read as a int"));

    // The stored values are untouched by the wrong reads.
    EXPECT_EQ(store.getInt("anInt"), 7);
    EXPECT_EQ(store.getFloat("aFloat"), 2.5f);
    EXPECT_EQ(store.getString("aString"), "text");
}

TEST_F(SettingsStoreTest, WritingWithAnotherTypeReplacesTheValueAndWarns) {
    ASSERT_TRUE(store.open(file()));
    store.setInt("key", 1);
    ASSERT_TRUE(store.commit());
    store.setString("key", "one");
    EXPECT_TRUE(logged(LogLevel::Warning, "\"key\" held a int and is now written as a string"));

    reopen();
    EXPECT_EQ(store.typeOf("key"), StoreType::String);
    EXPECT_EQ(store.getString("key"), "one");
}

TEST_F(SettingsStoreTest, AnyKeyTextRoundTripsThroughAReopen) {
    const std::vector<std::string> keys = {
        "",
        "\"quoted\" and 'single'",
        "'; DROP TABLE settings; --",
        "Ünïcødé ключ 🎲",
        "life",
        "Life",
        std::string("nul\0inside", 10),
        std::string(2000, 'k'),
    };
    ASSERT_TRUE(store.open(file()));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        store.setString(keys[i], "value " + std::to_string(i) + ": " + keys[i]);
    }
    reopen();

    std::vector<std::string> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(store.keys(), sorted);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store.getString(keys[i]), "value " + std::to_string(i) + ": " + keys[i])
            << "key #" << i;
    }
}

TEST_F(SettingsStoreTest, ValuesSurviveCloseAndReopenExactly) {
    const std::vector<int> ints = {0, 1, -1, INT_MAX, INT_MIN};
    const std::vector<float> floats = {
        0.1f,
        -0.0f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        -std::numeric_limits<float>::infinity(),
        123456.789f,
    };
    const std::vector<std::string> strings = {"", "true", "line\nbreak", std::string(100000, 'x')};

    ASSERT_TRUE(store.open(file()));
    for (std::size_t i = 0; i < ints.size(); ++i) {
        store.setInt("int" + std::to_string(i), ints[i]);
    }
    ASSERT_TRUE(store.commit());
    EXPECT_FALSE(store.hasPendingWrites());
    // These are left for close() to commit.
    for (std::size_t i = 0; i < floats.size(); ++i) {
        store.setFloat("float" + std::to_string(i), floats[i]);
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
        store.setString("string" + std::to_string(i), strings[i]);
    }
    store.setFloat("nan", std::nanf(""));
    EXPECT_TRUE(store.hasPendingWrites());
    EXPECT_EQ(store.getFloat("float0"), 0.1f);

    reopen();
    EXPECT_EQ(store.path(), file());
    for (std::size_t i = 0; i < ints.size(); ++i) {
        EXPECT_EQ(store.getInt("int" + std::to_string(i)), ints[i]);
    }
    for (std::size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat("float" + std::to_string(i))),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << floats[i];
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(store.getString("string" + std::to_string(i)), strings[i]);
    }
    EXPECT_TRUE(std::isnan(store.getFloat("nan")));
    EXPECT_EQ(store.typeOf("int0"), StoreType::Int);
    EXPECT_EQ(store.typeOf("float0"), StoreType::Float);
    EXPECT_EQ(store.typeOf("string0"), StoreType::String);
    EXPECT_FALSE(store.hasPendingWrites());
}

TEST_F(SettingsStoreTest, FailedCommitKeepsTheChangesForTheNextCommit) {
    ASSERT_TRUE(store.open(file()));
    store.setInt("before", 1);
    ASSERT_TRUE(store.commit());

    // Another connection holding the write lock makes the commit fail without waiting.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.setInt("during", 2);
    EXPECT_FALSE(store.commit());
    EXPECT_TRUE(store.hasPendingWrites());
    EXPECT_EQ(store.getInt("during"), 2);
    EXPECT_TRUE(logged(LogLevel::Error, "commit of 1 change(s) failed"));

    store.setInt("after", 3);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store.commit());
    EXPECT_FALSE(store.hasPendingWrites());

    reopen();
    EXPECT_EQ(store.getInt("before"), 1);
    EXPECT_EQ(store.getInt("during"), 2);
    EXPECT_EQ(store.getInt("after"), 3);
}

struct InvalidFileCase {
    const char* name;
    void (*make)(const fs::path& file);
};

const InvalidFileCase kInvalidFiles[] = {
    {"random bytes",
     [](const fs::path& file) {
         std::mt19937 random(42);
         std::string bytes(8192, '\0');
         for (char& c : bytes) {
             c = static_cast<char>(random());
         }
         writeBytes(file, bytes);
         writeBytes(file.string() + "-wal", bytes.substr(0, 100));
     }},
    {"another program's database",
     [](const fs::path& file) { runSql(file, "CREATE TABLE scores(name, points)"); }},
    {"a settings table of another layout",
     [](const fs::path& file) {
         runSql(file, "CREATE TABLE settings(name TEXT); PRAGMA application_id=1364609841");
     }},
};

TEST_F(SettingsStoreTest, InvalidFileIsSetAsideAndAnEmptyStoreStartsInItsPlace) {
    for (const InvalidFileCase& invalid : kInvalidFiles) {
        SCOPED_TRACE(invalid.name);
        test::TempFolder caseFolder;
        const fs::path path = caseFolder.path() / DataFolder::kStoreFileName;
        invalid.make(path);
        const std::string original = readBytes(path);
        const bool hadWal = fs::exists(path.string() + "-wal");
        Log::clearMemory();

        SettingsStore fresh;
        std::string error;
        ASSERT_TRUE(fresh.open(path, &error)) << error;
        const std::vector<fs::path> aside = setAsideFiles(caseFolder.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(readBytes(aside[0]) == original) << "the set-aside file was changed";
        EXPECT_EQ(fs::exists(aside[0].string() + "-wal"), hadWal);
        EXPECT_TRUE(logged(LogLevel::Error, "moved it aside to " + aside[0].string()));
        EXPECT_TRUE(fresh.keys().empty());

        fresh.setInt("life", 3);
        fresh.close();
        Log::clearMemory();
        ASSERT_TRUE(fresh.open(path));
        EXPECT_EQ(fresh.getInt("life"), 3);
        EXPECT_EQ(setAsideFiles(caseFolder.path()).size(), 1u);
        EXPECT_FALSE(logged(LogLevel::Error, ""));
    }
}

TEST_F(SettingsStoreTest, OpenFailsWithAReasonWhereNoFileCanBeCreated) {
    const fs::path blocker = folder.path() / "blocker";
    writeBytes(blocker, "a regular file, not a folder");
    const fs::path path = blocker / DataFolder::kStoreFileName;

    std::string error;
    EXPECT_FALSE(store.open(path, &error));
    EXPECT_FALSE(store.isOpen());
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_EQ(readBytes(blocker), "a regular file, not a folder");

    store.setInt("life", 3);
    EXPECT_EQ(store.getInt("life"), 0);
    EXPECT_TRUE(logged(LogLevel::Error, "the write of \"life\" is dropped"));
}

// The child writes frame after frame until it is killed. Frame f adds kKeysPerFrame new keys
// and overwrites the keys every frame shares, then records f under "frame" in the same commit.
constexpr int kKeysPerFrame = 20;

std::string frameKey(int frame, int k) {
    return "frame" + std::to_string(frame) + "." + std::to_string(k);
}
int frameValue(int frame, int k) {
    return frame * 1000 + k;
}
float frameProgress(int frame) {
    return static_cast<float>(frame) * 0.37f + 0.01f;
}
std::string frameLabel(int frame) {
    return "label of frame " + std::to_string(frame);
}

[[noreturn]] void writeFramesUntilKilled(const fs::path& file) {
    SettingsStore store;
    if (!store.open(file)) {
        _exit(2);
    }
    for (int frame = store.contains("frame") ? store.getInt("frame") + 1 : 0;; ++frame) {
        for (int k = 0; k < kKeysPerFrame; ++k) {
            store.setInt(frameKey(frame, k), frameValue(frame, k));
        }
        store.setFloat("progress", frameProgress(frame));
        store.setString("label", frameLabel(frame));
        store.setInt("frame", frame);
        if (!store.commit()) {
            _exit(3);
        }
    }
}

// Waits at least `delay` and until the child has committed something, then kills it.
void killWhileWriting(pid_t child, const fs::path& file, std::chrono::milliseconds delay) {
    const auto start = std::chrono::steady_clock::now();
    const fs::path wal = file.string() + "-wal";
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "writer ended early, status " << status;
        std::error_code ec;
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if ((elapsed >= delay && fs::file_size(wal, ec) > 0 && !ec) ||
            elapsed > std::chrono::seconds(20)) {
            break;
        }
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST_F(SettingsStoreTest, EveryCommittedFrameSurvivesAKilledProcess) {
    int lastFrame = -1;
    for (const int delayMs : {150, 230, 310}) {
        SCOPED_TRACE("killed after " + std::to_string(delayMs) + " ms");
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::setConsoleEnabled(false);
            writeFramesUntilKilled(file());
        }
        killWhileWriting(child, file(), std::chrono::milliseconds(delayMs));

        Log::clearMemory();
        ASSERT_TRUE(store.open(file()));
        EXPECT_TRUE(setAsideFiles(folder.path()).empty());
        EXPECT_FALSE(logged(LogLevel::Error, ""));
        ASSERT_TRUE(store.contains("frame"));
        const int frame = store.getInt("frame");
        EXPECT_GT(frame, lastFrame);
        lastFrame = frame;

        int missing = 0;
        for (int f = 0; f <= frame; ++f) {
            for (int k = 0; k < kKeysPerFrame; ++k) {
                missing += store.getInt(frameKey(f, k)) != frameValue(f, k) ? 1 : 0;
            }
        }
        EXPECT_EQ(missing, 0) << "of frames 0.." << frame;
        EXPECT_FALSE(store.contains(frameKey(frame + 1, 0)));
        EXPECT_EQ(store.getFloat("progress"), frameProgress(frame));
        EXPECT_EQ(store.getString("label"), frameLabel(frame));
        store.close();
    }
}

}  // namespace
}  // namespace quorvik
