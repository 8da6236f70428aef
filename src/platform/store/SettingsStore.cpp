#include "platform/store/SettingsStore.h"

#include "platform/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>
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
constexpr const char* kSelectSql = "SELECT key, type, value FROM settings";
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

bool pathExists(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// Moves `file` and its WAL side files to "<name>.corrupt-<UTC time>[-wal|-shm]", keeping the
// pair together so the set-aside copy can still be opened for inspection.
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
    for (const char* side : {"-wal", "-shm"}) {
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

// Conditions that renaming the file would not cure, or where the file is fine but in use.
bool isTransient(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_INTERRUPT:
        case SQLITE_READONLY:
            return true;
        default:
            return false;
    }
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
    close();
    std::string reason;
    const bool existed = pathExists(file);
    OpenOutcome outcome = openDatabase(file, &reason);
    if (outcome == OpenOutcome::NotAStore && existed) {
        closeDatabase();
        fs::path movedTo;
        std::string moveReason;
        if (!setAside(file, &movedTo, &moveReason)) {
            return setError(error, "settings store " + file.string() + " is not readable (" +
                                       reason + ") and " + moveReason);
        }
        Log::errorf(
            "Settings store {} was not a valid store ({}); moved it aside to {} and started an "
            "empty store",
            file.string(), reason, movedTo.string());
        outcome = openDatabase(file, &reason);
    }
    if (outcome != OpenOutcome::Opened) {
        closeDatabase();
        cache_.clear();
        return setError(error, "cannot open the settings store " + file.string() + ": " + reason);
    }
    path_ = file;
    open_ = true;
    return true;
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
    pending_.clear();
    cache_.clear();
    path_.clear();
    open_ = false;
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
    if (const OpenOutcome journal = configureJournal(reason); journal != OpenOutcome::Opened) {
        return journal;
    }
    if (fresh && (!createSchema(reason) || !prepareStatements(reason))) {
        return OpenOutcome::Failed;
    }
    if (!loadRows(reason)) {
        return OpenOutcome::NotAStore;
    }
    sqlite3_busy_timeout(db_.get(), kFrameBusyTimeoutMs);
    setCheckpointOnClose(true);
    return OpenOutcome::Opened;
}

SettingsStore::OpenOutcome SettingsStore::connect(const fs::path& file, std::string* reason) {
    sqlite3* raw = nullptr;
    // No SQLITE_OPEN_URI: the path is always a plain file name.
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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
// that and keeps a commit cheap enough for the end of a frame.
SettingsStore::OpenOutcome SettingsStore::configureJournal(std::string* reason) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "PRAGMA journal_mode=WAL", -1, &raw, nullptr);
    Statement journal(raw);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(journal.get());
    }
    if (rc != SQLITE_ROW) {
        return failure(rc, "switching to WAL", reason);
    }
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0));
    if (mode == nullptr || std::string_view(mode) != "wal") {
        // Commits stay atomic with a rollback journal; they only cost more.
        Log::warningf("Settings store: the file system refused WAL; journal mode is {}",
                      mode == nullptr ? "unknown" : mode);
    }
    rc = sqlite3_exec(db_.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return failure(rc, "setting synchronous", reason);
    }
    return OpenOutcome::Opened;
}

// A valid file is either an empty database or one of ours with an intact settings table.
SettingsStore::OpenOutcome SettingsStore::checkExistingStore(bool* fresh, std::string* reason) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(),
                                "SELECT (SELECT count(*) FROM sqlite_master), "
                                "(SELECT application_id FROM pragma_application_id), "
                                "(SELECT quick_check FROM pragma_quick_check)",
                                -1, &raw, nullptr);
    Statement check(raw);
    if (rc != SQLITE_OK) {
        return failure(rc, "read", reason);
    }
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) {
        return failure(rc, "read", reason);
    }
    const int objects = sqlite3_column_int(check.get(), 0);
    const int applicationId = sqlite3_column_int(check.get(), 1);
    const auto* integrity = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 2));
    if (integrity == nullptr || std::string_view(integrity) != "ok") {
        *reason = "integrity check failed";
        return OpenOutcome::NotAStore;
    }
    *fresh = objects == 0;
    if (!*fresh && applicationId != kApplicationId) {
        *reason = "a database of another program";
        return OpenOutcome::NotAStore;
    }
    return OpenOutcome::Opened;
}

bool SettingsStore::createSchema(std::string* reason) {
    const std::string sql = "BEGIN IMMEDIATE; " + std::string(kCreateSql) +
                            "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                            "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT";
    if (sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        *reason = std::string("cannot create the table: ") + sqlite3_errmsg(db_.get());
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

bool SettingsStore::loadRows(std::string* reason) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), kSelectSql, -1, &raw, nullptr) != SQLITE_OK) {
        *reason = std::string("unexpected table layout: ") + sqlite3_errmsg(db_.get());
        return false;
    }
    Statement select(raw);
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* keyText = static_cast<const char*>(sqlite3_column_blob(select.get(), 0));
        std::string key(keyText == nullptr ? "" : keyText,
                        static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        const int type = sqlite3_column_int(select.get(), 1);
        Entry entry;
        switch (type) {
            case static_cast<int>(StoreType::Int):
                entry.value = sqlite3_column_int(select.get(), 2);
                break;
            case static_cast<int>(StoreType::Float):
                // SQLite stores a NaN as NULL; nothing else writes NULL into a float row.
                entry.value = sqlite3_column_type(select.get(), 2) == SQLITE_NULL
                                  ? std::nanf("")
                                  : static_cast<float>(sqlite3_column_double(select.get(), 2));
                break;
            case static_cast<int>(StoreType::String): {
                const auto* text = static_cast<const char*>(sqlite3_column_blob(select.get(), 2));
                entry.value =
                    std::string(text == nullptr ? "" : text,
                                static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 2)));
                break;
            }
            default:
                Log::warningf("Settings store {}: key \"{}\" has unknown type {}; ignored",
                              path_.string(), key, type);
                continue;
        }
        cache_.emplace(std::move(key), std::move(entry));
    }
    if (rc != SQLITE_DONE) {
        *reason = std::string("cannot read the values: ") + sqlite3_errmsg(db_.get());
        return false;
    }
    return true;
}

void SettingsStore::setCheckpointOnClose(bool enabled) {
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

void SettingsStore::closeDatabase() {
    begin_.reset();
    upsert_.reset();
    commit_.reset();
    rollback_.reset();
    db_.reset();
}

SettingsStore::OpenOutcome SettingsStore::failure(int code, std::string_view step,
                                                  std::string* reason) const {
    *reason =
        std::string(step) + " failed: " + (db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code));
    return isTransient(code) ? OpenOutcome::Failed : OpenOutcome::NotAStore;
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
    if (!writePending(&reason)) {
        rollback();
        Log::errorf(
            "Settings store {}: commit of {} change(s) failed ({}); they stay pending and are "
            "retried at the next commit",
            path_.string(), pending_.size(), reason);
        return false;
    }
    clearPending();
    return true;
}

bool SettingsStore::writePending(std::string* reason) {
    if (run(begin_.get()) != SQLITE_DONE) {
        *reason = sqlite3_errmsg(db_.get());
        return false;
    }
    for (const CacheNode* node : pending_) {
        if (!writeEntry(*node)) {
            *reason = "writing \"" + node->first + "\": " + sqlite3_errmsg(db_.get());
            return false;
        }
    }
    if (run(commit_.get()) != SQLITE_DONE) {
        *reason = sqlite3_errmsg(db_.get());
        return false;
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
