/*
 * Tests a typed key-value store kept in an SQLite file, from plain reads and writes to damaged
 * files, full disks and killed processes. A value that is set can be read at once but stays
 * pending until commit() writes it, and close() commits what is left. Many tests close the store,
 * change the file or its -wal log from outside, open it again, then check the values, the log
 * lines and any file moved aside. The message log is shared by the whole process, so tests clear
 * it before a step whose lines they judge.
 */
#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/SettingsStore.h"
#include "support/DiskBudgetVfs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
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

// Matches the level exactly and the text as a substring. An empty part is found in any text, so
// logged(LogLevel::Error, "") asks whether there was any error at all.
bool logged(LogLevel level, std::string_view part) {
    for (const LogLine& line : Log::lines()) {
        if (line.level == level && line.text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Reads in binary mode so the bytes can be compared exactly; a file that does not exist reads as
// an empty string.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The stream is a temporary, so it is flushed and closed by the end of
// the statement, before a caller opens the store on it.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Finds the databases that were moved aside. The pattern has to match the whole name, so a log
// moved along with its database, which ends in -wal, is not counted as a second one.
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
    // A failed ASSERT returns only from this helper, which is why it is void; the calling test
    // carries on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Gives each test an empty folder of its own and a store that is not yet open. The test picks the
// kind of opening, in memory or on file().
class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Only the console is silenced; lines still reach the memory that logged() searches.
        Log::setConsoleEnabled(false);
        Log::clearMemory();
    }

    fs::path file() const { return folder.path() / DataFolder::kStoreFileName; }
    // The close comes first because it commits pending values and gives up the file's lock,
    // without which the open would be refused. Reads after this come from the file and not from
    // values held in memory.
    void reopen() {
        store.close();
        ASSERT_TRUE(store.open(file()));
    }

    // Declared before the store, so it is destroyed after it and the folder outlives the store's
    // use of it.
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
    // An absent key is an ordinary case and gives no warning, unlike a key of the wrong type.
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(SettingsStoreTest, ReadingWithAnotherTypeGivesTheDefaultAndWarns) {
    store.openInMemory();
    store.setInt("anInt", 7);
    store.setFloat("aFloat", 2.5f);
    store.setString("aString", "text");

    // Nothing is converted: the int 7 reads as 0.0 and not as 7.0. Each expected line names both
    // the stored type and the requested one.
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
    // Committed first, so the string has to replace a row already in the file and not just a
    // pending value.
    ASSERT_TRUE(store.commit());
    store.setString("key", "one");
    EXPECT_TRUE(logged(LogLevel::Warning, "\"key\" held a int and is now written as a string"));

    reopen();
    EXPECT_EQ(store.typeOf("key"), StoreType::String);
    EXPECT_EQ(store.getString("key"), "one");
}

TEST_F(SettingsStoreTest, AnyKeyTextRoundTripsThroughAReopen) {
    // Quotes and SQL text have to arrive as plain data, and keys that differ only in case must
    // stay apart. The key with a nul is given its length of 10, since a plain C string would end
    // after three characters.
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
        // The index in the value shows when two similar keys have been mixed up.
        store.setString(keys[i], "value " + std::to_string(i) + ": " + keys[i]);
    }
    reopen();

    std::vector<std::string> sorted = keys;
    // std::string sorts by unsigned bytes, and keys() has to return the same order: "Life" comes
    // before "life", and the key that starts with a non-ASCII letter comes last.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(store.keys(), sorted);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store.getString(keys[i]), "value " + std::to_string(i) + ": " + keys[i])
            << "key #" << i;
    }
}

