#include "platform/store/SettingsStore.h"

#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"
#include "platform/store/WriteAheadLog.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>

namespace quorvik {

namespace fs = std::filesystem;

SettingsStore* SettingsStore::shared_ = nullptr;

namespace {

// Marks the file as ours, so another program's database is never taken for a store.
constexpr int kApplicationId = 0x51564B31;
constexpr int kSchemaVersion = 1;

// At open a previous instance may still be finishing its last commit. During play a commit
// never waits: a busy file fails the commit, which is retried at the end of the next frame.
constexpr int kOpenBusyTimeoutMs = 2000;
constexpr int kFrameBusyTimeoutMs = 0;
constexpr int kCloseBusyTimeoutMs = 1000;

constexpr const char* kCreateSql =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* kSelectSql = "SELECT key, type, value FROM settings ORDER BY rowid";
// Reads the table itself, not its key index: what a damaged index no longer finds is still
// there, and of two rows for one key the later one is the later write.
constexpr const char* kSalvageSql =
    "SELECT key, type, value FROM settings NOT INDEXED ORDER BY rowid";
constexpr const char* kUpsertSql =
    "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

const char* typeName(SettingsStore::StoreType type) {
    switch (type) {
        case SettingsStore::StoreType::Int:
            return "int";
        case SettingsStore::StoreType::Float:
            return "float";
        case SettingsStore::StoreType::String:
            return "string";
    }
    return "?";
}

SettingsStore::StoreType typeOfValue(const std::variant<int, float, std::string>& value) {
    return static_cast<SettingsStore::StoreType>(value.index());
}

std::variant<int, float, std::string> defaultValue(SettingsStore::StoreType type) {
    switch (type) {
        case SettingsStore::StoreType::Float:
            return 0.0f;
        case SettingsStore::StoreType::String:
            return std::string();
        case SettingsStore::StoreType::Int:
            break;
    }
    return 0;
}

std::string utcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

bool pathExists(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// Moves `file` and its side files to "<name>.corrupt-<UTC time>[-wal|-shm|-journal]", keeping
// them together so the set-aside copy can still be opened for inspection.
bool setAside(const fs::path& file, fs::path* movedTo, std::string* reason) {
    const std::string base = file.filename().string() + ".corrupt-" + utcTimestamp();
    fs::path target = file.parent_path() / base;
    for (int n = 2; pathExists(target) && n < 100; ++n) {
        target = file.parent_path() / (base + "-" + std::to_string(n));
    }
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        *reason = "cannot move it aside to " + target.string() + ": " + ec.message();
        return false;
    }
    for (const char* side : kSideFiles) {
        const fs::path sideFile = file.string() + side;
        if (pathExists(sideFile)) {
            fs::rename(sideFile, target.string() + side, ec);
            if (ec) {
                // SQLite discards a WAL found beside an empty database, so the fresh store
                // cannot pick it up.
                Log::warningf("Settings store: could not move {} aside: {}", sideFile.string(),
                              ec.message());
            }
        }
    }
    *movedTo = target;
    return true;
}

// Only these say that the file's bytes are wrong. Anything else (permissions, I/O errors, a
// full disk, a busy file) may pass, and the file must then stay where it is.
bool isDamage(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

std::string errnoText(int code) {
    return std::generic_category().message(code);
}

bool isDiskFull(int code, int systemError) {
    return (code & 0xff) == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT;
}

// SQLite's own texts ("unable to open database file", "disk I/O error") do not say why; the
// system's error does, with what to do about it. A file SQLite cannot create leaves the errno of
// its read-only retry (no such file), so the folder is asked directly.
std::string withCause(const std::string& text, int code, int systemError, const fs::path& file) {
    if (isDiskFull(code, systemError)) {
        return text + ": " + DataFolder::describeError(systemError != 0 ? systemError : ENOSPC);
    }
    const int primary = code & 0xff;
    if (primary == SQLITE_CANTOPEN) {
        const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
        systemError = DataFolder::creationError(folder);
    }
    if (systemError != 0 && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR)) {
        return text + ": " + DataFolder::describeError(systemError);
    }
    return text;
}

// Removes the store just made at `file` and moves the one set aside as `movedTo` back, with its
// side files, so that the next start finds it as it was.
void putBack(const fs::path& file, const fs::path& movedTo) {
    std::error_code ec;
    for (const char* side : {"", "-wal", "-shm", "-journal"}) {
        fs::remove(file.string() + side, ec);
    }
    fs::rename(movedTo, file, ec);
    if (ec) {
        Log::errorf("Settings store: could not move {} back to {}: {}", movedTo.string(),
                    file.string(), ec.message());
        return;
    }
    for (const char* side : kSideFiles) {
        const fs::path sideFile = movedTo.string() + side;
        if (pathExists(sideFile)) {
            fs::rename(sideFile, file.string() + side, ec);
        }
    }
}

// SQLite, told not to follow links, refuses one anywhere in the path. Only the store's own files
// must not be links (checkPlainFiles sees to that); the folders above them may be, as a data
// folder reached through a link is the player's choice. So SQLite gets the folder's real path.
fs::path withRealFolder(const fs::path& file) {
    std::error_code ec;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const fs::path real = fs::canonical(folder, ec);
    return ec ? file : real / file.filename();
}

const char* journalModeName(SettingsStore::JournalMode mode) {
    switch (mode) {
        case SettingsStore::JournalMode::Delete:
            return "delete";
        case SettingsStore::JournalMode::Truncate:
            return "truncate";
        case SettingsStore::JournalMode::Wal:
            break;
    }
    return "wal";
}

// The store and its side files are opened by name; a link planted in their place would lead
// the writes out of the data folder, so a link is refused rather than followed. The store
// itself must also be readable: an unreadable file is no reason to start from nothing.
bool checkPlainFiles(const fs::path& file, std::string* reason) {
    for (const char* side : {"", "-wal", "-shm", "-journal"}) {
        const std::string name = file.string() + side;
        struct stat info {};
        if (::lstat(name.c_str(), &info) != 0) {
            if (errno == ENOENT) {
                continue;
            }
            *reason = "cannot look at " + name + ": " + errnoText(errno);
            return false;
        }
        if (S_ISLNK(info.st_mode)) {
            *reason = name + " is a symbolic link; the store is kept only in a plain file";
            return false;
        }
        if (!S_ISREG(info.st_mode)) {
            *reason = name + " is not a plain file";
            return false;
        }
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return true;
        }
        *reason = "cannot read it: " + errnoText(errno);
        return false;
    }
    char byte = 0;
    const bool readable = ::read(fd, &byte, 1) >= 0;
    const int readError = errno;
    // Nothing in this process has the file open yet (the lock sees to that), so closing this
    // descriptor cannot drop another connection's locks on it.
    ::close(fd);
    if (!readable) {
        *reason = "cannot read it: " + errnoText(readError);
        return false;
    }
    return true;
}

int clampedInt(std::int64_t stored, std::string_view key, const fs::path& file) {
    constexpr std::int64_t kLow = std::numeric_limits<int>::min();
    constexpr std::int64_t kHigh = std::numeric_limits<int>::max();
    if (stored >= kLow && stored <= kHigh) {
        return static_cast<int>(stored);
    }
    const int clamped = static_cast<int>(stored < kLow ? kLow : kHigh);
    Log::warningf("Settings store {}: key \"{}\" holds {}, beyond a 32-bit integer; it reads as {}",
                  file.string(), key, stored, clamped);
    return clamped;
}

// Runs a statement to completion and makes it ready for the next run; returns the step result.
int run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc;
}

