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

    // A damaged database is set aside and a new one begun.
    explicit ServerStore(const std::filesystem::path& directory);

    void Transact(const std::function<void()>& work) { _database.Transact(work); }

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

    void AddActionLog(const std::string& srl, const std::string& record);
    void AddErrorLog(const std::string& record);

private:
    Database _database;
    bool _hasLostData;
};

}