TEST_F(SettingsStoreTest, ValuesSurviveCloseAndReopenExactly) {
    const std::vector<int> ints = {0, 1, -1, INT_MAX, INT_MIN};
    // Values that a detour through decimal text or a careless comparison could lose: the sign of
    // -0.0, the smallest denormal, the largest float and an infinity.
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
    // Committed on their own so that both ways to disk are covered, an explicit commit here and
    // the one inside close() below.
    ASSERT_TRUE(store.commit());
    EXPECT_FALSE(store.hasPendingWrites());
    // These are left for close() to commit.
    for (std::size_t i = 0; i < floats.size(); ++i) {
        store.setFloat("float" + std::to_string(i), floats[i]);
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
        store.setString("string" + std::to_string(i), strings[i]);
    }
    // Kept out of the list because a NaN equals nothing, itself included. SQLite also turns a NaN
    // bound as a number into NULL, so it needs separate handling to come back as a float.
    store.setFloat("nan", std::nanf(""));
    EXPECT_TRUE(store.hasPendingWrites());
    // Still pending at this point, so reads have to see values that no commit has written yet.
    EXPECT_EQ(store.getFloat("float0"), 0.1f);

    reopen();
    EXPECT_EQ(store.path(), file());
    for (std::size_t i = 0; i < ints.size(); ++i) {
        EXPECT_EQ(store.getInt("int" + std::to_string(i)), ints[i]);
    }
    for (std::size_t i = 0; i < floats.size(); ++i) {
        // Compares bits because -0.0f == 0.0f is true and would hide a lost sign.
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
    // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write
    // and leave the commit below free to succeed.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.setInt("during", 2);
    EXPECT_FALSE(store.commit());
    EXPECT_TRUE(store.hasPendingWrites());
    EXPECT_EQ(store.getInt("during"), 2);
    EXPECT_TRUE(logged(LogLevel::Error, "commit of 1 change(s) failed"));

    // Joins the change that is still pending, so the next successful commit has to carry both.
    store.setInt("after", 3);
    // Frees the write lock; until then each commit would fail like the one above.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store.commit());
    EXPECT_FALSE(store.hasPendingWrites());

    reopen();
    EXPECT_EQ(store.getInt("before"), 1);
    EXPECT_EQ(store.getInt("during"), 2);
    EXPECT_EQ(store.getInt("after"), 3);
}

// A way of making a file that the store cannot take as its own. The lambdas capture nothing, so
// they convert to plain function pointers.
struct InvalidFileCase {
    const char* name;
    void (*make)(const fs::path& file);
};

const InvalidFileCase kInvalidFiles[] = {
    {"random bytes",
     [](const fs::path& file) {
         // The fixed seed gives the same bytes on every run, so a failure can be repeated.
         std::mt19937 random(42);
         std::string bytes(8192, '\0');
         for (char& c : bytes) {
             c = static_cast<char>(random());
         }
         writeBytes(file, bytes);
         // A log beside the bad file shows that the two are moved together; left behind, it would
         // lie next to the fresh database.
         writeBytes(file.string() + "-wal", bytes.substr(0, 100));
     }},
    {"another program's database",
     [](const fs::path& file) { runSql(file, "CREATE TABLE scores(name, points)"); }},
    {"a settings table of another layout",
     [](const fs::path& file) {
         // The table has the right name but lacks the key and value columns, so a look at the name
         // alone would accept it.
         runSql(file, "CREATE TABLE settings(name TEXT); PRAGMA application_id=1364609841");
     }},
};

TEST_F(SettingsStoreTest, InvalidFileIsSetAsideAndAnEmptyStoreStartsInItsPlace) {
    for (const InvalidFileCase& invalid : kInvalidFiles) {
        SCOPED_TRACE(invalid.name);
        // A new folder for each case keeps the count of files moved aside at exactly one.
        test::TempFolder caseFolder;
        const fs::path path = caseFolder.path() / DataFolder::kStoreFileName;
        invalid.make(path);
        // Taken before the open, so the moved file can be compared with what was there before the
        // store touched it.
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

        // The replacement has to be a working store: it keeps a value over a reopen, and the
        // second open moves nothing more aside.
        fresh.setInt("life", 3);
        fresh.close();
        // Drops the error lines of the first open, so the last check sees only what the second one
        // logs.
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
    // The parent of this path is a regular file, so nothing can be created there whatever the
    // permissions.
    const fs::path path = blocker / DataFolder::kStoreFileName;

    std::string error;
    EXPECT_FALSE(store.open(path, &error));
    EXPECT_FALSE(store.isOpen());
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_EQ(readBytes(blocker), "a regular file, not a folder");

    // With no store open the write is dropped and logged, so the read gives the default 0 and not
    // 3.
    store.setInt("life", 3);
    EXPECT_EQ(store.getInt("life"), 0);
    EXPECT_TRUE(logged(LogLevel::Error, "the write of \"life\" is dropped"));
}

// A one-byte truncation leaves a key index that no longer matches its table. A quick check
// passes it; a later write would then add a second row for its key and the next start would read
// the old one.
TEST_F(SettingsStoreTest, DamagedKeyIndexKeepsTheValuesAndNoKeyGetsTwoRows) {
    ASSERT_TRUE(store.open(file()));
    store.setInt("best", 42);
    store.setInt("Coins", 10);
    // Closing as the last connection brings the values into the main file, so the cut below hits
    // the only copy of them.
    store.close();
    fs::resize_file(file(), fs::file_size(file()) - 1);

    ASSERT_TRUE(store.open(file()));
    EXPECT_TRUE(logged(LogLevel::Error, "was damaged (integrity check failed"));
    // The damaged file is moved aside even though its values could be carried over.
    EXPECT_EQ(setAsideFiles(folder.path()).size(), 1u);
    EXPECT_EQ(store.getInt("best"), 42);
    EXPECT_EQ(store.getInt("Coins"), 10);
    // This is the write that would have added a second row with the damaged index in place.
    store.setInt("best", 100);
    reopen();
    EXPECT_EQ(store.getInt("best"), 100);
    EXPECT_EQ(store.getInt("Coins"), 10);
    store.close();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* rows = nullptr;
    // NOT INDEXED makes SQLite count the table's own rows. Counting through the index could miss a
    // row that the index does not list.
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT count(*) FROM settings NOT INDEXED", -1, &rows, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(rows), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(rows, 0), 2);
    sqlite3_finalize(rows);
    sqlite3_close(db);
}

// A file that cannot be opened or read is no proof of damage: the open fails with a reason and
// the file, or what a link points at, is left exactly as it is.
struct UnusableFileCase {
    const char* name;
    // A piece of the expected error, so that a case cannot pass by failing for some other cause.
    const char* reason;
    // The second path lies in another folder, where a link can point; the folder case does not use
    // it.
    void (*make)(const fs::path& file, const fs::path& outside);
};

const UnusableFileCase kUnusableFiles[] = {
    {"a folder in its place", "not a plain file",
     [](const fs::path& file, const fs::path&) { fs::create_directory(file); }},
    {"a link to a store outside", "is a symbolic link",
     [](const fs::path& file, const fs::path& outside) {
         // The target is a complete, readable store, so only the link itself can be the reason for
         // refusing it.
         SettingsStore other;
         ASSERT_TRUE(other.open(outside));
         other.setInt("best", 7);
         other.close();
         fs::create_symlink(outside, file);
     }},
    {"a link in place of its log", "-wal is a symbolic link",
     [](const fs::path& file, const fs::path& outside) {
         // Known contents show whether anything was written through the link.
         writeBytes(outside, "kept");
         fs::create_symlink(outside, file.string() + "-wal");
     }},
    {"a link in place of its lock", "lock file",
     [](const fs::path& file, const fs::path& outside) {
         writeBytes(outside, "kept");
         fs::create_symlink(outside, file.string() + ".lock");
     }},
};

TEST_F(SettingsStoreTest, UnusableFileFailsTheOpenAndStaysInPlace) {
    for (const UnusableFileCase& unusable : kUnusableFiles) {
        SCOPED_TRACE(unusable.name);
        test::TempFolder caseFolder;
        test::TempFolder elsewhere;
        const fs::path path = caseFolder.path() / DataFolder::kStoreFileName;
        const fs::path outside = elsewhere.path() / "target";
        unusable.make(path, outside);
        // The folder case creates nothing outside, so an empty string stands in and the comparison
        // below is skipped.
        const std::string outsideBefore = fs::exists(outside) ? readBytes(outside) : "";

        SettingsStore refused;
        std::string error;
        EXPECT_FALSE(refused.open(path, &error));
        EXPECT_NE(error.find(unusable.reason), std::string::npos) << error;
        // None of these may be treated as damage: a link or folder moved aside would be a loss
        // without cause.
        EXPECT_TRUE(setAsideFiles(caseFolder.path()).empty());
        if (fs::exists(outside)) {
            EXPECT_TRUE(readBytes(outside) == outsideBefore);
        }
    }
}

TEST_F(SettingsStoreTest, UnreadableStoreFailsTheOpenAndStaysInPlace) {
    // Root reads files whatever their mode, so the open would succeed and the test would prove
    // nothing.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not stop root";
    }
    ASSERT_TRUE(store.open(file()));
    store.setInt("best", 42);
    store.close();
    fs::permissions(file(), fs::perms::none);
    std::string error;
    EXPECT_FALSE(store.open(file(), &error));
    EXPECT_NE(error.find("cannot read it"), std::string::npos) << error;
    // Gives back the access taken above, so the second open can show that the refused one left the
    // value alone.
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(store.open(file()));
    EXPECT_EQ(store.getInt("best"), 42);
}

TEST_F(SettingsStoreTest, OneStoreAtATimeOnAFile) {
    ASSERT_TRUE(store.open(file()));
    store.setInt("best", 90);
    ASSERT_TRUE(store.commit());

    SettingsStore second;
    std::string error;
    // The first store has nothing pending, yet it holds the file for as long as it is open, even
    // against a store in the same process.
    EXPECT_FALSE(second.open(file(), &error));
    EXPECT_NE(error.find("another copy of the app is using it"), std::string::npos) << error;
    // The second store never opened, so this write goes nowhere; the 90 read after it opens at
    // last confirms that.
    second.setInt("best", 82);
    EXPECT_EQ(store.getInt("best"), 90);

    store.close();
    ASSERT_TRUE(second.open(file()));
    EXPECT_EQ(second.getInt("best"), 90);
}

TEST_F(SettingsStoreTest, RepeatedCommitFailuresAreLoggedOnceThenSavedWhenPossible) {
    ASSERT_TRUE(store.open(file()));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Each round overwrites the same pending key. After 200 failures there is still one change to
    // save, holding the last value, 199.
    for (int frame = 0; frame < 200; ++frame) {
        store.setInt("best", frame);
        EXPECT_FALSE(store.commit());
    }
    std::size_t errors = 0;
    for (const LogLine& line : Log::lines()) {
        errors += line.level == LogLevel::Error ? 1 : 0;
    }
    // A game that commits every frame would otherwise fill the log with the same error for as long
    // as the lock lasts.
    EXPECT_EQ(errors, 1u);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store.commit());
    EXPECT_TRUE(logged(LogLevel::Warning, "1 change(s) saved after 200 failed commit(s)"));
    reopen();
    EXPECT_EQ(store.getInt("best"), 199);
}

