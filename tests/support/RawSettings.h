#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace testsupport {

/// Direct access to a settings database, for values of types the store itself never writes.
class RawSettings {
  public:
    /// Opens (creating when needed) the database file at path.
    explicit RawSettings(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path);
        exec(
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
            "WITHOUT ROWID");
    }
    ~RawSettings() { sqlite3_close(db_); }
    RawSettings(const RawSettings&) = delete;
    RawSettings& operator=(const RawSettings&) = delete;

    /// Stores an SQL literal (7.0, '7', x'07', 99999999999) under key as it is.
    void put(const std::string& key, const std::string& literal) {
        exec("INSERT OR REPLACE INTO settings (key, value) VALUES ('" + key + "', " + literal +
             ")");
    }
    /// The SQL type and text of what key holds ("real 7.0"), or "absent".
    std::string held(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "SELECT typeof(value), quote(value) FROM settings WHERE key = ?1",
                           -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string result = "absent";
        if (sqlite3_step(statement) == SQLITE_ROW) {
            result = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) +
                     " " + reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        }
        sqlite3_finalize(statement);
        return result;
    }

  private:
    void exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : "unknown";
            sqlite3_free(error);
            throw std::runtime_error(sql + ": " + message);
        }
    }

    sqlite3* db_ = nullptr;
};

}  // namespace testsupport
