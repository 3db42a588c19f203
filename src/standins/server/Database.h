#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Standins {

// One SQLite connection. Values reach a statement only as bound parameters.
class Database {
public:
    struct Damaged : std::runtime_error {
        using runtime_error::runtime_error;
    };

    using Value = std::variant<std::int64_t, std::string>;

    struct Row {
        std::int64_t Number(std::size_t column) const { return std::get<std::int64_t>(Values.at(column)); }
        const std::string& Text(std::size_t column) const { return std::get<std::string>(Values.at(column)); }

        std::vector<Value> Values;
    };

    explicit Database(const std::filesystem::path& file);

    void RunScript(const char* sql);
    // Each statement is prepared once, the first time it is run.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});
    // Undoes all that `work` wrote when it throws.
    void Transact(const std::function<void()>& work);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* Prepared(const char* sql);
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    // Finalized before the connection closes.
    std::unordered_map<std::string, Statement> _statements;
};

}