// A file-size limit makes every write that grows a file fail, as a full disk does.
TEST_F(SettingsStoreTest, AFullDiskKeepsTheValuesPendingUntilSpaceReturns) {
    ASSERT_TRUE(store.open(file()));
    store.setInt("best", 1);
    ASSERT_TRUE(store.commit());
    // With an error code, a missing log does not throw; it then counts as size 0 below.
    std::error_code ec;
    const auto walSize = fs::file_size(file().string() + "-wal", ec);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered, because a process without privileges cannot raise its hard
    // limit again.
    rlimit tight = saved;
    // The larger of the two present sizes: bytes already there can be rewritten, but neither file
    // can grow past it.
    tight.rlim_cur = std::max<rlim_t>(fs::file_size(file()), ec ? 0 : walSize);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write return an error that SQLite can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    store.setString("big", std::string(200000, 'x'));
    store.setInt("best", 90);
    // The result is kept and checked after the limit is lifted, because the limit holds for the
    // whole process, the test's own output files included.
    const bool committedWhileFull = store.commit();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(committedWhileFull);
    EXPECT_TRUE(store.hasPendingWrites());
    EXPECT_EQ(store.getInt("best"), 90);
    EXPECT_TRUE(store.commit());
    reopen();
    EXPECT_EQ(store.getInt("best"), 90);
    EXPECT_EQ(store.getString("big").size(), 200000u);
}

