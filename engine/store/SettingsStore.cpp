/*
 * Keeps integer and text settings in one SQLite table, through four statements prepared once per
 * store and reused. Reads go through selectRow and writes through run; each public operation holds
 * a StatementUse so that its statement is reset on the way out. openInDirectory picks the best
 * store it can get: the file itself, a fresh file after a damaged one is set aside, an in-memory
 * copy of a file that cannot be written, or an empty in-memory store. Read problems are logged and
 * turned into absent values or fallbacks, so callers get no error codes.
 */
#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <sys/stat.h>
#include <charconv>
#include <climits>
#include <cmath>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/SettingsFile.h"

namespace engine {
namespace {

bool isDamage(int code) {
    // Extended codes keep the basic code in the low byte: 267 is 11 plus 256, and masking gives
    // 11, SQLITE_CORRUPT.
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Resets a cached statement when the operation using it ends, however it ends.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        // Until the reset, a SELECT that returned a row stays active and holds its read
        // transaction open. The reset also invalidates column pointers, so results must be copied
        // out while the StatementUse is alive.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

  private:
    sqlite3_stmt* statement_;
};

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive the call. The
    // explicit length keeps embedded zero characters.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string columnText(sqlite3_stmt* statement, int column) {
    // The text has to be fetched before its byte count, because fetching may convert the value and
    // change its length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// The value of a column: an int, or a string; anything else (a foreign row) is no value.
std::optional<SettingsStore::Value> columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(statement, column);
            // SQLite integers have 64 bits; one that does not fit an int counts as no value rather
            // than being cut down.
            if (number < INT_MIN || number > INT_MAX)
                return std::nullopt;
            return SettingsStore::Value(static_cast<int>(number));
        }
        case SQLITE_TEXT:
            return SettingsStore::Value(columnText(statement, column));
        default:
            return std::nullopt;
    }
}

// A double holds each 32-bit integer exactly, so both limits compare exactly. A 64-bit integer
// rounded on its way to double still stays on the correct side of them, and NaN fails both tests.
bool fitsInt(double number) {
    return number >= INT_MIN && number <= INT_MAX;
}

// A column read as an int: the number when the column holds one the game can use (an integer,
// a whole real number, or a text that is exactly a whole number), and what it held when that
// was not an integer.
struct WholeNumber {
    std::optional<int> value;
    std::string held;  // empty for a plain integer
};

std::string describeColumn(sqlite3_stmt* statement, int column) {
    // Long texts are clipped to 40 bytes to keep the log line short.
    constexpr std::size_t kShownText = 40;
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return "the whole number " + std::to_string(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: {
            char text[32];
            // 17 significant digits identify a double exactly, and the longest result still fits
            // in 32 characters.
            std::snprintf(text, sizeof text, "%.17g", sqlite3_column_double(statement, column));
            return std::string("the real number ") + text;
        }
        case SQLITE_TEXT: {
            const std::string text = columnText(statement, column);
            return "the text \"" + text.substr(0, kShownText) +
                   (text.size() > kShownText ? "...\"" : "\"");
        }
        case SQLITE_BLOB:
            return "a blob of " + std::to_string(sqlite3_column_bytes(statement, column)) +
                   " bytes";
        default:
            return "no value";
    }
}

WholeNumber wholeNumberIn(sqlite3_stmt* statement, int column) {
    WholeNumber result;
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(statement, column);
        if (fitsInt(static_cast<double>(number)))
            result.value = static_cast<int>(number);
    } else if (type == SQLITE_FLOAT) {
        const double number = sqlite3_column_double(statement, column);
        // 3.0 reads as 3 and 3.5 as nothing. The range test must come before the cast, since
        // converting a double outside the range of int is undefined.
        if (std::isfinite(number) && number == std::floor(number) && fitsInt(number))
            result.value = static_cast<int>(number);
    } else if (type == SQLITE_TEXT) {
        const std::string text = columnText(statement, column);
        int number = 0;
        // The whole text must be used up: "12" gives 12, while "12x", " 12" and "+12" give
        // nothing. A number too large for int comes back as an error.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty())
            result.value = number;
    }
    // Filled for each non-integer column and also for an integer that does not fit: 3000000000
    // leaves value empty and held as "the whole number 3000000000". Callers can therefore take a
    // non-empty held as the sign that something needs reporting.
    if (type != SQLITE_INTEGER || !result.value)
        result.held = describeColumn(statement, column);
    return result;
}