bool setError(std::string* error, const std::string& text) {
    if (error != nullptr) {
        *error = text;
    }
    return false;
}

}  // namespace

void SettingsStore::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

void SettingsStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SettingsStore::~SettingsStore() {
    close();
    if (shared_ == this) {
        shared_ = nullptr;
    }
}

bool SettingsStore::open(const fs::path& file, std::string* error) {
    return open(file, Options{}, error);
}

bool SettingsStore::open(const fs::path& file, const Options& options, std::string* error) {
    close();
    options_ = options;
    std::string reason;
    if (!takeFileLock(file, &reason) || !checkPlainFiles(file, &reason)) {
        releaseFileLock();
        return setError(error, "cannot open the settings store " + file.string() + ": " + reason);
    }
    path_ = file;
    // Read before SQLite replays the log, which it does in silence up to a damaged frame.
    if (const auto damage = WriteAheadLog::findDamage(file.string() + "-wal")) {
        Log::errorf(
            "Settings store {}: its write-ahead log was not replayed whole ({}); the values are "
            "those from before the damage",
            file.string(), *damage);
    }
    const bool existed = pathExists(file);
    const OpenOutcome outcome = openDatabase(file, &reason);
    if (outcome == OpenOutcome::NotAStore && existed) {
        return openAfterSettingAside(file, reason, error);
    }
    if (outcome != OpenOutcome::Opened) {
        close();
        return setError(error, "cannot open the settings store " + file.string() + ": " + reason);
    }
    open_ = true;
    return true;
}

