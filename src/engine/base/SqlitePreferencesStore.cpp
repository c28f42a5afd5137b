#include "engine/base/SqlitePreferencesStore.h"

#include "engine/base/Log.h"
#include "engine/base/MemoryPreferencesStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

struct SqlitePreferencesStore::OpenFailure {
    // Damage means the file's content is unusable and may be moved aside; anything
    // else (no folder, no permission, locked, disk errors) leaves the file alone.
    bool damaged = false;
    std::string reason;
};

namespace {

constexpr const char* CreateTable = "CREATE TABLE IF NOT EXISTS preferences ("
                                    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value"
                                    ") WITHOUT ROWID";

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Describe(sqlite3* database, int code) {
    const char* message = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    return std::string(message) + " (" + std::to_string(code) + ")";
}

// Appended piece by piece: g++ 12 at -O2 warns falsely (-Wrestrict) on "'" + string&&.
std::string Quoted(const fs::path& path) {
    std::string text = "'";
    text += path.string();
    text += "'";
    return text;
}

// Resets a statement when a read leaves, whichever way it leaves, so the next use
// starts clean and no read lock outlives the call.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : _statement(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* _statement;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // Static: the text outlives the step, and every use resets and clears afterwards.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// sqlite3_open_v2 accepts any file; damage shows at the first statement that
// reads a page, so the whole file is walked once before it is trusted.
bool CheckIntegrity(sqlite3* database, std::string& reason, bool& damaged) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(database, "PRAGMA quick_check(1)", -1, &raw, nullptr);
    if (code != SQLITE_OK) {
        reason = Describe(database, code);
        damaged = IsDamage(code);
        sqlite3_finalize(raw);
        return false;
    }
    code = sqlite3_step(raw);
    bool healthy = false;
    if (code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        std::string verdict = text != nullptr ? text : "";
        healthy = verdict == "ok";
        if (!healthy) {
            reason = "integrity check failed: " + verdict;
            damaged = true;
        }
    } else {
        reason = Describe(database, code);
        damaged = IsDamage(code);
    }
    sqlite3_finalize(raw);
    return healthy;
}

// Looks at the first bytes before SQLite opens the file, because opening is not
// harmless: SQLite deletes the WAL beside a zero-length file and rewrites the
// -shm beside anything, and a damaged set must be moved aside as it was found.
// SQLite would take a zero-length file for a valid empty database, but this store
// writes its header the moment it creates a file, so an empty one was cut short
// by something else and whatever it held is gone.
std::optional<std::string> ExamineHeader(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        return std::nullopt;
    }
    if (fs::is_regular_file(path, error) && fs::file_size(path, error) == 0) {
        return "the file is empty";
    }
    static constexpr std::string_view Magic("SQLite format 3\0", 16);
    std::ifstream file(path, std::ios::binary);
    std::string header(Magic.size(), '\0');
    if (file && file.read(header.data(), static_cast<std::streamsize>(header.size())) && header != Magic) {
        return "the file is not a database";
    }
    // Unreadable or short files are left to SQLite, which names the reason.
    return std::nullopt;
}

bool Execute(sqlite3* database, const char* sql, std::string& reason, bool& damaged) {
    int code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        reason = Describe(database, code);
        damaged = IsDamage(code);
        return false;
    }
    return true;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// Renames the file and the WAL pair beside it to the first free
// "<path>.corrupt-<n>", keeping the three together so the set can still be opened
// and examined. Nothing is deleted: the player's progress may be recoverable.
fs::path MoveAside(const fs::path& path, std::error_code& error) {
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = WithSuffix(path, ".corrupt-" + std::to_string(n));
        if (!Exists(aside) && !Exists(WithSuffix(aside, "-wal")) && !Exists(WithSuffix(aside, "-shm"))) {
            break;
        }
    }
    fs::rename(path, aside, error);
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!error && Exists(WithSuffix(path, suffix))) {
            fs::rename(WithSuffix(path, suffix), WithSuffix(aside, suffix), error);
        }
    }
    return aside;
}

std::unique_ptr<PreferencesStore> InMemory(const fs::path& path, const std::string& why) {
    Log::EngineError("Preferences store " + Quoted(path) + " " + why +
                     "; keeping preferences in memory for this run, nothing will be saved");
    return std::make_unique<MemoryPreferencesStore>();
}

} // namespace