TEST_F(SettingsStoreTest, StoredIntegersBeyond32BitsReadClampedWithAWarning) {
    ASSERT_TRUE(store.open(file()));
    store.setInt("Coins", 1);
    store.setInt("life", 1);
    store.close();
    // setInt takes only an int, so the large values have to come from outside. The number is 2 to
    // the power 40, whose low 32 bits are all zero: cutting it down would give 0, while clamping
    // gives INT_MAX.
    runSql(file(),
           "UPDATE settings SET value = 1099511627776 WHERE key = 'Coins';"
           "UPDATE settings SET value = -1099511627776 WHERE key = 'life'");
    ASSERT_TRUE(store.open(file()));
    EXPECT_EQ(store.getInt("Coins"), INT_MAX);
    EXPECT_EQ(store.getInt("life"), INT_MIN);
    EXPECT_TRUE(logged(LogLevel::Warning, "key \"Coins\" holds 1099511627776, beyond a 32-bit"));
}

// A missing log counts as 0 bytes, so callers can take a maximum without testing for the file.
std::uintmax_t walSize(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file.string() + "-wal", ec);
    return ec ? 0 : size;
}

// Sets one byte and keeps the length. It rewrites the whole file, so the store that uses it must
// be closed.
void patchByte(const fs::path& file, std::size_t offset, char value) {
    std::string bytes = readBytes(file);
    ASSERT_GT(bytes.size(), offset);
    bytes[offset] = value;
    writeBytes(file, bytes);
}

// Inverts one byte. The log's header and frame headers hold random salts and checksums made
// from them, so a byte set to a fixed value is the value already about once in 256 runs.
void flipByte(const fs::path& file, std::size_t offset) {
    std::string bytes = readBytes(file);
    ASSERT_GT(bytes.size(), offset);
    // The operator works on an int, and the cast keeps its low eight bits: 0x41 becomes 0xBE.
    bytes[offset] = static_cast<char>(~bytes[offset]);
    writeBytes(file, bytes);
}

// A game writes a value or two every frame; the log must be written back into the file long
// before it could take a small disk.
TEST_F(SettingsStoreTest, TheLogStaysSmallOverManyCommits) {
    ASSERT_TRUE(store.open(file()));
    std::uintmax_t largest = 0;
    // Each commit adds at least one frame of 4120 bytes, so 3000 of them would need over 12 MB if
    // the log were never written back and reused.
    for (int frame = 0; frame < 3000; ++frame) {
        store.setInt("distanceTravelled", frame);
        // Fifty keys in rotation touch different rows while the table itself stops growing.
        store.setInt("frame" + std::to_string(frame % 50), frame);
        ASSERT_TRUE(store.commit());
        largest = std::max(largest, walSize(file()));
    }
    // SQLite's own default lets it reach 4 MiB.
    EXPECT_GT(largest, 0u);
    // Two MiB is room for about 509 frames, so the log has to start over several times during the
    // loop.
    EXPECT_LE(largest, 2u * 1024u * 1024u);
}

