/*
 * Runs every write as its own transaction on one connection: begin, insert or replace, commit,
 * using statements that stay prepared for the object's life. The constructor opens the file, sets
 * the modes and creates the table before preparing the insert, since SQLite resolves table names
 * while preparing. Both public writes hand a callable that binds their value to the shared Write,
 * which does the rest.
 */
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

// The preferences table with SQLite alone: the same table, journal and sync
// settings as our store, one value set and committed per write, with statements
// prepared once. What a save costs without anything of ours around it.
class RawSqliteTable {
public:
    explicit RawSqliteTable(const std::filesystem::path& file) {
        sqlite3_open_v2(file.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr);
        // There is no IF NOT EXISTS, so the file must not hold this table yet; if it does, the
        // constructor stores the message and leaves all three statements null.
        if (!Execute("PRAGMA journal_mode=WAL") || !Execute("PRAGMA synchronous=NORMAL") ||
            !Execute("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                     "WITHOUT ROWID")) {
            _error = sqlite3_errmsg(_database);
            return;
        }
        sqlite3_prepare_v3(_database, "BEGIN", -1, SQLITE_PREPARE_PERSISTENT, &_begin, nullptr);
        sqlite3_prepare_v3(_database, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)", -1,
                           SQLITE_PREPARE_PERSISTENT, &_insert, nullptr);
        sqlite3_prepare_v3(_database, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &_commit, nullptr);
    }
    ~RawSqliteTable() {
        // Finalizing a null statement does nothing, so this also works after the constructor
        // returned early.
        sqlite3_finalize(_begin);
        sqlite3_finalize(_insert);
        sqlite3_finalize(_commit);
        sqlite3_close_v2(_database);
    }
    RawSqliteTable(const RawSqliteTable&) = delete;
    RawSqliteTable& operator=(const RawSqliteTable&) = delete;

    // Empty while every statement has worked.
    const std::string& Error() const { return _error; }

    void WriteInt(const char* key, int value) {
        Write(key, 0, [&] { sqlite3_bind_int(_insert, 3, value); });
    }
    void WriteText(const char* key, const std::string& text) {
        Write(key, 2,
              [&] { sqlite3_bind_text(_insert, 3, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT); });
    }

private:
    bool Execute(const char* sql) { return sqlite3_exec(_database, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    template <class BindValue> void Write(const char* key, int type, BindValue bindValue) {
        sqlite3_step(_begin);
        // A stepped statement must be reset before it can run again on the next write.
        sqlite3_reset(_begin);
        // SQLITE_STATIC makes no copy: the key must stay valid until the insert has been stepped
        // below.
        sqlite3_bind_text(_insert, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_int(_insert, 2, type);
        bindValue();
        sqlite3_step(_insert);
        sqlite3_reset(_insert);
        if (sqlite3_step(_commit) != SQLITE_DONE) {
            _error = sqlite3_errmsg(_database);
        }
        sqlite3_reset(_commit);
    }

    sqlite3* _database = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _insert = nullptr;
    sqlite3_stmt* _commit = nullptr;
    std::string _error;
};
