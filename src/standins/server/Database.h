#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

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
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});
    // Undoes all that `work` wrote when it throws.
    void Transact(const std::function<void()>& work);

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}