// The disk has room for the store and a little more, not for a log of the usual size: every
// commit still lands, because a full disk first gets back the space of the store's own log.
TEST_F(SettingsStoreTest, ASmallDiskTakesEveryCommit) {
    // The budget starts at 1 GiB so that creating the store is not held back; it is tightened once
    // the real size is known.
    test::DiskBudgetVfs disk(folder.path(), 1u << 30);
    ASSERT_TRUE(store.open(file()));
    store.setInt("best", 0);
    store.setString("label", std::string(3000, 'l'));
    ASSERT_TRUE(store.commit());
    // The spare 48 KiB holds 11 whole frames of 4120 bytes, so the 2000 commits run out of room
    // again and again.
    disk.setCapacity(disk.used() + 48 * 1024);

    int failed = 0;
    for (int frame = 1; frame <= 2000; ++frame) {
        store.setInt("best", frame);
        store.setInt("key" + std::to_string(frame % 40), frame);
        failed += store.commit() ? 0 : 1;
    }
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(logged(LogLevel::Warning, "the disk is full; wrote the store's log back"));
    EXPECT_FALSE(logged(LogLevel::Error, ""));
    reopen();
    EXPECT_EQ(store.getInt("best"), 2000);
    // The last frame up to 2000 with a remainder of 39 is 1999 = 49 * 40 + 39.
    EXPECT_EQ(store.getInt("key39"), 1999);
    // The store belongs to the fixture and outlives the local disk object, so it has to be closed
    // while that object still exists.
    store.close();
}

// When even the store's own space is not enough, the commit fails and the values stay pending,
// as on any full disk.
TEST_F(SettingsStoreTest, ADiskWithNoRoomAtAllKeepsTheValuesPending) {
    test::DiskBudgetVfs disk(folder.path(), 1u << 30);
    ASSERT_TRUE(store.open(file()));
    store.setInt("best", 1);
    ASSERT_TRUE(store.commit());
    // Not one byte may be added, and 50000 new bytes are far more than this small store's log
    // could give back.
    disk.setCapacity(disk.used());
    store.setString("big", std::string(50000, 'x'));
    EXPECT_FALSE(store.commit());
    EXPECT_TRUE(logged(LogLevel::Error, "free some space"));
    EXPECT_TRUE(store.hasPendingWrites());
    disk.setCapacity(1u << 30);
    EXPECT_TRUE(store.commit());
    reopen();
    EXPECT_EQ(store.getString("big").size(), 50000u);
    store.close();
}

// Header fields SQLite checks, each set to a value it refuses. A header that still reads gives
// up its values to a fresh store; one that does not starts the store afresh. Either way the file
// is set aside once, with a line, and the next start is clean.
struct DamagedHeaderCase {
    const char* name;
    // Counted from the start of the file, within the 100-byte header of an SQLite database.
    std::size_t offset;
    char value;
    // True where the old values can still be read and have to turn up in the fresh store;
    // otherwise reads give the defaults.
    bool valuesKept;
};

// Too high a write version only forbids writing, so the values can be salvaged, while too high a
// read version forbids reading as well. The page size is two bytes, high byte first: 4096 is 10 00
// in hex, and a 3 at offset 16 makes it 03 00, or 768.
const DamagedHeaderCase kDamagedHeaders[] = {
    {"write version 3", 18, 3, true},    {"write version 255", 18, '\xff', true},
    {"read version 3", 19, 3, false},    {"schema format 6", 47, 6, false},
    {"magic string", 0, 'X', false},     {"page size not a power of two", 16, 3, false},
    {"payload fraction", 21, 65, false},
};