// Runs sql to its end and returns the first column of every row as text.
int execute(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* raw = nullptr;
    // Only the first statement in sql is run. On failure raw stays null, so there is nothing to
    // finalize.
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (code != SQLITE_OK)
        return code;
    // Rows are added to what the caller already has in the vector; SQLITE_DONE, the normal end of
    // stepping, is turned into SQLITE_OK below.
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        rows.emplace_back(text ? text : "");
    }
    sqlite3_finalize(raw);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string describe(sqlite3* db, int code) {
    // SQLite can fail to give a handle at all, and then only the generic text for the code is
    // available.
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return message.empty() ? sqlite3_errstr(code) : message;
}

// Sets the connection up for the store: durable WAL commits for a file, a check that the file
// is sound, and the table. Returns the failing result code with its problem, or SQLITE_OK.
int prepareConnection(sqlite3* db, bool inFile, std::string& problem) {
    sqlite3_extended_result_codes(db, 1);
    // Waits up to 5000 milliseconds for another connection's lock before giving up with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db, 5000);
    const auto failed = [&](int code) {
        problem = describe(db, code);
        return code;
    };
    std::vector<std::string> rows;
    int code;
    if (inFile) {
        if ((code = execute(db, "PRAGMA journal_mode=WAL", rows)) != SQLITE_OK)
            return failed(code);
        if (rows != std::vector<std::string>{"wal"}) {
            problem = "the write-ahead journal cannot be used";
            return SQLITE_CANTOPEN;
        }
        // Drops the "wal" row; left in, it would make the comparison with a single "ok" fail.
        rows.clear();
        if ((code = execute(db, "PRAGMA synchronous=FULL", rows)) != SQLITE_OK)
            return failed(code);
        if ((code = execute(db, "PRAGMA quick_check", rows)) != SQLITE_OK)
            return failed(code);
        // quick_check reports faults as rows while its result code stays SQLITE_OK. Returning
        // SQLITE_CORRUPT makes isDamage true, and that leads openInDirectory to set the file
        // aside.
        if (rows != std::vector<std::string>{"ok"}) {
            problem = rows.empty() ? "integrity check failed" : rows[0];
            return SQLITE_CORRUPT;
        }
    }
    // The value column has no declared type, so SQLite stores what was bound unchanged: the
    // integer 12 stays an integer and the text "12" stays a text. The typed reads depend on this.
    code = execute(db,
                   "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT "
                   "NULL) WITHOUT ROWID",
                   rows);
    return code == SQLITE_OK ? code : failed(code);
}

// A URI that opens path read-only without locking or journal files: for a file in a directory
// where not even the shared-memory index can be made.
std::string immutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        // Other bytes are percent-escaped, so "a b?.db" becomes "a%20b%3F.db"; a bare question
        // mark would end the path and start the URI's options.
        if (std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/._-~", c)) {
            uri += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

// Whether path is a regular, non-empty file: stored settings that may be worth reading.
bool holdsSettings(const std::string& path) {
    struct stat status {};
    // lstat does not follow a link, in keeping with the no-follow flag used for opening.
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0;
}

}  // namespace

void SettingsStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SettingsStore::SettingsStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

SettingsStore::~SettingsStore() {
    // Statements must be finalized before the close: sqlite3_close refuses while any remain and
    // would leave the connection open. The members' own destructors would run only after this
    // body.
    select_.reset();
    upsert_.reset();
    remove_.reset();
    list_.reset();
    sqlite3_close(db_);
}

