/*
 * Wraps one SQLite connection. Run takes a statement from preparation to its last row, Transact
 * groups such calls into one unit, and Check turns failed status codes into a DatabaseError that
 * also says whether the file seems damaged.
 */
#include "engine/platform/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <vector>

namespace Engine {

Database::Database(const std::string& path) : _path(path), _handle(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int status = sqlite3_open(path.c_str(), &handle);
    // SQLite usually gives a handle even when opening fails; it must be closed, and Check reads
    // the message from it.
    _handle.reset(handle);
    Check(status);
}

void Database::Run(const char* sql, std::initializer_list<std::string_view> parameters,
                   const std::function<void(Row)>& onRow) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_handle.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> guard(statement, sqlite3_finalize);

    int index = 0;
    // SQLITE_STATIC means that the text is not copied, so the parameters must live until the
    // statement ends.
    for (const std::string_view text : parameters)
        Check(sqlite3_bind_text64(statement, ++index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                                  SQLITE_UTF8));

    std::vector<std::string_view> row(sqlite3_column_count(statement));
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        // The cells point into SQLite's memory and last only until the next step, so onRow must
        // copy what it keeps.
        for (int column = 0; std::string_view & cell : row) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            cell = {bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column++))};
        }
        if (onRow)
            onRow(row);
    }
    Check(status);
}

void Database::Transact(const std::function<void()>& body) {
    // Takes the write lock at once instead of at the first write. Calls cannot be nested, as
    // SQLite refuses a BEGIN inside a transaction.
    Run("BEGIN IMMEDIATE");
    try {
        body();
        Run("COMMIT");
    } catch (...) {
        // Bypasses Run, so that a failed rollback cannot throw and hide the first error.
        sqlite3_exec(_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Flush() {
    Check(sqlite3_wal_checkpoint_v2(_handle.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr));
}

void Database::KeepAsEvidence() {
    // Closing the last connection normally merges the write-ahead log into the database; this
    // leaves both files as they are.
    sqlite3_db_config(_handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE)
        return;
    // Our statements are fixed, so a plain error means that the tables are not the ones we made.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    throw DatabaseError(fmt::format("Cannot use {} ({}).", _path, sqlite3_errmsg(_handle.get())), damaged);
}

} // namespace Engine