TEST_F(SettingsStoreTest, DamagedHeaderIsSetAsideOnceAndTheStoreWorksAgain) {
    for (const DamagedHeaderCase& damaged : kDamagedHeaders) {
        SCOPED_TRACE(damaged.name);
        test::TempFolder caseFolder;
        const fs::path path = caseFolder.path() / DataFolder::kStoreFileName;
        SettingsStore writer;
        ASSERT_TRUE(writer.open(path));
        writer.setInt("best", 42);
        writer.setInt("Coins", 10);
        writer.close();
        // The writer is closed by now, so the values are in the main file and no open connection
        // holds the old header.
        patchByte(path, damaged.offset, damaged.value);
        const std::string original = readBytes(path);
        Log::clearMemory();

        SettingsStore reader;
        std::string error;
        ASSERT_TRUE(reader.open(path, &error)) << error;
        const std::vector<fs::path> aside = setAsideFiles(caseFolder.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(readBytes(aside[0]) == original);
        EXPECT_TRUE(logged(LogLevel::Error, "moved it aside to " + aside[0].string()));
        EXPECT_EQ(reader.getInt("best"), damaged.valuesKept ? 42 : 0);
        EXPECT_EQ(reader.getInt("Coins"), damaged.valuesKept ? 10 : 0);

        // Reading is not enough: a file with a bad write version also reads but takes no writes,
        // so the store must prove it can commit.
        reader.setInt("best", 50);
        EXPECT_TRUE(reader.commit());
        reader.close();
        Log::clearMemory();
        ASSERT_TRUE(reader.open(path, &error)) << error;
        EXPECT_EQ(reader.getInt("best"), 50);
        EXPECT_EQ(setAsideFiles(caseFolder.path()).size(), 1u);
        EXPECT_FALSE(logged(LogLevel::Error, ""));
    }
}

// Until a fresh store holds the values of a damaged one, the damaged file is their only copy:
// with no room for the fresh store it stays in place, and a later start with room salvages it.
TEST_F(SettingsStoreTest, DamagedStoreOnAFullDiskStaysUntilAFreshStoreHoldsItsValues) {
    ASSERT_TRUE(store.open(file()));
    store.setInt("best", 42);
    store.setInt("Coins", 10);
    store.close();
    // The same one-byte cut as in the key index test: damage from which the values can still be
    // recovered.
    fs::resize_file(file(), fs::file_size(file()) - 1);
    const std::string damaged = readBytes(file());

    test::DiskBudgetVfs disk(folder.path(), 0);
    // A spare 1024 bytes is less than one page of 4096, so a fresh store cannot be completed.
    disk.setCapacity(disk.used() + 1024);
    std::string error;
    EXPECT_FALSE(store.open(file(), &error));
    EXPECT_NE(error.find("no fresh store could be made"), std::string::npos) << error;
    EXPECT_NE(error.find("free some space"), std::string::npos) << error;
    // The failed attempt must leave the damaged file byte for byte as it was, or the later salvage
    // would have less to work with.
    EXPECT_TRUE(readBytes(file()) == damaged);
    EXPECT_TRUE(setAsideFiles(folder.path()).empty());

    disk.setCapacity(1u << 30);
    ASSERT_TRUE(store.open(file(), &error)) << error;
    EXPECT_EQ(store.getInt("best"), 42);
    EXPECT_EQ(store.getInt("Coins"), 10);
    EXPECT_EQ(setAsideFiles(folder.path()).size(), 1u);
    store.close();
}

// Only the store's own files must not be links; the folders above them may be.
TEST_F(SettingsStoreTest, DataFolderReachedThroughALinkOpens) {
    const fs::path real = folder.path() / "real" / "quorvik";
    fs::create_directories(real);
    const fs::path linked = folder.path() / "linked";
    fs::create_symlink(real, linked);
    fs::create_symlink(folder.path() / "real", folder.path() / "home");
    // Two routes to the same folder: in the first the folder itself is a link, in the second a
    // folder above it is.
    for (const fs::path& dataFolder : {linked, folder.path() / "home" / "quorvik"}) {
        SCOPED_TRACE(dataFolder.string());
        // Leaves scope at the end of each round and lets go of the file, so the next route can
        // open the same store.
        SettingsStore linkedStore;
        std::string error;
        ASSERT_TRUE(linkedStore.open(dataFolder / DataFolder::kStoreFileName, &error)) << error;
        // Adds to what is already there: the first route makes 0 into 1, the second 1 into 2. The
        // final 2 proves that both reached the same file.
        linkedStore.setInt("best", linkedStore.getInt("best") + 1);
        EXPECT_TRUE(linkedStore.commit());
    }
    ASSERT_TRUE(store.open(real / DataFolder::kStoreFileName));
    EXPECT_EQ(store.getInt("best"), 2);
}

// SQLite drops the transactions of a log from its first damaged frame on without a word; the
// store says so. A log that merely ends in a frame cut short, as a crash leaves it, says nothing
// (the kill test below checks that too).
struct LogDamageCase {
    const char* name;
    // Receives the path of the copied log and the number of whole frames in it.
    void (*damage)(const std::string& wal, std::size_t frames);
    const char* line;  // null: no line
    int step;          // what the store reads after
};

// A frame is a 24-byte header followed by one page of 4096 bytes; the log as a whole starts with a
// 32-byte header of its own.
constexpr std::size_t kFrameBytes = 24 + 4096;

// Step 0 is in the database and frame n holds step n, up to 19. Damage in frame 16 leaves step 15
// and loses the three commits after it. A bad log header loses all the frames and leaves step 0.
// Cutting off 2000 bytes spoils only frame 19, so step 18 is read.
const LogDamageCase kLogDamages[] = {
    {"a frame four from the end",
     [](const std::string& wal, std::size_t frames) {
         // With 19 frames this skips the log's header and 15 frames, then the header of frame 16,
         // and lands at byte 100 of its page, where only the checksum can reveal the change.
         flipByte(wal, 32 + (frames - 4) * kFrameBytes + 24 + 100);
     },
     "frame 16 of 19 is damaged, so the 3 commit(s) after it were not replayed", 15},
    {"the log's header", [](const std::string& wal, std::size_t) { flipByte(wal, 24); },
     "its header is damaged, so none of it was replayed", 0},
    {"the last frame cut short",
     [](const std::string& wal, std::size_t) { fs::resize_file(wal, fs::file_size(wal) - 2000); },
     nullptr, 18},
};

TEST_F(SettingsStoreTest, DamagedLogIsReportedAndALogCutShortIsNot) {
    ASSERT_TRUE(store.open(file()));
    // The first commit writes the log back into the file; each later one is one frame.
    for (int step = 0; step < 20; ++step) {
        store.setInt("step", step);
        ASSERT_TRUE(store.commit());
    }
    for (const LogDamageCase& damaged : kLogDamages) {
        SCOPED_TRACE(damaged.name);
        // A copy taken while the store is open keeps its log.
        test::TempFolder copy;
        const fs::path copied = copy.path() / DataFolder::kStoreFileName;
        // The store is idle after its last commit, so the database and the log copied after it
        // belong together.
        fs::copy_file(file(), copied);
        const std::string wal = copied.string() + "-wal";
        fs::copy_file(file().string() + "-wal", wal);
        const std::size_t frames = (fs::file_size(wal) - 32) / kFrameBytes;
        // The expected steps and messages count on exactly 19 frames. A change in how commits are
        // logged should fail here rather than in confusing ways below.
        ASSERT_EQ(frames, 19u);
        damaged.damage(wal, frames);
        Log::clearMemory();

        SettingsStore reader;
        std::string error;
        ASSERT_TRUE(reader.open(copied, &error)) << error;
        if (damaged.line != nullptr) {
            EXPECT_TRUE(logged(LogLevel::Error, "its write-ahead log was not replayed whole"));
            EXPECT_TRUE(logged(LogLevel::Error, damaged.line));
        } else {
            EXPECT_FALSE(logged(LogLevel::Error, ""));
        }
        EXPECT_EQ(reader.getInt("step"), damaged.step);
        // A damaged log does not condemn the database, which stays in place.
        EXPECT_TRUE(setAsideFiles(copy.path()).empty());
        reader.close();
        Log::clearMemory();
        // The loss is reported once; the next open finds nothing wrong and logs no error.
        ASSERT_TRUE(reader.open(copied));
        EXPECT_FALSE(logged(LogLevel::Error, ""));
    }
}

// The browser's file systems have no shared memory for a write-ahead log: a rollback journal
// keeps commits atomic there.
TEST_F(SettingsStoreTest, RollbackJournalModesKeepTheValuesWithoutALog) {
    using JournalMode = SettingsStore::JournalMode;
    for (const JournalMode mode : {JournalMode::Delete, JournalMode::Truncate}) {
        test::TempFolder caseFolder;
        const fs::path path = caseFolder.path() / DataFolder::kStoreFileName;
        SettingsStore rollback;
        ASSERT_TRUE(rollback.open(path, SettingsStore::Options{mode}));
        rollback.setInt("best", 7);
        ASSERT_TRUE(rollback.commit());
        EXPECT_FALSE(fs::exists(path.string() + "-wal"));
        // Delete mode removes the journal after a commit, whereas Truncate keeps the file and cuts
        // it to zero length.
        EXPECT_EQ(fs::exists(path.string() + "-journal"), mode == JournalMode::Truncate);
        rollback.close();
        // Bytes 18 and 19 of the header are the write and read versions: 1 means a rollback
        // journal, 2 a write-ahead log. This shows that the file was never switched to a log.
        EXPECT_EQ(readBytes(path).substr(18, 2), std::string("\1\1", 2));
        ASSERT_TRUE(rollback.open(path, SettingsStore::Options{mode}));
        EXPECT_EQ(rollback.getInt("best"), 7);
        EXPECT_FALSE(logged(LogLevel::Warning, ""));
    }
}

TEST_F(SettingsStoreTest, CommitListenerHearsOfEveryCommitThatWrote) {
    int heard = 0;
    store.setCommitListener([&heard] { ++heard; });
    ASSERT_TRUE(store.open(file()));
    // A commit with nothing to write succeeds, but the listener is not called for it.
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(heard, 0) << "nothing was pending";
    store.setInt("best", 1);
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(heard, 1);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.setInt("best", 2);
    // A failed commit is not announced either; the change stays pending and is counted when
    // close() writes it.
    EXPECT_FALSE(store.commit());
    EXPECT_EQ(heard, 1);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The listener refers to the local counter, which the fixture's store outlives. After this
    // close no change is pending that could call it later.
    store.close();
    EXPECT_EQ(heard, 2) << "close committed the pending change";
}

// The child writes frame after frame until it is killed. Frame f adds kKeysPerFrame new keys
// and overwrites the keys every frame shares, then records f under "frame" in the same commit.
constexpr int kKeysPerFrame = 20;

// Frame 7, key 3 gives "frame7.3"; the dot keeps 1 and 23 apart from 12 and 3, and no such key
// equals the plain "frame" counter.
std::string frameKey(int frame, int k) {
    return "frame" + std::to_string(frame) + "." + std::to_string(k);
}
// Unique for each pair because k stays below 1000: frame 3, key 5 gives 3005. A value from another
// frame or key cannot pass for the right one.
int frameValue(int frame, int k) {
    return frame * 1000 + k;
}
// Parent and child compute it the same way, so an exact comparison holds. The added 0.01 keeps
// frame 0 away from 0, which a missing key would also read as.
float frameProgress(int frame) {
    return static_cast<float>(frame) * 0.37f + 0.01f;
}
std::string frameLabel(int frame) {
    return "label of frame " + std::to_string(frame);
}

// After its first commit the child writes one byte to `committed`, so the parent knows that a
// frame is on disk: a write-ahead log that merely exists (or holds only its header, or frames of
// a transaction not yet committed) says nothing of the kind.
[[noreturn]] void writeFramesUntilKilled(const fs::path& file, int committed) {
    SettingsStore store;
    if (!store.open(file)) {
        // _exit skips the exit handlers and buffered output copied from the parent by fork; a
        // normal exit would run them a second time.
        _exit(2);
    }
    bool told = false;
    // Carries on after the last frame that a killed writer committed, or starts at 0 in a new
    // file. Without this the later rounds would not get past the earlier ones.
    for (int frame = store.contains("frame") ? store.getInt("frame") + 1 : 0;; ++frame) {
        for (int k = 0; k < kKeysPerFrame; ++k) {
            store.setInt(frameKey(frame, k), frameValue(frame, k));
        }
        store.setFloat("progress", frameProgress(frame));
        store.setString("label", frameLabel(frame));
        // Part of the same commit as the values above, so a stored frame number vouches for all of
        // that frame's values.
        store.setInt("frame", frame);
        if (!store.commit()) {
            _exit(3);
        }
        if (!told) {
            const char byte = 1;
            // Set only if the byte went out; otherwise the next frame tries again.
            told = write(committed, &byte, 1) == 1;
        }
    }
}

// Waits at least `delay` and until the child has said it committed a frame, then kills it.
void killWhileWriting(pid_t child, int committed, std::chrono::milliseconds delay) {
    const auto start = std::chrono::steady_clock::now();
    bool hasCommitted = false;
    for (;;) {
        pollfd ready{committed, POLLIN, 0};
        // Waits up to 10 ms for the byte. Once it has arrived, the sleep below takes over as the
        // pause, so the loop does not spin in either state.
        if (!hasCommitted && poll(&ready, 1, 10) == 1) {
            char byte = 0;
            hasCommitted = read(committed, &byte, 1) == 1;
        } else if (hasCommitted) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        int status = 0;
        // WNOHANG returns 0 while the child runs. Anything else means it ended by itself, with
        // exit code 2 for a failed open or 3 for a failed commit.
        ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "writer ended early, status " << status;
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (hasCommitted && elapsed >= delay) {
            break;
        }
        // A machine too loaded to commit one frame in a minute fails here rather than later
        // on a store that holds nothing.
        ASSERT_LT(elapsed, std::chrono::seconds(60)) << "the writer never committed a frame";
    }
    // SIGKILL cannot be caught, so the child gets no chance to close its store or finish a commit.
    kill(child, SIGKILL);
    int status = 0;
    // Waits for the child to be gone, and its hold on the file with it, before the parent opens
    // the store.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST_F(SettingsStoreTest, EveryCommittedFrameSurvivesAKilledProcess) {
    int lastFrame = -1;
    // All rounds use the same file, so each writer also has to start from what a killed one left
    // behind.
    for (const int delayMs : {150, 230, 310}) {
        SCOPED_TRACE("killed after " + std::to_string(delayMs) + " ms");
        int committed[2];
        ASSERT_EQ(pipe(committed), 0);
        // Empties the output buffers before the fork; otherwise the child would hold a copy that
        // could be printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(committed[0]);
            Log::setConsoleEnabled(false);
            // Does not return, so the child never runs the parent's checks below.
            writeFramesUntilKilled(file(), committed[1]);
        }
        // With the parent's own copy of the write end closed, the death of the child ends the pipe
        // and a read returns 0 instead of blocking.
        close(committed[1]);
        killWhileWriting(child, committed[0], std::chrono::milliseconds(delayMs));
        close(committed[0]);
        // An ASSERT that fails in killWhileWriting returns only from there, so the test has to
        // notice it here and must not leave a writer running.
        if (HasFatalFailure()) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return;
        }

        Log::clearMemory();
        ASSERT_TRUE(store.open(file()));
        // A kill in the middle of a write is not damage: nothing may be moved aside and no error
        // logged.
        EXPECT_TRUE(setAsideFiles(folder.path()).empty());
        EXPECT_FALSE(logged(LogLevel::Error, ""));
        ASSERT_TRUE(store.contains("frame"));
        const int frame = store.getInt("frame");
        // Each round has to add at least one committed frame; otherwise it would only check the
        // old ones again.
        EXPECT_GT(frame, lastFrame);
        lastFrame = frame;

        // Counts the mismatches and reports them once, as one lost frame could otherwise print a
        // failure for each of its 20 keys.
        int missing = 0;
        for (int f = 0; f <= frame; ++f) {
            for (int k = 0; k < kKeysPerFrame; ++k) {
                missing += store.getInt(frameKey(f, k)) != frameValue(f, k) ? 1 : 0;
            }
        }
        EXPECT_EQ(missing, 0) << "of frames 0.." << frame;
        // A key of the next frame would mean that part of an unfinished commit had become visible.
        EXPECT_FALSE(store.contains(frameKey(frame + 1, 0)));
        EXPECT_EQ(store.getFloat("progress"), frameProgress(frame));
        EXPECT_EQ(store.getString("label"), frameLabel(frame));
        // Lets go of the file so that the next child can open it, and leaves no SQLite connection
        // open across the fork.
        store.close();
    }
}

}  // namespace
}  // namespace quorvik
