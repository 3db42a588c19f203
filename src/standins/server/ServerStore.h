#pragma once

#include "standins/server/Database.h"

#include <chrono>
#include <optional>

namespace Standins {

// Everything the server remembers. Secrets are kept only as hashes, so each is seen once, when it is made.
class ServerStore {
public:
    using UserId = std::int64_t;
    // A season is known by the day on which it ends.
    using Season = std::chrono::sys_days;

    struct Credential {
        UserId User = 0;
        std::string Secret;
    };

    struct Standing {
        UserId User = 0;
        std::string Name;
        std::int64_t Rank = 0;
        std::int64_t Score = 0;
    };

    // One record of a log. Action logs are known by their serial, which error logs have none of.
    struct LogRecord {
        std::string Serial;
        std::string Record;
    };

    // A damaged database is set aside and a new one begun. The logs keep to `maxLogBytes` together.
    ServerStore(const std::filesystem::path& directory, std::uint64_t maxLogBytes);

    void Transact(const std::function<void()>& work);

    bool HasLostData() const { return _hasLostData; }
    // Drawn when the database was made.
    std::int64_t ZoneNumber();

    // The same non-empty `createGuid` gives the same account again, under a new secret.
    Credential CreateGuest(const std::string& createGuid);
    // Answers a token, which replaces the account's earlier one.
    std::optional<Credential> Login(const std::string& authId);
    std::optional<UserId> FindByToken(const std::string& token);

    // Keeps the latest report of each kind.
    void SaveReport(UserId user, const std::string& kind, const std::string& report);
    // False, counting nothing, for a placement beyond the few that one account may have.
    bool CountAd(UserId user, const std::string& placement);

    void SubmitScore(Season season, UserId user, const std::string& name, std::int64_t score);
    std::vector<Standing> Board(Season season, std::int64_t limit);
    Standing StandingOf(Season season, UserId user);

    // Only the newest are kept, by count and by bytes, so the oldest go first. An action log whose serial is known
    // already is not taken again.
    void AddActionLogs(const std::vector<LogRecord>& logs);
    void AddErrorLog(const std::string& record);
    // What the logs hold, as they are counted against their bound.
    std::uint64_t LogBytes() const;

private:
    struct LogTable {
        const char* Name;
        // What a row counts, in SQL.
        const char* RowBytes;
        std::int64_t Rows = 0;
        std::uint64_t Bytes = 0;
    };

    void Count(LogTable& table);
    void Added(LogTable& table, const std::vector<Database::Row>& returned);
    // Drops the oldest rows of the larger log until both keep to the bounds, so that a flood of one log leaves the
    // other at least half of the bytes.
    void KeepLogsWithin();

    Database _database;
    bool _hasLostData;
    const std::uint64_t _maxLogBytes;
    LogTable _actionLogs{"action_logs", "length(CAST(srl AS BLOB)) + length(CAST(record AS BLOB))"};
    LogTable _errorLogs{"error_logs", "length(CAST(record AS BLOB))"};
};

}