// Opens the database at path (empty: in memory). On failure returns null, says why in problem
// and sets damaged when the file itself is broken (as opposed to unreachable or locked).
std::unique_ptr<SettingsStore> SettingsStore::open(const std::string& path, std::string& problem,
                                                   bool& damaged) {
    const bool inFile = !path.empty();
    sqlite3* db = nullptr;
    // SQLITE_OPEN_NOMUTEX turns off SQLite's own locking for this connection, so a store must not
    // be used from two threads at once.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX |
                      (inFile ? SQLITE_OPEN_NOFOLLOW : SQLITE_OPEN_MEMORY);
    int code = sqlite3_open_v2(inFile ? path.c_str() : ":memory:", &db, flags, nullptr);
    if (code == SQLITE_OK) {
        code = prepareConnection(db, inFile, problem);
    } else {
        problem = describe(db, code);
    }
    std::unique_ptr<SettingsStore> store;
    if (code == SQLITE_OK) {
        // From here the store owns db, so the failure path below resets the store instead of
        // closing the handle itself.
        store.reset(new SettingsStore(db, path));
        const std::pair<Statement*, const char*> statements[] = {
            {&store->select_, "SELECT value FROM settings WHERE key = ?1"},
            {&store->upsert_, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)"},
            {&store->remove_, "DELETE FROM settings WHERE key = ?1"},
            {&store->list_, "SELECT key, value FROM settings ORDER BY key"},
        };
        // After the first failure the remaining statements are set to null and code keeps the
        // first error.
        for (const auto& [statement, sql] : statements) {
            sqlite3_stmt* raw = nullptr;
            if (code == SQLITE_OK)
                code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
            statement->reset(raw);
        }
        if (code == SQLITE_OK)
            return store;
        // Must be read before the reset, because the message belongs to the connection being
        // closed.
        problem = describe(db, code);
        store.reset();  // closes db
    } else {
        // A failed open usually still yields a handle that has to be closed; closing null does
        // nothing.
        sqlite3_close(db);
    }
    // Written only on failure; on success the caller's flag is left as it was.
    damaged = isDamage(code);
    return nullptr;
}

// The settings of a database the store cannot write, read into an in-memory store: first as a
// plain read-only connection, then (no journal can be made beside it) as an immutable file.
std::unique_ptr<SettingsStore> SettingsStore::openCopy(const std::string& path,
                                                       std::string& problem) {
    // The immutable try comes second because it skips locks and ignores a write-ahead journal, so
    // it could miss recent changes that the plain connection would see.
    for (const bool immutable : {false, true}) {
        sqlite3* file = nullptr;
        const int flags =
            SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW | (immutable ? SQLITE_OPEN_URI : 0);
        int code = sqlite3_open_v2(immutable ? immutableUri(path).c_str() : path.c_str(), &file,
                                   flags, nullptr);
        bool damaged = false;
        std::unique_ptr<SettingsStore> store;
        // An empty path makes a working in-memory store, whose contents the backup then replaces
        // with those of the file.
        if (code == SQLITE_OK && (store = open("", problem, damaged))) {
            sqlite3_backup* backup = sqlite3_backup_init(store->db_, "main", file, "main");
            // A page count of -1 copies everything in one step, so success is SQLITE_DONE. If the
            // backup could not start, its error is kept on the destination connection.
            code = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(store->db_);
            const int finished = sqlite3_backup_finish(backup);
            // The copy replaces the schema as well, so the table is created again in case the file
            // had none. Statements prepared earlier stay usable, since SQLite prepares them again
            // after a schema change.
            if (code == SQLITE_DONE)
                code = finished == SQLITE_OK ? prepareConnection(store->db_, false, problem)
                                             : finished;
        }
        if (code != SQLITE_OK)
            problem = describe(file, code);
        sqlite3_close(file);
        // The returned store has an empty path, so isPersistent is false and later writes stay in
        // memory.
        if (code == SQLITE_OK && store)
            return store;
    }
    return nullptr;
}