// The file is known to be damaged: whatever its table still holds moves into a fresh store in
// its place, and the file itself is kept beside it for inspection.
bool SettingsStore::openAfterSettingAside(const fs::path& file, const std::string& damage,
                                          std::string* error) {
    Cache kept = salvageRows();
    closeDatabase();
    cache_.clear();
    fs::path movedTo;
    std::string reason;
    if (!setAside(file, &movedTo, &reason)) {
        close();
        return setError(error, "settings store " + file.string() + " is not readable (" + damage +
                                   ") and " + reason);
    }
    const std::size_t salvaged = kept.size();
    if (openDatabase(file, &reason) != OpenOutcome::Opened ||
        !storeSalvage(std::move(kept), &reason)) {
        // Until a fresh store holds them, the damaged file is the only copy of its values.
        closeDatabase();
        putBack(file, movedTo);
        close();
        return setError(error, "settings store " + file.string() + " is damaged (" + damage +
                                   ") and no fresh store could be made in its place (" + reason +
                                   "); it is kept as it was, to be read again at the next start");
    }
    open_ = true;
    if (salvaged == 0) {
        Log::errorf(
            "Settings store {} was not a valid store ({}); moved it aside to {} and started an "
            "empty store",
            file.string(), damage, movedTo.string());
        return true;
    }
    Log::errorf(
        "Settings store {} was damaged ({}); moved it aside to {} and kept its {} readable "
        "value(s) in a new store",
        file.string(), damage, movedTo.string(), salvaged);
    return true;
}

bool SettingsStore::storeSalvage(Cache kept, std::string* reason) {
    cache_ = std::move(kept);
    for (auto& node : cache_) {
        node.second.pending = true;
        pending_.push_back(&node);
    }
    if (pending_.empty()) {
        return true;
    }
    const bool stored = writeAll(reason);
    clearPending();
    if (!stored) {
        cache_.clear();
        return false;
    }
    keepFileWhole();
    if (commitListener_) {
        commitListener_();
    }
    return true;
}

SettingsStore::Cache SettingsStore::salvageRows() {
    Cache kept;
    sqlite3_stmt* raw = nullptr;
    if (!db_ || sqlite3_prepare_v2(db_.get(), kSalvageSql, -1, &raw, nullptr) != SQLITE_OK) {
        return kept;
    }
    Statement select(raw);
    // A damaged page ends the scan; the rows before it are kept.
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        if (auto row = readRow(select.get())) {
            kept.insert_or_assign(std::move(row->first), std::move(row->second));
        }
    }
    return kept;
}

bool SettingsStore::takeFileLock(const fs::path& file, std::string* reason) {
    const std::string name = file.string() + ".lock";
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        *reason = "cannot create its lock file " + name + ": " + errnoText(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        ::close(fd);
        *reason =
            code == EWOULDBLOCK
                ? "another copy of the app is using it; close that one first (" + name + " is held)"
                : "cannot lock " + name + ": " + errnoText(code);
        return false;
    }
    lockFd_ = fd;
    return true;
}

