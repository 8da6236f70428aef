#pragma once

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

    SettingsStore() = default;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens `file`, creating it if missing, and loads every value. A file that is not a valid
    // store is set aside as "<name>.corrupt-<UTC time>" and an empty store is started.
    // Returns false, with a reason in `error`, when no store can be opened or created there.
    bool open(const std::filesystem::path& file, std::string* error = nullptr);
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
    // Writes every pending change in one transaction. On failure logs an error, keeps the
    // changes pending for the next call and returns false.
    bool commit();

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
    OpenOutcome configureJournal(std::string* reason);
    bool createSchema(std::string* reason);
    bool prepareStatements(std::string* reason);
    bool loadRows(std::string* reason);
    void setCheckpointOnClose(bool enabled);
    void closeDatabase();
    OpenOutcome failure(int code, std::string_view step, std::string* reason) const;

    bool writePending(std::string* reason);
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

    Database db_;
    Statement begin_;
    Statement upsert_;
    Statement commit_;
    Statement rollback_;
};

}  // namespace quorvik
