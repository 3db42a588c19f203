#pragma once

#include "engine/platform/DataFolder.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;

namespace Engine {

class DatabaseError : public PlatformError {
public:
    DatabaseError(const std::string& message, bool damaged) : PlatformError(message), Damaged(damaged) {}

    // The file is at fault, rather than the disk.
    bool Damaged;
};

// An SQLite file whose columns are all text. Failures throw DatabaseError.
class Database {
public:
    using Row = std::span<const std::string_view>;

    explicit Database(const std::string& path);

    void Run(const char* sql, std::initializer_list<std::string_view> parameters = {},
             const std::function<void(Row)>& onRow = {});
    // Commits all that the body runs, or nothing.
    void Transact(const std::function<void()>& body);
    // Waits until everything committed is on the disk.
    void Flush();
    // Closing then leaves the file and its journal as they are.
    void KeepAsEvidence();

private:
    void Check(int status) const;

    std::string _path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

} // namespace Engine
