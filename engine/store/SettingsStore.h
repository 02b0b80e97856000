#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Integer and string settings in one SQLite database; every write is durable when it returns.
class SettingsStore {
  public:
    /// A stored value: a key holds an int or a string, one type at a time.
    using Value = std::variant<int, std::string>;
    /// One stored key with its value.
    struct Entry {
        std::string key;
        Value value;
    };

  private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    sqlite3* db_ = nullptr;
    std::string path_;
    Statement select_;
    Statement upsert_;
    Statement remove_;
    Statement list_;
    mutable std::set<std::string> reported_;
    std::function<void()> written_;

  public:
    /// Opens DIR/settings.db (creating DIR with mode 0700 and the file with mode 0600). A damaged
    /// file is reported and renamed aside and a fresh store is used. A file that can be read but
    /// not written (a read-only directory, say) is read into an in-memory store, saying so once;
    /// when the directory cannot be used at all that is reported and an empty in-memory store is
    /// returned.
    static std::unique_ptr<SettingsStore> openInDirectory(const std::string& dir);
    /// A store that lives in memory only and ends with the run.
    static std::unique_ptr<SettingsStore> openInMemory();
    /// The user's data directory for the game: $XDG_DATA_HOME/rotorfall, else
    /// ~/.local/share/rotorfall.
    static std::string defaultDirectory();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// The int stored under key; fallback when the key is absent. A value of another type is
    /// reported once: a whole real number or a text that is exactly a whole number is read as
    /// that number, anything else (other texts and reals, blobs, integers beyond int) as absent.
    int getInt(const std::string& key, int fallback = 0) const;
    /// The int stored under key as getInt reads it; none when the key is absent or its value
    /// is read as absent.
    std::optional<int> findInt(const std::string& key) const;
    /// The int stored under key as findInt reads it, kept within least..most: a value outside is
    /// reported once and read as the nearer end.
    std::optional<int> findInt(const std::string& key, int least, int most) const;
    /// The string stored under key; fallback when the key is absent or holds no text (reported
    /// once).
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    /// True when key holds a value of either type.
    bool hasKey(const std::string& key) const;
    /// Stores an int under key, replacing whatever it held.
    void setInt(const std::string& key, int value);
    /// Stores a string under key, replacing whatever it held.
    void setString(const std::string& key, const std::string& value);
    /// Removes key.
    void deleteKey(const std::string& key);
    /// True when the values are kept in a file and survive the run.
    bool isPersistent() const;
    /// Calls written after every change this store writes to its file (a browser page copies
    /// the file on to its lasting storage then).
    void onWritten(std::function<void()> written) { written_ = std::move(written); }
    /// Every key in key order with its value.
    std::vector<Entry> entries() const;

  private:
    SettingsStore(sqlite3* db, std::string path);
    static std::unique_ptr<SettingsStore> open(const std::string& path, std::string& problem,
                                               bool& damaged);
    static std::unique_ptr<SettingsStore> openCopy(const std::string& path, std::string& problem);
    std::optional<Value> read(const std::string& key) const;
    bool selectRow(const std::string& key) const;
    void reportOnce(const std::string& key, const std::string& what) const;
    void write(const std::string& key, const Value& value);
    void run(sqlite3_stmt* statement, const std::string& what) const;
    void reportFailure(const std::string& what) const;
};

}  // namespace engine
