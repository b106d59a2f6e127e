/*
 * Keeps named values in one SQLite table, guarded by a lock on the directory that holds the file.
 * Loading takes the lock, opens the file, checks that it is sound and copies the rows into the
 * caller's map; a damaged file is renamed so that a new one can begin. Writing needs the same lock
 * and puts its changes into one transaction, on the connection that loading left open or on a new
 * one. The private steps hand SQLite result codes upward, and the two public methods turn them
 * into an outcome and a log line.
 */
#include "engine/store/StoreFile.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "progress.db";
constexpr const char* kReadWrite = "mode=rwc";
/// A write-ahead log cannot be read without writing beside it, unless the file is promised not to change.
constexpr const char* kFrozen = "mode=ro&immutable=1";
constexpr const char* kBeginWrite = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; BEGIN IMMEDIATE;"
                                    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)";
constexpr int kBusyMilliseconds = 50;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The result is null when the SQL does not compile; callers test for that and ask the connection
// for the code. A statement must be gone before its connection closes, or sqlite3_close refuses,
// so callers keep it as a local.
Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

int execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

std::string textColumn(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The byte count is asked for after the text, when it measures the UTF-8 form, and it keeps
    // zero bytes inside a string.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void readRow(sqlite3_stmt* row, StoredValues& values) {
    // The type is read before any conversion, which could change it. Nulls and blobs match no
    // branch, so such rows are skipped.
    const int type = sqlite3_column_type(row, 1);
    if (type == SQLITE_INTEGER)
        values[textColumn(row, 0)] = std::int64_t{sqlite3_column_int64(row, 1)};
    else if (type == SQLITE_FLOAT)
        values[textColumn(row, 0)] = sqlite3_column_double(row, 1);
    else if (type == SQLITE_TEXT)
        values[textColumn(row, 0)] = textColumn(row, 1);
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // The null destructor tells SQLite not to copy the bytes, so `text` must stay alive and
    // unchanged until the statement has been stepped and reset or finalized.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), nullptr, SQLITE_UTF8);
}

void bindValue(sqlite3_stmt* statement, int index, const StoredValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        sqlite3_bind_int64(statement, index, *integer);
    else if (const auto* real = std::get_if<double>(&value))
        sqlite3_bind_double(statement, index, *real);
    else
        bindText(statement, index, std::get<std::string>(value));
}

int checkIntegrity(sqlite3* database) {
    const Statement check = prepare(database, "PRAGMA integrity_check(1)");
    // Opening does not yet read the file, so a file that is no database is first noticed here. A
    // sound one answers with the single row "ok"; the argument 1 stops the check at the first
    // problem.
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW)
        return sqlite3_errcode(database);
    return textColumn(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

/// A plain error from our own fixed statements means that the table is not ours.
bool meansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

bool hasContent(const fs::path& path) {
    std::error_code error;
    // A failed `file_size` returns the largest possible number, which is above 0, so the error
    // must be tested as well. A missing file therefore has no content.
    return fs::file_size(path, error) > 0 && !error;
}

std::string fileUri(const fs::path& path, const std::string& options) {
    std::string uri = "file:";
    // In a URI these characters would start an escape, the options or a fragment. A path `a?b#1`
    // becomes `file:a%3fb%231?mode=rwc`.
    for (const char c : path.string())
        uri += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
    return uri + '?' + options;
}

} // namespace

void StoreFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

StoreFile::StoreFile(fs::path directory) : m_directory(std::move(directory)), m_path(m_directory / kFileName) {}

StoreFile::~StoreFile() {
    // The database closes while the lock is still held, so no other copy can open the file during
    // the closing work.
    m_database.reset();
    if (m_lock >= 0)
        close(m_lock);
}

