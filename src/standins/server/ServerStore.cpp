#include "standins/server/ServerStore.h"

#include "engine/core/Bytes.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Standins {

namespace {

// Anyone may send logs, so only the newest are kept.
constexpr std::int64_t KeptLogs = 100'000;
// What a row takes on disk besides its text: its id, its place in the pages and in the index of serials.
constexpr std::uint64_t RowOverheadBytes = 48;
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

ServerStore::ServerStore(const std::filesystem::path& directory, std::uint64_t maxLogBytes)
    : _database(Open(directory)), _hasLostData(exists(AsidePath(directory, 1))), _maxLogBytes(maxLogBytes) {
    Count(_actionLogs);
    Count(_errorLogs);
    // A bound that was lowered since the logs were written holds from the start.
    Transact([&] { KeepLogsWithin(); });
}

// The counts are kept as the rows change, so what is undone is undone in them too.
void ServerStore::Transact(const std::function<void()>& work) {
    const LogTable actionLogs = _actionLogs;
    const LogTable errorLogs = _errorLogs;
    try {
        _database.Transact(work);
    } catch (...) {
        _actionLogs = actionLogs;
        _errorLogs = errorLogs;
        throw;
    }
}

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

void ServerStore::AddActionLogs(const std::vector<LogRecord>& logs) {
    const std::string insert =
        fmt::format("INSERT OR IGNORE INTO action_logs (srl, record) VALUES (?, ?) RETURNING {}", _actionLogs.RowBytes);
    for (const LogRecord& log : logs)
        Added(_actionLogs, _database.Run(insert.c_str(), {log.Serial, log.Record}));
    KeepLogsWithin();
}

void ServerStore::AddErrorLog(const std::string& record) {
    const std::string insert =
        fmt::format("INSERT INTO error_logs (record) VALUES (?) RETURNING {}", _errorLogs.RowBytes);
    Added(_errorLogs, _database.Run(insert.c_str(), {record}));
    KeepLogsWithin();
}

std::uint64_t ServerStore::LogBytes() const {
    return _actionLogs.Bytes + _errorLogs.Bytes;
}

void ServerStore::Count(LogTable& table) {
    const auto rows =
        _database.Run(fmt::format("SELECT count(*), coalesce(sum({}), 0) FROM {}", table.RowBytes, table.Name).c_str());
    table.Rows = rows.at(0).Number(0);
    table.Bytes =
        static_cast<std::uint64_t>(rows.at(0).Number(1)) + RowOverheadBytes * static_cast<std::uint64_t>(table.Rows);
}

void ServerStore::Added(LogTable& table, const std::vector<Database::Row>& returned) {
    for (const auto& row : returned) {
        ++table.Rows;
        table.Bytes += static_cast<std::uint64_t>(row.Number(0)) + RowOverheadBytes;
    }
}

void ServerStore::KeepLogsWithin() {
    for (;;) {
        LogTable& larger = _actionLogs.Bytes >= _errorLogs.Bytes ? _actionLogs : _errorLogs;
        LogTable* table = _actionLogs.Rows > KeptLogs  ? &_actionLogs
                          : _errorLogs.Rows > KeptLogs ? &_errorLogs
                          : LogBytes() > _maxLogBytes  ? &larger
                                                       : nullptr;
        if (!table || table->Rows == 0)
            return;
        // The larger gives up what it has beyond the other, or half of what is too much, whichever is more; as many
        // rows as would do if they were of the average size, so that a few rounds drop many small ones.
        const std::uint64_t excess = LogBytes() > _maxLogBytes ? LogBytes() - _maxLogBytes : 0;
        const std::uint64_t others = LogBytes() - table->Bytes;
        const std::uint64_t beyond = table->Bytes > others ? table->Bytes - others : 0;
        const std::uint64_t share = std::min(excess, std::max(beyond, (excess + 1) / 2));
        const std::uint64_t average =
            std::max<std::uint64_t>(table->Bytes / static_cast<std::uint64_t>(table->Rows), 1);
        const auto count =
            std::max<std::int64_t>(table->Rows - KeptLogs, static_cast<std::int64_t>(share / average) + 1);
        const auto dropped = _database.Run(
            fmt::format("DELETE FROM {0} WHERE id IN (SELECT id FROM {0} ORDER BY id LIMIT ?) RETURNING {1}",
                        table->Name, table->RowBytes)
                .c_str(),
            {count});
        // Only counts that went astray could leave nothing to drop: they are counted again.
        if (dropped.empty()) {
            Count(_actionLogs);
            Count(_errorLogs);
            return;
        }
        for (const auto& row : dropped) {
            --table->Rows;
            table->Bytes -= static_cast<std::uint64_t>(row.Number(0)) + RowOverheadBytes;
        }
    }
}

}
