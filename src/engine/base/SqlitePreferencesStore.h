#pragma once

#include "engine/base/PreferencesStore.h"
#include "engine/base/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences in one SQLite file in WAL mode with synchronous=NORMAL: a flush is
// one small commit, and a killed process never loses a flushed value nor leaves
// a broken file behind.
//
// Changes are kept in memory until a flush writes them all in one transaction,
// and they stay kept until a write succeeds: a store locked by another process
// for longer than the busy timeout, or a full disk, costs a retry at the next
// flush, never a value, so the file never drifts from what the game shows.
class SqlitePreferencesStore final : public PreferencesStore {
public:
    // How long a write waits for another process's lock before the flush gives up
    // and keeps its changes for the next one.
    static constexpr int BusyTimeoutMilliseconds = 1000;

    // Never fails and never throws, because the game must start whatever the disk
    // holds. A damaged file (with its -wal and -shm) is renamed to
    // "<path>.corrupt-<n>" and a fresh store starts at the path; a path that cannot
    // be opened at all gives an in-memory store. Either way one engine error line
    // names the path and the reason. An empty file is a store cut short as it was
    // created, and starts fresh without a word. A file that cannot be written (or
    // lies in a folder that cannot be) is played from read-only, with one line
    // saying that progress will not be saved.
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

    bool IsReadOnly() const { return _readOnly; }
    // Changes not yet in the file: waiting for the next flush, or for a retry.
    std::size_t UnwrittenCount() const { return _unwritten.size() + (_deleteAllUnwritten ? 1 : 0); }

    // Why a file could not be opened as a store.
    struct OpenFailure {
        // Damage means the file's content is unusable and may be moved aside; anything
        // else (no folder, no permission, locked, disk errors) leaves the file alone.
        bool damaged = false;
        std::string reason;
    };

private:
    struct CloseDatabase {
        void operator()(sqlite3* database) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, CloseDatabase>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    // Written into the file's type column: never renumber.
    enum class StoredType : int { INT = 0, FLOAT = 1, STRING = 2 };

    // A change not yet in the file; `erased` for a deleted key.
    struct Unwritten {
        bool erased = false;
        StoredType type = StoredType::INT;
        std::int64_t integer = 0;
        double real = 0.0;
        std::string text;
    };

    SqlitePreferencesStore(std::filesystem::path path, Database database, bool readOnly);

    static Result<std::unique_ptr<SqlitePreferencesStore>, OpenFailure> Connect(const std::filesystem::path& path,
                                                                                bool readOnly);
    static Result<Database, OpenFailure> OpenDatabase(const std::filesystem::path& path, bool readOnly);
    Result<void, OpenFailure> PrepareStatements();

    // The value of `key`, from the unwritten changes first, then from the file;
    // erased when there is none. A row whose value does not fit its type column
    // (a hand-edited or foreign file) comes back with `broken` saying how.
    struct Stored {
        Unwritten value;
        std::string broken;
    };
    Stored Lookup(std::string_view key) const;
    Stored ReadRow() const;
    // The default, and one warning line the first time `key` is read this way.
    template <class T> T Fallback(std::string_view key, std::string_view problem, T defaultValue) const;
    void Keep(std::string_view key, Unwritten change);

    bool WriteUnwritten();
    bool WriteChange(const std::string& key, const Unwritten& change);
    int Step(sqlite3_stmt* statement) const;
    void ReportError(std::string_view action) const;

    std::filesystem::path _path;
    Database _database;
    bool _readOnly;
    Statement _begin;
    Statement _commit;
    Statement _rollback;
    Statement _select;
    Statement _upsert;
    Statement _delete;
    Statement _deleteAll;

    std::map<std::string, Unwritten, std::less<>> _unwritten;
    // DeleteAll since the last write: the file's rows no longer count.
    bool _deleteAllUnwritten = false;
    // Set while writes fail, so a streak of failed flushes costs one line.
    bool _writeFailing = false;
    mutable std::set<std::string, std::less<>> _warnedKeys;
};

} // namespace engine