void SettingsStore::releaseFileLock() {
    if (lockFd_ >= 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

void SettingsStore::openInMemory() {
    close();
    open_ = true;
}

void SettingsStore::close() {
    if (db_ && hasPendingWrites()) {
        sqlite3_busy_timeout(db_.get(), kCloseBusyTimeoutMs);
        if (!commit()) {
            Log::errorf("Settings store {}: closing with {} change(s) not saved", path_.string(),
                        pending_.size());
        }
    }
    closeDatabase();
    releaseFileLock();
    pending_.clear();
    cache_.clear();
    path_.clear();
    open_ = false;
    failedCommits_ = 0;
    freedLogSpace_ = false;
}

SettingsStore::OpenOutcome SettingsStore::openDatabase(const fs::path& file, std::string* reason) {
    closeDatabase();
    cache_.clear();
    if (const OpenOutcome connected = connect(file, reason); connected != OpenOutcome::Opened) {
        return connected;
    }
    bool fresh = false;
    if (const OpenOutcome checked = checkExistingStore(&fresh, reason);
        checked != OpenOutcome::Opened) {
        return checked;
    }
    // Preparing the statements checks the table layout, before anything writes to the file.
    if (!fresh && !prepareStatements(reason)) {
        return OpenOutcome::NotAStore;
    }
    if (const OpenOutcome writable = fresh ? OpenOutcome::Opened : checkWritable(reason);
        writable != OpenOutcome::Opened) {
        return writable;
    }
    if (const OpenOutcome journal = configureJournal(reason); journal != OpenOutcome::Opened) {
        return journal;
    }
    if (fresh && (!createSchema(reason) || !prepareStatements(reason))) {
        return OpenOutcome::Failed;
    }
    if (const OpenOutcome loaded = loadRows(reason); loaded != OpenOutcome::Opened) {
        return loaded;
    }
    sqlite3_busy_timeout(db_.get(), kFrameBusyTimeoutMs);
    setCheckpointOnClose(true);
    return OpenOutcome::Opened;
}

SettingsStore::OpenOutcome SettingsStore::connect(const fs::path& file, std::string* reason) {
    sqlite3* raw = nullptr;
    // No SQLITE_OPEN_URI: the path is always a plain file name.
    const int rc =
        sqlite3_open_v2(withRealFolder(file).c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        return failure(rc, "open", reason);
    }
    sqlite3_extended_result_codes(db_.get(), 1);
    sqlite3_busy_timeout(db_.get(), kOpenBusyTimeoutMs);
    // Until the file is accepted, closing must not checkpoint: a rejected file and its WAL are
    // set aside exactly as they were found.
    setCheckpointOnClose(false);
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
        *reason = "the file is read-only";
        return OpenOutcome::Failed;
    }
    return OpenOutcome::Opened;
}

// WAL keeps every committed transaction across a killed process; NORMAL sync is enough for
// that and keeps a commit cheap enough for the end of a frame. A rollback journal needs FULL
// for the same. The log is written back into the file long before SQLite's default of 4 MiB.
SettingsStore::OpenOutcome SettingsStore::configureJournal(std::string* reason) {
    const bool wal = options_.journal == JournalMode::Wal;
    const std::string wanted = journalModeName(options_.journal);
    sqlite3_stmt* raw = nullptr;
    int rc =
        sqlite3_prepare_v2(db_.get(), ("PRAGMA journal_mode=" + wanted).c_str(), -1, &raw, nullptr);
    Statement journal(raw);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(journal.get());
    }
    if (rc != SQLITE_ROW) {
        return failure(rc, wal ? "switching to WAL" : "setting the journal mode", reason);
    }
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0));
    if (mode == nullptr || std::string_view(mode) != wanted) {
        // Commits stay atomic with any journal; they only cost more.
        Log::warningf("Settings store: the file system refused {}; journal mode is {}",
                      wal ? "WAL" : wanted, mode == nullptr ? "unknown" : mode);
    }
    const std::string pragmas =
        std::string("PRAGMA synchronous=") + (wal ? "NORMAL" : "FULL") +
        "; PRAGMA wal_autocheckpoint=" + std::to_string(kWalCheckpointPages) +
        "; PRAGMA journal_size_limit=" + std::to_string(kWalSizeLimitBytes);
    rc = sqlite3_exec(db_.get(), pragmas.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return failure(rc, "setting synchronous", reason);
    }
    return OpenOutcome::Opened;
}

