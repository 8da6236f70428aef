/*
 * Checks how the data folder is chosen and how it is made ready for use. The choice runs through a
 * table of option and environment values, which a scoped helper installs for one case and then
 * takes back. Creation is tried on real paths in temporary folders, and once on /proc. Failures
 * are judged by the false result together with parts of the error text, so changing that wording
 * breaks these tests.
 */
#include "platform/store/DataFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace quorvik {
namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for one scope and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before anything changes, because setenv and unsetenv may
        // invalidate the text that getenv points at. A variable that was not set leaves old_
        // empty, and the destructor then unsets it again.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        apply(value);
    }
    ~ScopedEnv() { apply(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolderTest, ResolvesTheOptionThenXdgThenHome) {
    struct Case {
        const char* cliDir;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        fs::path expected;
    };
    // The option is used as it stands, the XDG folder gets "quorvik" added, and HOME gets
    // ".local/share/quorvik". An XDG value that is set but empty counts as unset, and with no
    // source left the result is an empty path.
    const Case cases[] = {
        {"/opt/data", "/xdg", "/home/u", "/opt/data"},
        {"", "/xdg", "/home/u", "/xdg/quorvik"},
        {"", "", "/home/u", "/home/u/.local/share/quorvik"},
        {"", std::nullopt, "/home/u", "/home/u/.local/share/quorvik"},
        {"", std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataFolder::resolve(c.cliDir), c.expected)
            << "option '" << c.cliDir << "', XDG " << c.xdg.value_or("(unset)") << ", HOME "
            << c.home.value_or("(unset)");
    }
}

TEST(DataFolderTest, PrepareCreatesTheFolderWithItsParents) {
    test::TempFolder temp;
    const fs::path folder = temp.path() / "a" / "b" / "quorvik";
    std::string error;
    ASSERT_TRUE(DataFolder::prepare(folder, &error)) << error;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(DataFolderTest, PrepareFailsNamingTheFolder) {
    test::TempFolder temp;
    const fs::path blocker = temp.path() / "blocker";
    std::ofstream(blocker) << "a regular file";
    // The three ways to fail are a folder that is itself a file, a folder whose parent is a file,
    // and an empty path. For the empty path the search for its name matches any text, so the check
    // that the error is not empty carries that case.
    for (const fs::path& folder : {blocker, blocker / "quorvik", fs::path()}) {
        std::string error;
        EXPECT_FALSE(DataFolder::prepare(folder, &error)) << folder;
        EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
        EXPECT_FALSE(error.empty());
    }
}

// A folder that exists but takes no files (the kernel's own) says so, and what to do.
TEST(DataFolderTest, PrepareSaysWhyAFolderTakesNoFiles) {
    if (!fs::is_directory("/proc")) {
        GTEST_SKIP() << "no /proc here";
    }
    std::string error;
    EXPECT_FALSE(DataFolder::prepare("/proc", &error));
    EXPECT_NE(error.find("files cannot be created in it"), std::string::npos) << error;
    EXPECT_NE(error.find("pass --data-dir"), std::string::npos) << error;
    // The advice for a full disk is checked from the errno value alone, without filling a disk.
    EXPECT_NE(DataFolder::describeError(ENOSPC).find("free some space"), std::string::npos);
}

}  // namespace
}  // namespace quorvik
