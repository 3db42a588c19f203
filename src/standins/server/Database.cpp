/*
 * Wraps SQLite so that its status codes become exceptions and its rows become plain values. Run
 * takes a statement from the cache, binds the parameters, steps through all rows and copies them
 * out before the statement is reset. Transact puts any number of such runs between BEGIN and
 * COMMIT on the same connection.
 */
#include "standins/server/Database.h"

#include <sqlite3.h>

namespace Standins {

namespace {

// Whatever is not text is read as an integer: NULL comes back as 0, and 2.7 as 2.
Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) != SQLITE_TEXT)
        return std::int64_t{sqlite3_column_int64(statement, column)};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that it supplies the message and is still closed.
    _connection.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, 2000);
}

void Database::RunScript(const char* sql) {
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = Prepared(sql);
    // Leaves the statement ready for its next run, however this one ends.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetter(statement, sqlite3_reset);
    // A reset keeps the old bindings, so a parameter left out this time would otherwise keep its
    // value from the last run.
    sqlite3_clear_bindings(statement);

    int index = 0;
    // SQLite does not copy the texts (SQLITE_STATIC); the caller's list keeps them alive until the
    // last step. Parameters count from 1.
    for (const Value& parameter : parameters) {
        if (const auto* text = std::get_if<std::string>(&parameter))
            Check(sqlite3_bind_text(statement, ++index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC));
        else
            Check(sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(parameter)));
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.Values.push_back(ReadColumn(statement, column));
    }
    Check(status);
    return rows;
}

sqlite3_stmt* Database::Prepared(const char* sql) {
    auto [found, isNew] = _statements.try_emplace(sql, nullptr, sqlite3_finalize);
    if (isNew) {
        sqlite3_stmt* statement = nullptr;
        const int status =
            sqlite3_prepare_v3(_connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        found->second.reset(statement);
        // A failed statement must not stay cached as null, or the next run would take it for a
        // prepared one.
        if (status != SQLITE_OK)
            _statements.erase(found);
        Check(status);
    }
    return found->second.get();
}

// Does not nest: SQLite refuses a BEGIN inside a transaction, and that error undoes the outer one
// too if `work` lets it through.
void Database::Transact(const std::function<void()>& work) {
    RunScript("BEGIN");
    try {
        work();
        RunScript("COMMIT");
    } catch (...) {
        // Its status is ignored, so that a failing rollback does not hide the error that led here.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE)
        return;
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB)
        throw Damaged(sqlite3_errmsg(_connection.get()));
    throw std::runtime_error(sqlite3_errmsg(_connection.get()));
}

}