void SqlitePreferencesStore::CloseDatabase::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

void SqlitePreferencesStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<PreferencesStore> SqlitePreferencesStore::Open(const fs::path& path) {
    OpenFailure failure;
    if (auto store = Connect(path, failure)) {
        return store;
    }
    if (!failure.damaged) {
        return InMemory(path, "cannot be opened (" + failure.reason + ")");
    }
    std::error_code moveError;
    fs::path aside = MoveAside(path, moveError);
    if (moveError) {
        return InMemory(path, "is unreadable (" + failure.reason + ") and could not be moved aside (" +
                                  moveError.message() + ")");
    }
    OpenFailure retry;
    if (auto store = Connect(path, retry)) {
        Log::EngineError("Preferences store " + Quoted(path) + " is unreadable (" + failure.reason + "); moved it to " +
                         Quoted(aside) + " and started a fresh store");
        return store;
    }
    return InMemory(path, "is unreadable (" + failure.reason + "), was moved to " + Quoted(aside) +
                              ", and a fresh store could not be started (" + retry.reason + ")");
}

fs::path SqlitePreferencesStore::DefaultPath() {
    // Relative values of XDG_DATA_HOME are invalid by definition and are ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / "nestwild" / "preferences.db";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / "nestwild" / "preferences.db";
    }
    // No home at all (a bare service account): the working directory is all there is.
    return fs::path("nestwild") / "preferences.db";
}

std::unique_ptr<SqlitePreferencesStore> SqlitePreferencesStore::Connect(const fs::path& path, OpenFailure& failure) {
    std::error_code error;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), error);
        if (error) {
            failure = {false, "cannot create the folder " + Quoted(path.parent_path()) + ": " + error.message()};
            return nullptr;
        }
    }
    if (std::optional<std::string> damage = ExamineHeader(path)) {
        failure = {true, *damage};
        return nullptr;
    }

    sqlite3* raw = nullptr;
    int code =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    Database database(raw);
    if (code != SQLITE_OK) {
        failure = {IsDamage(code), Describe(raw, code)};
        return nullptr;
    }
    // A damaged file and its WAL must leave as they were found: closing would
    // otherwise checkpoint the WAL into the file. Switched back once it is trusted.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    if (!CheckIntegrity(raw, failure.reason, failure.damaged)) {
        return nullptr;
    }
    // The statements are prepared before the switch to WAL, which rewrites the
    // header: a file that turns out not to be ours leaves as it came.
    if (!Execute(raw, CreateTable, failure.reason, failure.damaged)) {
        return nullptr;
    }
    std::unique_ptr<SqlitePreferencesStore> store(new SqlitePreferencesStore(path, std::move(database)));
    if (!store->PrepareStatements(failure) ||
        !Execute(raw, "PRAGMA journal_mode=WAL", failure.reason, failure.damaged) ||
        !Execute(raw, "PRAGMA synchronous=NORMAL", failure.reason, failure.damaged)) {
        return nullptr;
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, static_cast<int*>(nullptr));
    return store;
}

SqlitePreferencesStore::SqlitePreferencesStore(fs::path path, Database database)
    : _path(std::move(path)), _database(std::move(database)) {}

SqlitePreferencesStore::~SqlitePreferencesStore() {
    Flush();
}

