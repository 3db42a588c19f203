#include "standins/server/ServerStore.h"

#include "engine/core/Bytes.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Standins {

namespace {

// Anyone may send logs, so only the newest are kept.
constexpr std::int64_t KeptLogs = 100'000;
// The game shows a few kinds of ad. An account that names more than this is counted for no more, so what one account
// can add to the disk is bounded, as the accounts that one address can make are.
constexpr std::int64_t MostAdPlacements = 64;

// An empty file has nothing to lose, so only what follows the schema waits for the disk.
constexpr const char* Schema = R"(
    PRAGMA synchronous = OFF;
    PRAGMA journal_mode = WAL;
    PRAGMA cache_size = 32; -- Pages. A larger cache would only fill up with logs that are never read.
    BEGIN;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY, guid_hash TEXT UNIQUE, auth_hash TEXT NOT NULL UNIQUE, token_hash TEXT UNIQUE);
    CREATE TABLE IF NOT EXISTS reports (account INTEGER, kind TEXT, report TEXT, PRIMARY KEY (account, kind));
    CREATE TABLE IF NOT EXISTS ads (account INTEGER, placement TEXT, shown INTEGER, PRIMARY KEY (account, placement));
    CREATE TABLE IF NOT EXISTS scores (
        id INTEGER PRIMARY KEY AUTOINCREMENT, season INTEGER, account INTEGER, name TEXT, score INTEGER,
        UNIQUE (season, account));
    CREATE INDEX IF NOT EXISTS board ON scores (season, score DESC, id);
    CREATE TABLE IF NOT EXISTS action_logs (id INTEGER PRIMARY KEY, srl TEXT UNIQUE, record TEXT);
    CREATE TABLE IF NOT EXISTS error_logs (id INTEGER PRIMARY KEY, record TEXT);
    CREATE TABLE IF NOT EXISTS zone AS SELECT 1000 + abs(random() % 1000000000) AS number;
    COMMIT;
    PRAGMA synchronous = FULL;
)";

Database OpenWithSchema(const std::filesystem::path& file) {
    Database database(file);
    database.RunScript(Schema);
    return database;
}

std::filesystem::path AsidePath(const std::filesystem::path& directory, int number) {
    return directory / fmt::format("server.damaged-{}.db", number);
}

Database Open(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    const auto file = directory / "server.db";
    try {
        return OpenWithSchema(file);
    } catch (const Database::Damaged& error) {
        std::filesystem::path aside;
        for (int number = 1; aside.empty() || exists(aside); ++number)
            aside = AsidePath(directory, number);
        std::filesystem::rename(file, aside);
        Engine::Log::Error("[Server] The database is damaged ({}) and was moved to {}", error.what(), aside.string());
        return OpenWithSchema(file);
    }
}

std::string NewSecret() {
    return Engine::ToHex(Engine::SecureRandomBytes(32));
}

std::string Hash(const std::string& secret) {
    return Engine::ToHex(Engine::Sha256(secret));
}

std::int64_t Key(ServerStore::Season season) {
    return season.time_since_epoch().count();
}

}

ServerStore::ServerStore(const std::filesystem::path& directory)
    : _database(Open(directory)), _hasLostData(exists(AsidePath(directory, 1))) {}

std::int64_t ServerStore::ZoneNumber() {
    return _database.Run("SELECT number FROM zone").at(0).Number(0);
}

ServerStore::Credential ServerStore::CreateGuest(const std::string& createGuid) {
    std::string authId = NewSecret();
    const auto rows = _database.Run("INSERT INTO accounts (guid_hash, auth_hash) VALUES (?1, ?2) "
                                    "ON CONFLICT (guid_hash) DO UPDATE SET auth_hash = ?2 RETURNING id",
                                    {Hash(createGuid.empty() ? NewSecret() : createGuid), Hash(authId)});
    return {rows.at(0).Number(0), std::move(authId)};
}

std::optional<ServerStore::Credential> ServerStore::Login(const std::string& authId) {
    std::string token = NewSecret();
    const auto rows = _database.Run("UPDATE accounts SET token_hash = ? WHERE auth_hash = ? RETURNING id",
                                    {Hash(token), Hash(authId)});
    if (rows.empty())
        return std::nullopt;
    return Credential{rows[0].Number(0), std::move(token)};
}

std::optional<ServerStore::UserId> ServerStore::FindByToken(const std::string& token) {
    const auto rows = _database.Run("SELECT id FROM accounts WHERE token_hash = ?", {Hash(token)});
    return rows.empty() ? std::nullopt : std::optional(rows[0].Number(0));
}

void ServerStore::SaveReport(UserId user, const std::string& kind, const std::string& report) {
    _database.Run("REPLACE INTO reports VALUES (?, ?, ?)", {user, kind, report});
}

bool ServerStore::CountAd(UserId user, const std::string& placement) {
    if (!_database
             .Run("UPDATE ads SET shown = shown + 1 WHERE account = ? AND placement = ? RETURNING shown",
                  {user, placement})
             .empty())
        return true;
    if (_database.Run("SELECT count(*) FROM ads WHERE account = ?", {user}).at(0).Number(0) >= MostAdPlacements)
        return false;
    _database.Run("INSERT INTO ads VALUES (?, ?, 1)", {user, placement});
    return true;
}

void ServerStore::SubmitScore(Season season, UserId user, const std::string& name, std::int64_t score) {
    // A better score gets a new row, so that of two equal scores the earlier one has the lower id and leads.
    _database.Run("DELETE FROM scores WHERE season = ? AND account = ? AND score < ?", {Key(season), user, score});
    _database.Run("INSERT INTO scores (season, account, name, score) VALUES (?1, ?2, ?3, ?4) "
                  "ON CONFLICT DO UPDATE SET name = ?3",
                  {Key(season), user, name, score});
}

std::vector<ServerStore::Standing> ServerStore::Board(Season season, std::int64_t limit) {
    std::vector<Standing> board;
    for (const auto& row :
         _database.Run("SELECT account, name, score FROM scores WHERE season = ? ORDER BY score DESC, id LIMIT ?",
                       {Key(season), limit}))
        board.push_back({row.Number(0), row.Text(1), std::ssize(board) + 1, row.Number(2)});
    return board;
}

ServerStore::Standing ServerStore::StandingOf(Season season, UserId user) {
    const auto rows =
        _database.Run("SELECT name, score, (SELECT count(*) FROM scores AS other WHERE other.season = mine.season AND "
                      "other.score >= mine.score AND (other.score > mine.score OR other.id <= mine.id)) "
                      "FROM scores AS mine WHERE season = ? AND account = ?",
                      {Key(season), user});
    if (rows.empty())
        return {.User = user};
    return {user, rows[0].Text(0), rows[0].Number(2), rows[0].Number(1)};
}

void ServerStore::AddActionLog(const std::string& srl, const std::string& record) {
    _database.Run("INSERT OR IGNORE INTO action_logs (srl, record) VALUES (?, ?)", {srl, record});
    _database.Run("DELETE FROM action_logs WHERE id <= (SELECT max(id) FROM action_logs) - ?", {KeptLogs});
}

void ServerStore::AddErrorLog(const std::string& record) {
    _database.Run("INSERT INTO error_logs (record) VALUES (?)", {record});
    _database.Run("DELETE FROM error_logs WHERE id <= (SELECT max(id) FROM error_logs) - ?", {KeptLogs});
}

}