// A valid file is either an empty database or one of ours with an intact settings table. The
// store is a few pages, so the full check is cheap; the quick one misses a key index that no
// longer matches its table, after which every write would add a second row for its key.
SettingsStore::OpenOutcome SettingsStore::checkExistingStore(bool* fresh, std::string* reason) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(),
                                "SELECT (SELECT count(*) FROM sqlite_master), "
                                "(SELECT application_id FROM pragma_application_id), "
                                "(SELECT integrity_check FROM pragma_integrity_check LIMIT 1)",
                                -1, &raw, nullptr);
    Statement check(raw);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check.get());
    }
    if (rc != SQLITE_ROW) {
        const OpenOutcome outcome = failure(rc, "read", reason);
        // The file opened, yet SQLite cannot read its schema (an unsupported file format in the
        // header, say): every later start would fail the same way.
        return rc == SQLITE_ERROR ? OpenOutcome::NotAStore : outcome;
    }
    const int objects = sqlite3_column_int(check.get(), 0);
    const int applicationId = sqlite3_column_int(check.get(), 1);
    const auto* integrity = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 2));
    if (integrity == nullptr || std::string_view(integrity) != "ok") {
        *reason = "integrity check failed: " +
                  std::string(integrity == nullptr ? "no answer" : integrity);
        return OpenOutcome::NotAStore;
    }
    *fresh = objects == 0;
    if (!*fresh && applicationId != kApplicationId) {
        *reason = "a database of another program";
        return OpenOutcome::NotAStore;
    }
    return OpenOutcome::Opened;
}

// A header that SQLite reads but will not write (a write version above the ones it knows) would
// fail every commit of every start; for the store that is damage.
SettingsStore::OpenOutcome SettingsStore::checkWritable(std::string* reason) {
    // A transaction that rewrites one header field with the value it has, then rolls back.
    const std::string sql =
        "BEGIN IMMEDIATE; PRAGMA application_id=" + std::to_string(kApplicationId);
    const int rc = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr);
    if (sqlite3_get_autocommit(db_.get()) == 0) {
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        return OpenOutcome::Opened;
    }
    if (rc == SQLITE_READONLY) {
        *reason = "its header does not allow writing to it";
        return OpenOutcome::NotAStore;
    }
    return failure(rc, "starting a write", reason);
}

bool SettingsStore::createSchema(std::string* reason) {
    const std::string sql = "BEGIN IMMEDIATE; " + std::string(kCreateSql) +
                            "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                            "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT";
    if (const int rc = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr);
        rc != SQLITE_OK) {
        *reason = withCause(std::string("cannot create the table: ") + sqlite3_errmsg(db_.get()),
                            rc, sqlite3_system_errno(db_.get()), path_);
        if (sqlite3_get_autocommit(db_.get()) == 0) {
            sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        return false;
    }
    return true;
}

bool SettingsStore::prepareStatements(std::string* reason) {
    const std::pair<Statement*, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&upsert_, kUpsertSql},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&pageCount_, "PRAGMA page_count"},
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK) {
            *reason = std::string("unexpected table layout: ") + sqlite3_errmsg(db_.get());
            return false;
        }
        statement->reset(raw);
    }
    return true;
}

SettingsStore::OpenOutcome SettingsStore::loadRows(std::string* reason) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), kSelectSql, -1, &raw, nullptr) != SQLITE_OK) {
        *reason = std::string("unexpected table layout: ") + sqlite3_errmsg(db_.get());
        return OpenOutcome::NotAStore;
    }
    Statement select(raw);
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto row = readRow(select.get());
        if (!row) {
            continue;
        }
        if (!cache_.emplace(std::move(row->first), std::move(row->second)).second) {
            *reason = "key \"" + row->first + "\" has two rows";
            return OpenOutcome::NotAStore;
        }
    }
    if (rc != SQLITE_DONE) {
        return failure(rc, "reading the values", reason);
    }
    return OpenOutcome::Opened;
}

