#include "engine/base/SqlitePreferencesStore.h"

#include "engine/base/Log.h"
#include "engine/base/MemoryPreferencesStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

using OpenFailure = SqlitePreferencesStore::OpenFailure;
using Opened = Result<void, OpenFailure>;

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
Failure<OpenFailure> Failed(sqlite3* database, int code) {
    return Failure(OpenFailure{IsDamage(code), Describe(database, code)});
}

Opened CheckIntegrity(sqlite3* database) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(database, "PRAGMA quick_check(1)", -1, &raw, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(raw);
        return Failed(database, code);
    }
    code = sqlite3_step(raw);
    Opened verdict = code == SQLITE_ROW ? Opened() : Opened(Failed(database, code));
    if (code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        const std::string said = text != nullptr ? text : "";
        if (said != "ok") {
            verdict = Failure(OpenFailure{true, "integrity check failed: " + said});
        }
    }
    sqlite3_finalize(raw);
    return verdict;
}

// Looks at the first bytes before SQLite opens the file, because opening is not
// harmless: SQLite deletes the WAL beside a zero-length file and rewrites the
// -shm beside anything, and a damaged set must be moved aside as it was found.
// A zero-length file alone is a store killed as it was created, before its
// header was written: nothing was ever saved in it, so it starts fresh. With a
// WAL that holds something beside it, the WAL may hold progress: that is damage.
std::optional<std::string> ExamineHeader(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        return std::nullopt;
    }
    if (fs::is_regular_file(path, error) && fs::file_size(path, error) == 0) {
        fs::path wal = path;
        wal += "-wal";
        if (fs::exists(wal, error) && fs::file_size(wal, error) > 0) {
            return "the file is empty but its write-ahead log is not";
        }
        return std::nullopt;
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

// A file that exists but cannot be written, or whose folder cannot take the WAL
// beside it. access() answers for the real user, which is who opens the file.
bool IsReadOnlyPlace(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        return false;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    return access(path.c_str(), W_OK) != 0 || access(folder.c_str(), W_OK) != 0;
}

// "file:" names for SQLite's URI form; the characters that URIs give a meaning
// are escaped, so any path stays a path.
std::string UriOf(const fs::path& path, std::string_view query) {
    std::string uri = "file:";
    for (char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char Hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += Hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += Hex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

Opened Execute(sqlite3* database, const char* sql) {
    const int code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        return Failed(database, code);
    }
    return {};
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
    const bool readOnly = IsReadOnlyPlace(path);
    Result<std::unique_ptr<SqlitePreferencesStore>, OpenFailure> first = Connect(path, readOnly);
    if (first) {
        if (readOnly) {
            Log::EngineError("Preferences store " + Quoted(path) +
                             " cannot be written: playing from it, progress will not be saved");
        }
        return std::move(first).Value();
    }
    const OpenFailure& failure = first.Error();
    if (!failure.damaged) {
        return InMemory(path, "cannot be opened (" + failure.reason + ")");
    }
    std::error_code moveError;
    fs::path aside = MoveAside(path, moveError);
    if (moveError) {
        return InMemory(path, "is unreadable (" + failure.reason + ") and could not be moved aside (" +
                                  moveError.message() + ")");
    }
    Result<std::unique_ptr<SqlitePreferencesStore>, OpenFailure> retry = Connect(path, false);
    if (retry) {
        Log::EngineError("Preferences store " + Quoted(path) + " is unreadable (" + failure.reason + "); moved it to " +
                         Quoted(aside) + " and started a fresh store");
        return std::move(retry).Value();
    }
    return InMemory(path, "is unreadable (" + failure.reason + "), was moved to " + Quoted(aside) +
                              ", and a fresh store could not be started (" + retry.Error().reason + ")");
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

Result<SqlitePreferencesStore::Database, OpenFailure> SqlitePreferencesStore::OpenDatabase(const fs::path& path,
                                                                                           bool readOnly) {
    OpenFailure failure;
    const int flags = SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX |
                      (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Read-only, SQLite still wants the -shm beside a WAL file, which a read-only
    // folder cannot take; then the file is read alone, as immutable.
    for (const char* query :
         readOnly ? std::vector<const char*>{"mode=ro", "mode=ro&immutable=1"} : std::vector<const char*>{"mode=rwc"}) {
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(UriOf(path, query).c_str(), &raw, flags, nullptr);
        Database database(raw);
        if (code != SQLITE_OK) {
            return Failed(raw, code);
        }
        // Another process (a backup, a second look at the file) may hold a lock for
        // a moment; waiting for it beats failing the write.
        sqlite3_busy_timeout(raw, BusyTimeoutMilliseconds);
        const int probe = sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (!readOnly || probe == SQLITE_OK || IsDamage(probe)) {
            return database;
        }
        failure = {false, Describe(raw, probe)};
    }
    return Failure(std::move(failure));
}

Result<std::unique_ptr<SqlitePreferencesStore>, OpenFailure> SqlitePreferencesStore::Connect(const fs::path& path,
                                                                                             bool readOnly) {
    std::error_code error;
    if (path.has_parent_path() && !readOnly) {
        fs::create_directories(path.parent_path(), error);
        if (error) {
            return Failure(
                OpenFailure{false, "cannot create the folder " + Quoted(path.parent_path()) + ": " + error.message()});
        }
    }
    if (std::optional<std::string> damage = ExamineHeader(path)) {
        return Failure(OpenFailure{true, *damage});
    }
    Result<Database, OpenFailure> database = OpenDatabase(path, readOnly);
    if (!database) {
        return Failure(std::move(database).Error());
    }
    sqlite3* raw = database->get();
    // A damaged file and its WAL must leave as they were found: closing would
    // otherwise checkpoint the WAL into the file. Switched back once it is trusted.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    Opened ready = CheckIntegrity(raw);
    // The statements are prepared before the switch to WAL, which rewrites the
    // header: a file that turns out not to be ours leaves as it came.
    if (ready && !readOnly) {
        ready = Execute(raw, CreateTable);
    }
    if (!ready) {
        return Failure(std::move(ready).Error());
    }
    std::unique_ptr<SqlitePreferencesStore> store(
        new SqlitePreferencesStore(path, std::move(database).Value(), readOnly));
    ready = store->PrepareStatements();
    if (ready && !readOnly) {
        ready = Execute(raw, "PRAGMA journal_mode=WAL");
    }
    if (ready && !readOnly) {
        ready = Execute(raw, "PRAGMA synchronous=NORMAL");
    }
    if (!ready) {
        return Failure(std::move(ready).Error());
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, static_cast<int*>(nullptr));
    return store;
}

SqlitePreferencesStore::SqlitePreferencesStore(fs::path path, Database database, bool readOnly)
    : _path(std::move(path)), _database(std::move(database)), _readOnly(readOnly) {}

SqlitePreferencesStore::~SqlitePreferencesStore() {
    Flush();
    if (!_readOnly && UnwrittenCount() > 0) {
        Log::EngineError("Preferences store " + Quoted(_path) + ": " + std::to_string(UnwrittenCount()) +
                         " changes could not be written before closing and are lost");
    }
}

Result<void, OpenFailure> SqlitePreferencesStore::PrepareStatements() {
    const std::pair<Statement*, const char*> statements[] = {
        // IMMEDIATE takes the write lock at once, under the busy timeout, so a
        // flush either gets the file or changes nothing in it.
        {&_begin, "BEGIN IMMEDIATE"},
        {&_commit, "COMMIT"},
        {&_rollback, "ROLLBACK"},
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
            return Failure(
                OpenFailure{IsDamage(code) || (code & 0xff) == SQLITE_ERROR, Describe(_database.get(), code)});
        }
    }
    return {};
}

void SqlitePreferencesStore::SetInt(std::string_view key, int value) {
    Unwritten change;
    change.type = StoredType::INT;
    change.integer = value;
    Keep(key, std::move(change));
}

void SqlitePreferencesStore::SetFloat(std::string_view key, float value) {
    Unwritten change;
    change.type = StoredType::FLOAT;
    change.real = static_cast<double>(value);
    Keep(key, std::move(change));
}

void SqlitePreferencesStore::SetString(std::string_view key, std::string_view value) {
    Unwritten change;
    change.type = StoredType::STRING;
    change.text = std::string(value);
    Keep(key, std::move(change));
}

void SqlitePreferencesStore::DeleteKey(std::string_view key) {
    Unwritten change;
    change.erased = true;
    Keep(key, std::move(change));
}

void SqlitePreferencesStore::DeleteAll() {
    _unwritten.clear();
    _warnedKeys.clear();
    _deleteAllUnwritten = true;
}

void SqlitePreferencesStore::Keep(std::string_view key, Unwritten change) {
    // A key written again may be read as its new type without a new warning.
    if (auto warned = _warnedKeys.find(key); warned != _warnedKeys.end()) {
        _warnedKeys.erase(warned);
    }
    _unwritten.insert_or_assign(std::string(key), std::move(change));
}

int SqlitePreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    const Stored stored = Lookup(key);
    if (stored.value.erased) {
        return defaultValue;
    }
    if (!stored.broken.empty()) {
        return Fallback(key, stored.broken, defaultValue);
    }
    if (stored.value.type != StoredType::INT) {
        return Fallback(key,
                        "holds a " + std::string(stored.value.type == StoredType::FLOAT ? "real" : "text") +
                            ", not an integer",
                        defaultValue);
    }
    if (stored.value.integer < std::numeric_limits<int>::min() ||
        stored.value.integer > std::numeric_limits<int>::max()) {
        return Fallback(key, "holds " + std::to_string(stored.value.integer) + ", out of range for an integer",
                        defaultValue);
    }
    return static_cast<int>(stored.value.integer);
}

float SqlitePreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const Stored stored = Lookup(key);
    if (stored.value.erased) {
        return defaultValue;
    }
    if (!stored.broken.empty()) {
        return Fallback(key, stored.broken, defaultValue);
    }
    if (stored.value.type != StoredType::FLOAT) {
        return Fallback(key,
                        "holds " + std::string(stored.value.type == StoredType::INT ? "an integer" : "a text") +
                            ", not a real",
                        defaultValue);
    }
    const double real = stored.value.real;
    // NaN is a float the game wrote; a finite double past the float range is not.
    if (std::isfinite(real) && std::abs(real) > static_cast<double>(std::numeric_limits<float>::max())) {
        return Fallback(key, "holds " + std::to_string(real) + ", out of range for a real", defaultValue);
    }
    return static_cast<float>(real);
}

std::string SqlitePreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    Stored stored = Lookup(key);
    if (stored.value.erased) {
        return std::string(defaultValue);
    }
    if (!stored.broken.empty()) {
        return Fallback(key, stored.broken, std::string(defaultValue));
    }
    if (stored.value.type != StoredType::STRING) {
        return Fallback(key,
                        "holds " + std::string(stored.value.type == StoredType::INT ? "an integer" : "a real") +
                            ", not a text",
                        std::string(defaultValue));
    }
    return std::move(stored.value.text);
}

