#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace quorvik {

// The app's persistent key-value store of 32-bit ints, floats and strings.
//
// Reads are served from an in-memory cache; writes reach the cache at once and are marked
// pending until commit() writes them to the SQLite file in one transaction. Keys are
// case-sensitive and each key holds one type: absent keys and reads with the wrong type give
// 0, 0.0f or "". Main thread only.
class SettingsStore {
  public:
    enum class StoreType { Int, Float, String };
    // How a commit reaches the file. A write-ahead log needs shared memory between processes,
    // which the browser's file systems lack; a rollback journal works everywhere.
    enum class JournalMode { Wal, Delete, Truncate };
    struct Options {
        JournalMode journal = JournalMode::Wal;
    };

    SettingsStore() = default;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens `file`, creating it if missing, and loads every value. A file known to be damaged
    // (or not a store at all) is set aside as "<name>.corrupt-<UTC time>"; the values still
    // readable from a store whose key index was damaged move into a fresh store in its place. A
    // header SQLite reads but will not write (every commit would fail) counts as damage.
    // Returns false, with a reason in `error`, when no store can be opened or created there:
    // the file is a symbolic link, cannot be read, or another store holds it (one app per data
    // folder, through "<name>.lock"), or the disk is too full for the values of a damaged one.
    // Such a file stays where it is. Links in the folders above the file are followed.
    bool open(const std::filesystem::path& file, std::string* error = nullptr);
    bool open(const std::filesystem::path& file, const Options& options,
              std::string* error = nullptr);
    // A store without a file: commits succeed and keep nothing. For tests and tools.
    void openInMemory();
    bool isOpen() const { return open_; }
    // Commits what is pending, then closes. Later writes are dropped until the next open.
    void close();
    // The open file; empty when closed or in memory.
    const std::filesystem::path& path() const { return path_; }

    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    // The reference stays valid until the key is written again or the store is closed.
    const std::string& getString(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool contains(std::string_view key) const;
    // Every key, sorted.
    std::vector<std::string> keys() const;
    // The type the key was last written with; empty when absent.
    std::optional<StoreType> typeOf(std::string_view key) const;

    bool hasPendingWrites() const { return !pending_.empty(); }
    // Writes every pending change in one transaction. On failure (a full disk, say) keeps the
    // changes pending for the next call and returns false; the first failure logs an error, later
    // ones at most every kFailureLogSeconds, and the first success after them says so. A full
    // disk first gets back the space the store's own log holds, and the commit is tried again.
    bool commit();
    // Called after every commit that wrote to the file, for a front end that must copy the file
    // system to lasting storage. Kept across close() and open().
    void setCommitListener(std::function<void()> listener) {
        commitListener_ = std::move(listener);
    }

    static constexpr int kFailureLogSeconds = 5;
    // The log is written back into the file once it holds this many pages (about 1 MiB; each
    // write-back costs two syncs, so not much more often), and cut back to kWalSizeLimitBytes
    // after a commit that made it larger.
    static constexpr int kWalCheckpointPages = 256;
    static constexpr int kWalSizeLimitBytes = 2 * 1024 * 1024;

    // The app-wide store that game code reaches; null until the app installs one.
    static SettingsStore* shared() { return shared_; }
    static void setShared(SettingsStore* store) { shared_ = store; }

  private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    struct Entry {
        std::variant<int, float, std::string> value;
        bool pending = false;
    };
    using Cache = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
    // Cache nodes keep their address until the cache is cleared, so pending writes point at them.
    using CacheNode = Cache::value_type;

    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    enum class OpenOutcome { Opened, NotAStore, Failed };

    OpenOutcome openDatabase(const std::filesystem::path& file, std::string* reason);
    OpenOutcome connect(const std::filesystem::path& file, std::string* reason);
    OpenOutcome checkExistingStore(bool* fresh, std::string* reason);
    OpenOutcome checkWritable(std::string* reason);
    OpenOutcome configureJournal(std::string* reason);
    bool createSchema(std::string* reason);
    bool prepareStatements(std::string* reason);
    OpenOutcome loadRows(std::string* reason);
    bool takeFileLock(const std::filesystem::path& file, std::string* reason);
    void releaseFileLock();
    Cache salvageRows();
    std::optional<std::pair<std::string, Entry>> readRow(sqlite3_stmt* select) const;
    bool openAfterSettingAside(const std::filesystem::path& file, const std::string& damage,
                               std::string* error);
    bool storeSalvage(Cache kept, std::string* reason);
    void logCommitFailure(const std::string& reason);
    void setCheckpointOnClose(bool enabled);
    void closeDatabase();
    OpenOutcome failure(int code, std::string_view step, std::string* reason) const;

    bool writeAll(std::string* reason);
    bool writePending(std::string* reason, bool* diskFull);
    bool freeLogSpace();
    void keepFileWhole();
    bool writeEntry(const CacheNode& node);
    void rollback();
    void clearPending();

    const Entry* find(std::string_view key, StoreType wanted) const;
    Entry* entryForWrite(std::string_view key, StoreType type);

    static SettingsStore* shared_;

    bool open_ = false;
    std::filesystem::path path_;
    Cache cache_;
    std::vector<CacheNode*> pending_;
    // flock()ed for as long as the file is open; -1 when not held.
    int lockFd_ = -1;
    // Commits failed since the last success, and when the last of them was logged.
    int failedCommits_ = 0;
    std::chrono::steady_clock::time_point lastFailureLog_;
    Options options_;
    // Whether a full disk already made the store give back its log's space since the open.
    bool freedLogSpace_ = false;
    std::function<void()> commitListener_;

    Database db_;
    Statement begin_;
    Statement upsert_;
    Statement commit_;
    Statement rollback_;
    Statement pageCount_;
    // Pages the file itself is known to hold; a commit that makes the store larger writes the
    // log back at once, so that writing it back never needs more disk than the log frees.
    int filePages_ = 0;
};

}  // namespace quorvik