std::optional<std::pair<std::string, SettingsStore::Entry>> SettingsStore::readRow(
    sqlite3_stmt* select) const {
    const auto* keyText = static_cast<const char*>(sqlite3_column_blob(select, 0));
    std::string key(keyText == nullptr ? "" : keyText,
                    static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    const int type = sqlite3_column_int(select, 1);
    Entry entry;
    switch (type) {
        case static_cast<int>(StoreType::Int):
            entry.value = clampedInt(sqlite3_column_int64(select, 2), key, path_);
            break;
        case static_cast<int>(StoreType::Float):
            // SQLite stores a NaN as NULL; nothing else writes NULL into a float row.
            entry.value = sqlite3_column_type(select, 2) == SQLITE_NULL
                              ? std::nanf("")
                              : static_cast<float>(sqlite3_column_double(select, 2));
            break;
        case static_cast<int>(StoreType::String): {
            const auto* text = static_cast<const char*>(sqlite3_column_blob(select, 2));
            entry.value = std::string(text == nullptr ? "" : text,
                                      static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
            break;
        }
        default:
            Log::warningf("Settings store {}: key \"{}\" has unknown type {}; ignored",
                          path_.string(), key, type);
            return std::nullopt;
    }
    return std::make_pair(std::move(key), std::move(entry));
}

void SettingsStore::setCheckpointOnClose(bool enabled) {
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

void SettingsStore::closeDatabase() {
    begin_.reset();
    upsert_.reset();
    commit_.reset();
    rollback_.reset();
    pageCount_.reset();
    db_.reset();
    filePages_ = 0;
}

SettingsStore::OpenOutcome SettingsStore::failure(int code, std::string_view step,
                                                  std::string* reason) const {
    *reason = withCause(
        std::string(step) + " failed: " + (db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code)),
        code, db_ ? sqlite3_system_errno(db_.get()) : 0, path_);
    return isDamage(code) ? OpenOutcome::NotAStore : OpenOutcome::Failed;
}

bool SettingsStore::commit() {
    if (pending_.empty()) {
        return true;
    }
    if (!db_) {
        clearPending();
        return true;
    }
    std::string reason;
    if (!writeAll(&reason)) {
        logCommitFailure(reason);
        return false;
    }
    if (failedCommits_ > 0) {
        Log::warningf("Settings store {}: {} change(s) saved after {} failed commit(s)",
                      path_.string(), pending_.size(), failedCommits_);
        failedCommits_ = 0;
    }
    clearPending();
    keepFileWhole();
    if (commitListener_) {
        commitListener_();
    }
    return true;
}

// A full disk can be the log's doing only if writing the log back frees more than it takes: so
// the file must already have room for every page. The first commit after the open and every one
// that adds pages write the log back at once; that is rare, as a store of a few keys keeps its
// pages.
void SettingsStore::keepFileWhole() {
    if (options_.journal != JournalMode::Wal || sqlite3_step(pageCount_.get()) != SQLITE_ROW) {
        sqlite3_reset(pageCount_.get());
        return;
    }
    const int pages = sqlite3_column_int(pageCount_.get(), 0);
    sqlite3_reset(pageCount_.get());
    if (pages <= filePages_) {
        return;
    }
    int logFrames = 0;
    int written = 0;
    if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames,
                                  &written) == SQLITE_OK &&
        written == logFrames) {
        filePages_ = pages;
    }
}

// Writes what is pending, or rolls back; a full disk gets one more try once the log has given
// its space back.
bool SettingsStore::writeAll(std::string* reason) {
    bool diskFull = false;
    if (writePending(reason, &diskFull)) {
        return true;
    }
    rollback();
    if (!diskFull || !freeLogSpace()) {
        return false;
    }
    if (writePending(reason, &diskFull)) {
        return true;
    }
    rollback();
    return false;
}

// The log may be what fills the disk: written back into the file, it can be cut to nothing.
// The file itself grows only by pages the log already held.
bool SettingsStore::freeLogSpace() {
    if (options_.journal != JournalMode::Wal ||
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                  nullptr) != SQLITE_OK) {
        return false;
    }
    if (!freedLogSpace_) {
        freedLogSpace_ = true;
        Log::warningf(
            "Settings store {}: the disk is full; wrote the store's log back into it to make room",
            path_.string());
    }
    return true;
}

// A full disk fails every frame's commit until space returns; one line says so, and a reminder
// follows at most every few seconds.
void SettingsStore::logCommitFailure(const std::string& reason) {
    const auto now = std::chrono::steady_clock::now();
    ++failedCommits_;
    if (failedCommits_ == 1) {
        Log::errorf(
            "Settings store {}: commit of {} change(s) failed ({}); they stay pending and are "
            "retried at the next commit",
            path_.string(), pending_.size(), reason);
    } else if (now - lastFailureLog_ >= std::chrono::seconds(kFailureLogSeconds)) {
        Log::errorf(
            "Settings store {}: {} change(s) still not saved after {} failed commit(s) ({})",
            path_.string(), pending_.size(), failedCommits_, reason);
    } else {
        return;
    }
    lastFailureLog_ = now;
}

bool SettingsStore::writePending(std::string* reason, bool* diskFull) {
    const auto failed = [&](std::string text) {
        const int code = sqlite3_extended_errcode(db_.get());
        const int systemError = sqlite3_system_errno(db_.get());
        *diskFull = isDiskFull(code, systemError);
        *reason = withCause(text + sqlite3_errmsg(db_.get()), code, systemError, path_);
        return false;
    };
    if (run(begin_.get()) != SQLITE_DONE) {
        return failed("");
    }
    for (const CacheNode* node : pending_) {
        if (!writeEntry(*node)) {
            return failed("writing \"" + node->first + "\": ");
        }
    }
    if (run(commit_.get()) != SQLITE_DONE) {
        return failed("");
    }
    return true;
}