bool SqlitePreferencesStore::HasKey(std::string_view key) const {
    return !Lookup(key).value.erased;
}

template <class T> T SqlitePreferencesStore::Fallback(std::string_view key, std::string_view problem, T value) const {
    if (_warnedKeys.insert(std::string(key)).second) {
        Log::EngineError("Preferences store " + Quoted(_path) + ": the value of '" + std::string(key) + "' " +
                         std::string(problem) + "; using the default");
    }
    return value;
}

SqlitePreferencesStore::Stored SqlitePreferencesStore::Lookup(std::string_view key) const {
    if (auto found = _unwritten.find(key); found != _unwritten.end()) {
        return {found->second, ""};
    }
    Stored none;
    none.value.erased = true;
    if (_deleteAllUnwritten) {
        return none;
    }
    ResetOnExit reset(_select.get());
    BindText(_select.get(), 1, key);
    const int code = sqlite3_step(_select.get());
    if (code != SQLITE_ROW) {
        if (code != SQLITE_DONE) {
            ReportError("read a value");
        }
        return none;
    }
    return ReadRow();
}

// The type column says what the game wrote; the value's own storage class must
// agree, or the row was written by something else.
SqlitePreferencesStore::Stored SqlitePreferencesStore::ReadRow() const {
    sqlite3_stmt* row = _select.get();
    Stored stored;
    // A type column that holds no integer (text, a real) would read as 0, an
    // integer, and pass whatever sits beside it as the game's own.
    const int type = sqlite3_column_type(row, 0) == SQLITE_INTEGER ? sqlite3_column_int(row, 0) : -1;
    const int storage = sqlite3_column_type(row, 1);
    if (type == static_cast<int>(StoredType::INT) && storage == SQLITE_INTEGER) {
        stored.value.type = StoredType::INT;
        stored.value.integer = sqlite3_column_int64(row, 1);
    } else if (type == static_cast<int>(StoredType::FLOAT) &&
               (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER || storage == SQLITE_NULL)) {
        // SQLite stores NaN as NULL; the type column keeps it a float.
        stored.value.type = StoredType::FLOAT;
        stored.value.real =
            storage == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN() : sqlite3_column_double(row, 1);
    } else if (type == static_cast<int>(StoredType::STRING) && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
        stored.value.type = StoredType::STRING;
        // The bytes as stored, embedded zero bytes included; the length is asked for
        // after the pointer, as SQLite wants, so no conversion happens in between.
        const void* text = sqlite3_column_blob(row, 1);
        auto length = static_cast<size_t>(sqlite3_column_bytes(row, 1));
        stored.value.text = text != nullptr ? std::string(static_cast<const char*>(text), length) : std::string();
    } else {
        const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        stored.broken = "is stored in a form this game never writes (type " +
                        std::string(typeText != nullptr ? typeText : "null") + ")";
    }
    return stored;
}