bool SqlitePreferencesStore::PrepareStatements(OpenFailure& failure) {
    const std::pair<Statement*, const char*> statements[] = {
        {&_begin, "BEGIN"},
        {&_commit, "COMMIT"},
        {&_select, "SELECT type, value FROM preferences WHERE key = ?1"},
        {&_upsert, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)"},
        {&_delete, "DELETE FROM preferences WHERE key = ?1"},
        {&_deleteAll, "DELETE FROM preferences"},
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        int code = sqlite3_prepare_v3(_database.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement->reset(raw);
        if (code != SQLITE_OK) {
            // A plain error here means a "preferences" table of another shape: some
            // other program's database sits at our path, and it is not ours to use.
            failure = {IsDamage(code) || (code & 0xff) == SQLITE_ERROR, Describe(_database.get(), code)};
            return false;
        }
    }
    return true;
}

void SqlitePreferencesStore::SetInt(std::string_view key, int value) {
    sqlite3_bind_int(_upsert.get(), 3, value);
    Upsert(key, StoredType::INT);
}

void SqlitePreferencesStore::SetFloat(std::string_view key, float value) {
    // SQLite stores NaN as NULL; the type column keeps it a float, and a read turns
    // NULL back into NaN.
    sqlite3_bind_double(_upsert.get(), 3, static_cast<double>(value));
    Upsert(key, StoredType::FLOAT);
}

void SqlitePreferencesStore::SetString(std::string_view key, std::string_view value) {
    BindText(_upsert.get(), 3, value);
    Upsert(key, StoredType::STRING);
}

int SqlitePreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    ResetOnExit reset(_select.get());
    return SelectValue(key, StoredType::INT) ? sqlite3_column_int(_select.get(), 1) : defaultValue;
}

float SqlitePreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    ResetOnExit reset(_select.get());
    if (!SelectValue(key, StoredType::FLOAT)) {
        return defaultValue;
    }
    if (sqlite3_column_type(_select.get(), 1) == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return static_cast<float>(sqlite3_column_double(_select.get(), 1));
}

std::string SqlitePreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    ResetOnExit reset(_select.get());
    if (!SelectValue(key, StoredType::STRING)) {
        return std::string(defaultValue);
    }
    // The bytes as stored, embedded zero bytes included; the length is asked for
    // after the pointer, as SQLite wants, so no conversion happens in between.
    const void* text = sqlite3_column_blob(_select.get(), 1);
    auto length = static_cast<size_t>(sqlite3_column_bytes(_select.get(), 1));
    return text != nullptr ? std::string(static_cast<const char*>(text), length) : std::string();
}

bool SqlitePreferencesStore::HasKey(std::string_view key) const {
    ResetOnExit reset(_select.get());
    BindText(_select.get(), 1, key);
    int code = sqlite3_step(_select.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        ReportError("read a value");
    }
    return code == SQLITE_ROW;
}

void SqlitePreferencesStore::DeleteKey(std::string_view key) {
    BeginWriting();
    BindText(_delete.get(), 1, key);
    Run(_delete.get(), "delete a value");
}

void SqlitePreferencesStore::DeleteAll() {
    BeginWriting();
    Run(_deleteAll.get(), "delete all values");
}

void SqlitePreferencesStore::Flush() {
    if (_commit != nullptr && sqlite3_get_autocommit(_database.get()) == 0) {
        Run(_commit.get(), "commit");
    }
}

bool SqlitePreferencesStore::SelectValue(std::string_view key, StoredType type) const {
    BindText(_select.get(), 1, key);
    int code = sqlite3_step(_select.get());
    if (code != SQLITE_ROW) {
        if (code != SQLITE_DONE) {
            ReportError("read a value");
        }
        return false;
    }
    return sqlite3_column_int(_select.get(), 0) == static_cast<int>(type);
}

void SqlitePreferencesStore::Upsert(std::string_view key, StoredType type) {
    BeginWriting();
    BindText(_upsert.get(), 1, key);
    sqlite3_bind_int(_upsert.get(), 2, static_cast<int>(type));
    Run(_upsert.get(), "write a value");
}

void SqlitePreferencesStore::BeginWriting() {
    // SQLite itself says whether a transaction is open: a failed write can roll one
    // back behind our back, and a flag of our own would then lie.
    if (sqlite3_get_autocommit(_database.get()) != 0) {
        Run(_begin.get(), "start a transaction");
    }
}

bool SqlitePreferencesStore::Run(sqlite3_stmt* statement, std::string_view action) const {
    ResetOnExit reset(statement);
    int code = sqlite3_step(statement);
    if (code != SQLITE_DONE && code != SQLITE_ROW) {
        ReportError(action);
        return false;
    }
    return true;
}

void SqlitePreferencesStore::ReportError(std::string_view action) const {
    int code = sqlite3_extended_errcode(_database.get());
    Log::EngineError("Preferences store " + Quoted(_path) + " could not " + std::string(action) + ": " +
                     Describe(_database.get(), code));
}

} // namespace engine