bool SettingsStore::writeEntry(const CacheNode& node) {
    sqlite3_stmt* statement = upsert_.get();
    const auto& [key, entry] = node;
    // Keys and values only ever travel as bound parameters; the cache owns the bytes until
    // the statement is reset, so SQLite need not copy them.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(statement, 2, static_cast<int>(typeOfValue(entry.value)));
    if (const int* i = std::get_if<int>(&entry.value)) {
        sqlite3_bind_int(statement, 3, *i);
    } else if (const float* f = std::get_if<float>(&entry.value)) {
        sqlite3_bind_double(statement, 3, static_cast<double>(*f));
    } else {
        const auto& text = std::get<std::string>(entry.value);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const int rc = run(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

void SettingsStore::rollback() {
    if (sqlite3_get_autocommit(db_.get()) == 0) {
        run(rollback_.get());
    }
}

void SettingsStore::clearPending() {
    for (CacheNode* node : pending_) {
        node->second.pending = false;
    }
    pending_.clear();
}

const SettingsStore::Entry* SettingsStore::find(std::string_view key, StoreType wanted) const {
    const auto it = cache_.find(key);
    if (it == cache_.end()) {
        return nullptr;
    }
    const StoreType actual = typeOfValue(it->second.value);
    if (actual != wanted) {
        Log::warningf("Settings key \"{}\" holds a {} but was read as a {}; returning the default",
                      key, typeName(actual), typeName(wanted));
        return nullptr;
    }
    return &it->second;
}

SettingsStore::Entry* SettingsStore::entryForWrite(std::string_view key, StoreType type) {
    if (!open_) {
        Log::errorf("Settings store is not open; the write of \"{}\" is dropped", key);
        return nullptr;
    }
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        it = cache_.emplace(std::string(key), Entry{defaultValue(type)}).first;
    }
    Entry& entry = it->second;
    const StoreType actual = typeOfValue(entry.value);
    if (actual != type) {
        Log::warningf("Settings key \"{}\" held a {} and is now written as a {}", key,
                      typeName(actual), typeName(type));
        entry.value = defaultValue(type);
    }
    if (!entry.pending) {
        entry.pending = true;
        pending_.push_back(&*it);
    }
    return &entry;
}

int SettingsStore::getInt(std::string_view key) const {
    const Entry* entry = find(key, StoreType::Int);
    return entry != nullptr ? std::get<int>(entry->value) : 0;
}

float SettingsStore::getFloat(std::string_view key) const {
    const Entry* entry = find(key, StoreType::Float);
    return entry != nullptr ? std::get<float>(entry->value) : 0.0f;
}

const std::string& SettingsStore::getString(std::string_view key) const {
    static const std::string empty;
    const Entry* entry = find(key, StoreType::String);
    return entry != nullptr ? std::get<std::string>(entry->value) : empty;
}

void SettingsStore::setInt(std::string_view key, int value) {
    if (Entry* entry = entryForWrite(key, StoreType::Int)) {
        std::get<int>(entry->value) = value;
    }
}

void SettingsStore::setFloat(std::string_view key, float value) {
    if (Entry* entry = entryForWrite(key, StoreType::Float)) {
        std::get<float>(entry->value) = value;
    }
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    if (Entry* entry = entryForWrite(key, StoreType::String)) {
        std::get<std::string>(entry->value).assign(value);
    }
}

bool SettingsStore::contains(std::string_view key) const {
    return cache_.find(key) != cache_.end();
}

std::vector<std::string> SettingsStore::keys() const {
    std::vector<std::string> result;
    result.reserve(cache_.size());
    for (const auto& [key, entry] : cache_) {
        result.push_back(key);
    }
    std::sort(result.begin(), result.end());
    return result;
}

std::optional<SettingsStore::StoreType> SettingsStore::typeOf(std::string_view key) const {
    const auto it = cache_.find(key);
    if (it == cache_.end()) {
        return std::nullopt;
    }
    return typeOfValue(it->second.value);
}

}  // namespace quorvik