// The directory itself is locked: that needs no right to write, and ends with the process however it dies.
StoreFile::Lock StoreFile::lockDirectory() {
    if (m_lock >= 0)
        return Lock::Held;
    std::error_code ignored;
    // A failure here shows up as a failed `open` just below.
    fs::create_directories(m_directory, ignored);
    const int directory = open(m_directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return Lock::NoDirectory;
    // Only a lock held elsewhere turns the caller away; after another flock error the method
    // carries on as if it held the lock. The descriptor stays open because closing it would
    // release the lock.
    if (flock(directory, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(directory);
        return Lock::HeldByAnother;
    }
    m_lock = directory;
    return Lock::Held;
}

int StoreFile::connect(const std::string& options) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(fileUri(m_path, options).c_str(), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands out a connection even when opening fails, so it is stored before the
    // result is examined and gets closed in either case.
    m_database.reset(database);
    return result == SQLITE_OK ? sqlite3_busy_timeout(database, kBusyMilliseconds) : result;
}

Store::OpenResult StoreFile::load(StoredValues& values) {
    // A directory that cannot be opened is not refused here: if the file simply does not exist,
    // loading succeeds with no values. `write` is stricter and needs the lock.
    if (lockDirectory() == Lock::HeldByAnother)
        return Store::OpenResult::InUse;
    std::error_code error;
    if (!fs::exists(m_path, error))
        return error ? Store::OpenResult::Unreadable : Store::OpenResult::Opened;

    int result = read(kReadWrite, values);
    // Ignoring a log that holds changes would bring back older progress.
    if (result != SQLITE_OK && !meansDamage(result) && !hasContent(m_path.string() + "-wal")) {
        result = read(kFrozen, values);
        // The frozen connection cannot write, so it is dropped and the next `write` opens its own.
        m_database.reset();
    }
    if (result == SQLITE_OK)
        return Store::OpenResult::Opened;

    logError("cannot read " + m_path.string() + ": " + sqlite3_errstr(result));
    // Rows read before the failure must not pass for the whole store.
    values.clear();
    return meansDamage(result) && setAside() ? Store::OpenResult::StartedFresh : Store::OpenResult::Unreadable;
}

int StoreFile::read(const std::string& options, StoredValues& values) {
    if (const int result = connect(options); result != SQLITE_OK)
        return result;
    sqlite3* database = m_database.get();
    if (const int result = checkIntegrity(database); result != SQLITE_OK)
        return result;
    // A game that was killed before its first commit leaves a sound file without the table.
    if (sqlite3_table_column_metadata(database, nullptr, "settings", nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr) != SQLITE_OK)
        return SQLITE_OK;

    const Statement rows = prepare(database, "SELECT key, value FROM settings");
    if (!rows)
        return sqlite3_errcode(database);
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW)
        readRow(rows.get(), values);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool StoreFile::setAside() {
    // Closing would otherwise merge the log into the damaged file and delete it.
    if (m_database)
        sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_database.reset();

    std::error_code error;
    std::string kept;
    // The empty name forces the first pass; then the number rises until a name is free,
    // `progress.db.damaged-1` before `progress.db.damaged-2`.
    for (int number = 1; kept.empty() || fs::exists(kept, error); ++number)
        kept = m_path.string() + ".damaged-" + std::to_string(number);
    // Each rename overwrites `error`, so only the last one decides the result, and a missing log
    // does not count as a failure.
    for (const char* suffix : std::array{"-wal", "-shm", ""})
        fs::rename(m_path.string() + suffix, kept + suffix, error);
    return !error;
}

bool StoreFile::write(const StoredValues& changes) {
    if (lockDirectory() != Lock::Held)
        return false;
    const int result = writeRows(changes);
    // A failure is logged only when its code differs from the previous result. Busy, busy,
    // success, busy logs the first and the last.
    const bool repeated = std::exchange(m_lastWriteResult, result) == result;
    if (result == SQLITE_OK)
        return true;
    if (!repeated)
        logError("cannot write " + m_path.string() + ": " + sqlite3_errstr(result));
    // Closing rolls back, and the next try starts afresh: a connection made read-only would stay so.
    m_database.reset();
    return false;
}

int StoreFile::writeRows(const StoredValues& changes) {
    if (const int result = m_database ? SQLITE_OK : connect(kReadWrite); result != SQLITE_OK)
        return result;
    sqlite3* database = m_database.get();
    if (const int result = execute(database, kBeginWrite); result != SQLITE_OK)
        return result;

    const Statement insert = prepare(database, "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    if (!insert)
        return sqlite3_errcode(database);
    for (const auto& [key, value] : changes) {
        bindText(insert.get(), 1, key);
        bindValue(insert.get(), 2, value);
        // An early return leaves the transaction open; `write` then closes the connection, which
        // undoes the rows already inserted.
        if (const int result = sqlite3_step(insert.get()); result != SQLITE_DONE)
            return result;
        // A statement must be reset before it can be bound again for the next row.
        sqlite3_reset(insert.get());
    }
    return execute(database, "COMMIT");
}

} // namespace engine