std::unique_ptr<SettingsStore> SettingsStore::openInMemory() {
    std::string problem;
    bool damaged = false;
    auto store = open("", problem, damaged);
    if (!store)
        Log::error("Settings store: cannot open an in-memory store: " + problem);
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::openInDirectory(const std::string& dir) {
    const std::string path = SettingsFile::pathIn(dir);
    bool damaged = false;
    // On success this leaves a regular file of the user's in place, possibly empty, which open
    // then turns into a database.
    std::string problem = SettingsFile::prepare(dir, damaged);
    std::unique_ptr<SettingsStore> store;
    if (problem.empty())
        store = open(path, problem, damaged);
    // Only damage leads to a rename. A locked or unwritable file keeps its name and goes on to the
    // read-only attempt below.
    if (!store && damaged) {
        std::string aside;
        const std::string setAsideProblem = SettingsFile::setAside(path, aside);
        if (setAsideProblem.empty()) {
            Log::error("Settings store: \"" + path + "\" is damaged (" + problem +
                       "); it was kept as \"" + aside + "\" and the settings start empty");
            // Clears damaged and creates an empty file under the old name. The open is retried
            // once, so a second failure cannot loop.
            problem = SettingsFile::prepare(dir, damaged);
            if (problem.empty())
                store = open(path, problem, damaged);
        } else {
            problem += "; it is damaged and could not be set aside: " + setAsideProblem;
        }
    }
    if (store) {
        Log::debug("Settings store: using \"" + path + "\"");
        return store;
    }
    std::string readProblem;
    // A file still marked damaged is not copied; that includes one that could not be set aside.
    if (!damaged && holdsSettings(path) && (store = openCopy(path, readProblem))) {
        Log::error("Settings store: cannot write \"" + path + "\" (" + problem +
                   "); its settings are used, but changes made in this run will not be kept");
        return store;
    }
    Log::error("Settings store: cannot use \"" + path + "\" (" + problem +
               "); settings are kept in memory for this run and will not be saved");
    return openInMemory();
}

std::string SettingsStore::defaultDirectory() {
    return SettingsFile::defaultDirectory();
}

int SettingsStore::getInt(const std::string& key, int fallback) const {
    // A stored value that cannot be read as an int gives the fallback, just as a missing key does.
    return findInt(key).value_or(fallback);
}

std::optional<int> SettingsStore::findInt(const std::string& key) const {
    StatementUse use(select_.get());
    if (!selectRow(key))
        return std::nullopt;
    const WholeNumber number = wholeNumberIn(select_.get(), 0);
    // A usable value may be reported too: the text "7" is logged once and still returned as 7.
    if (!number.held.empty()) {
        reportOnce(key, "holds " + number.held + " instead of an integer; it is read as " +
                            (number.value ? std::to_string(*number.value) : "absent"));
    }
    return number.value;
}

std::optional<int> SettingsStore::findInt(const std::string& key, int least, int most) const {
    const std::optional<int> number = findInt(key);
    if (!number || (*number >= least && *number <= most))
        return number;
    // With limits 1..5, a stored 9 reads as 5 and a stored 0 as 1; the row itself is not changed.
    // Both reports share one entry per key, so the text "9" is logged only for its type and still
    // comes back as 5.
    const int nearest = *number < least ? least : most;
    reportOnce(key, "holds " + std::to_string(*number) + ", outside " + std::to_string(least) +
                        ".." + std::to_string(most) + "; it is read as " + std::to_string(nearest));
    return nearest;
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
    StatementUse use(select_.get());
    if (!selectRow(key))
        return fallback;
    // Numbers are not turned into text: a stored integer 5 is reported and gives the fallback.
    if (sqlite3_column_type(select_.get(), 0) == SQLITE_TEXT)
        return columnText(select_.get(), 0);
    reportOnce(key, "holds " + describeColumn(select_.get(), 0) +
                        " instead of a text; it is read as absent");
    return fallback;
}

bool SettingsStore::hasKey(const std::string& key) const {
    // Follows the rules of columnValue, so a row holding a blob, a real number or an oversized
    // integer counts as absent.
    return read(key).has_value();
}

void SettingsStore::setInt(const std::string& key, int value) {
    write(key, value);
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    write(key, value);
}

void SettingsStore::deleteKey(const std::string& key) {
    // Forgets the earlier report, so a bad value that turns up under this key later is logged
    // again.
    reported_.erase(key);
    StatementUse use(remove_.get());
    bindText(remove_.get(), 1, key);
    // Deleting a key that does not exist also ends in SQLITE_DONE and counts as a success.
    run(remove_.get(), "could not delete \"" + key + "\"");
}

bool SettingsStore::isPersistent() const {
    return !path_.empty();
}

std::vector<SettingsStore::Entry> SettingsStore::entries() const {
    std::vector<Entry> result;
    StatementUse use(list_.get());
    int code;
    while ((code = sqlite3_step(list_.get())) == SQLITE_ROW) {
        auto value = columnValue(list_.get(), 1);
        // Rows that read would treat as absent are left out of the list too.
        if (!value)
            continue;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(list_.get(), 0));
        result.push_back({std::string(key, sqlite3_column_bytes(list_.get(), 0)), *value});
    }
    // A failure part-way is logged, and the entries gathered so far are still returned.
    if (code != SQLITE_DONE)
        reportFailure("could not list the settings");
    return result;
}