void SqlitePreferencesStore::Flush() {
    // Read-only, the changes stay in memory for this run: the game plays on with
    // them, and the one line at open has said that they will not be saved.
    if (_readOnly || UnwrittenCount() == 0 || _commit == nullptr) {
        return;
    }
    if (WriteUnwritten()) {
        if (_writeFailing) {
            Log::EngineInfo("Preferences store " + Quoted(_path) + ": the kept changes are written");
        }
        _writeFailing = false;
        _unwritten.clear();
        _deleteAllUnwritten = false;
        return;
    }
    const std::string reason = Describe(_database.get(), sqlite3_extended_errcode(_database.get()));
    if (sqlite3_get_autocommit(_database.get()) == 0) {
        Step(_rollback.get());
    }
    if (!_writeFailing) {
        Log::EngineError("Preferences store " + Quoted(_path) + " could not write " + std::to_string(UnwrittenCount()) +
                         " changes (" + reason + "); they are kept and written again at the next save");
    }
    _writeFailing = true;
}

bool SqlitePreferencesStore::WriteUnwritten() {
    if (Step(_begin.get()) != SQLITE_DONE) {
        return false;
    }
    if (_deleteAllUnwritten && Step(_deleteAll.get()) != SQLITE_DONE) {
        return false;
    }
    for (const auto& [key, change] : _unwritten) {
        if (!WriteChange(key, change)) {
            return false;
        }
    }
    return Step(_commit.get()) == SQLITE_DONE;
}

bool SqlitePreferencesStore::WriteChange(const std::string& key, const Unwritten& change) {
    if (change.erased) {
        BindText(_delete.get(), 1, key);
        return Step(_delete.get()) == SQLITE_DONE;
    }
    sqlite3_stmt* upsert = _upsert.get();
    BindText(upsert, 1, key);
    sqlite3_bind_int(upsert, 2, static_cast<int>(change.type));
    switch (change.type) {
    case StoredType::INT:
        sqlite3_bind_int64(upsert, 3, change.integer);
        break;
    case StoredType::FLOAT:
        sqlite3_bind_double(upsert, 3, change.real);
        break;
    case StoredType::STRING:
        BindText(upsert, 3, change.text);
        break;
    }
    return Step(upsert) == SQLITE_DONE;
}

int SqlitePreferencesStore::Step(sqlite3_stmt* statement) const {
    ResetOnExit reset(statement);
    return sqlite3_step(statement);
}

void SqlitePreferencesStore::ReportError(std::string_view action) const {
    int code = sqlite3_extended_errcode(_database.get());
    Log::EngineError("Preferences store " + Quoted(_path) + " could not " + std::string(action) + ": " +
                     Describe(_database.get(), code));
}

} // namespace engine
