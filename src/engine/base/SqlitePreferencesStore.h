#pragma once

#include "engine/base/PreferencesStore.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences in one SQLite file in WAL mode with synchronous=NORMAL: a flush is
// one small commit, and a killed process never loses a flushed value nor leaves
// a broken file behind. Writes between flushes share one open transaction, so a
// burst of sets costs one commit, not one per set.
class SqlitePreferencesStore final : public PreferencesStore {
public:
    // Never fails and never throws, because the game must start whatever the disk
    // holds. A damaged file (with its -wal and -shm) is renamed to
    // "<path>.corrupt-<n>" and a fresh store starts at the path; a path that cannot
    // be opened at all gives an in-memory store. Either way one engine error line
    // names the path and the reason.
    static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& path);

    // $XDG_DATA_HOME/nestwild/preferences.db, else $HOME/.local/share/nestwild/preferences.db.
    static std::filesystem::path DefaultPath();

    // Commits what is pending, so quitting without a flush still saves.
    ~SqlitePreferencesStore() override;
    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override;

private:
    struct CloseDatabase {
        void operator()(sqlite3* database) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, CloseDatabase>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
    struct OpenFailure;

    // Written into the file's type column: never renumber.
    enum class StoredType : int { INT = 0, FLOAT = 1, STRING = 2 };

    SqlitePreferencesStore(std::filesystem::path path, Database database);

    static std::unique_ptr<SqlitePreferencesStore> Connect(const std::filesystem::path& path, OpenFailure& failure);
    bool PrepareStatements(OpenFailure& failure);

    // Leaves _select on the key's row when it holds a value of the wanted type;
    // the caller reads the value and resets the statement.
    bool SelectValue(std::string_view key, StoredType type) const;
    // The value is already bound as the third parameter of _upsert.
    void Upsert(std::string_view key, StoredType type);
    void BeginWriting();
    bool Run(sqlite3_stmt* statement, std::string_view action) const;
    void ReportError(std::string_view action) const;

    std::filesystem::path _path;
    Database _database;
    Statement _begin;
    Statement _commit;
    Statement _select;
    Statement _upsert;
    Statement _delete;
    Statement _deleteAll;
};

} // namespace engine