std::optional<SettingsStore::Value> SettingsStore::read(const std::string& key) const {
    StatementUse use(select_.get());
    return selectRow(key) ? columnValue(select_.get(), 0) : std::nullopt;
}

// Steps the select statement for key (the caller resets it); true when a row came back.
bool SettingsStore::selectRow(const std::string& key) const {
    bindText(select_.get(), 1, key);
    const int code = sqlite3_step(select_.get());
    // SQLITE_DONE simply means there is no such key. Real errors are logged here and then look
    // like a missing key to the caller.
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        reportFailure("could not read \"" + key + "\"");
    return code == SQLITE_ROW;
}

// A key's value of the wrong type is reported once, until the key is written again.
void SettingsStore::reportOnce(const std::string& key, const std::string& what) const {
    // insert tells whether the key was new to the set, so the log line appears only the first
    // time.
    if (reported_.insert(key).second)
        Log::error("Settings store: \"" + key + "\" " + what);
}

void SettingsStore::write(const std::string& key, const Value& value) {
    reported_.erase(key);
    StatementUse use(upsert_.get());
    bindText(upsert_.get(), 1, key);
    // The bound type decides how the row is stored, and so which getter can read it back without a
    // report.
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_.get(), 2, *number);
    } else {
        bindText(upsert_.get(), 2, std::get<std::string>(value));
    }
    run(upsert_.get(), "could not save \"" + key + "\"");
}

// Steps a statement that returns no rows; autocommit makes it one durable transaction.
void SettingsStore::run(sqlite3_stmt* statement, const std::string& what) const {
    // For a file, the commit has finished by the time the step returns SQLITE_DONE, so written_ is
    // called only after the change is stored. It is not called for in-memory stores, and it runs
    // before the caller's StatementUse resets the statement.
    if (sqlite3_step(statement) != SQLITE_DONE)
        reportFailure(what);
    else if (written_ && !path_.empty())
        written_();
}

void SettingsStore::reportFailure(const std::string& what) const {
    const std::string where = path_.empty() ? "the in-memory store" : "\"" + path_ + "\"";
    // sqlite3_errmsg describes the connection's latest call, so this must run straight after the
    // failing step, before any reset or other query.
    Log::error("Settings store: " + what + " in " + where + ": " + sqlite3_errmsg(db_));
}

}  // namespace engine
