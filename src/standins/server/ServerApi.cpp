/*
 * Answers the game's API calls with JSON envelopes. Answer looks the endpoint up in a table,
 * parses the body, then takes `_storeLock` to authenticate, check the sender's allowance, run the
 * handler in a store transaction and spend the allowance. Handlers read the checked body and fill
 * the envelope. Any step may throw a Refusal, whose text becomes the error key of a fresh
 * envelope. The store and the allowances are shared between threads and used under the lock, while
 * RoutingFile and Refuse read only the settings and take none.
 */
#include "standins/server/ServerApi.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "kit/backend/NameCharacters.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <limits>

namespace Standins {

namespace {

using Json = nlohmann::json;
using namespace std::chrono;

constexpr int MaxJsonDepth = 16;
constexpr std::size_t MaxTextBytes = 128;
constexpr std::size_t MaxLogBytes = std::size_t{32} * 1024;
constexpr std::int64_t BoardSize = 100;
constexpr int ConfigRevision = 1;

// Its text is the error key that the client gets.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

// Throws rather than returns, so code after a call can rely on the condition.
void Require(bool wellFormed) {
    if (!wellFormed)
        throw Refusal("invalid_request");
}

// A body that parses but is not an object, such as "[1]", is refused like a broken one, so
// handlers can look up members straight away.
Json ParseBody(const std::string& text) {
    Json body;
    try {
        body = Engine::ParseJsonWithin<Json>(text, MaxJsonDepth);
    } catch (const Engine::JsonError&) {
        Require(false);
    }
    Require(body.is_object());
    return body;
}

// The test must come first: operator[] on a const object is undefined for a missing key.
// `contains` is also false for anything but an object, so a list entry like 5 is refused here. The
// reference points into `object` and lives no longer than it.
const Json& Member(const Json& object, const char* key) {
    Require(object.contains(key));
    return object[key];
}

// The limit counts bytes, not characters: 128 bytes hold 42 characters of three bytes each.
std::string Text(const Json& object, const char* key, std::size_t maxBytes = MaxTextBytes) {
    const Json& value = Member(object, key);
    Require(value.is_string() && value.get_ref<const std::string&>().size() <= maxBytes);
    return value;
}

// Takes whole numbers from 0 to 2147483647. The parser stores -1 as signed and 1.0 as floating, so
// both are refused. Comparing as 64 bits keeps 4294967297 from wrapping round to 1 and passing.
std::int64_t Count(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    Require(value.is_number_unsigned() && value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max());
    return value;
}

bool Flag(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    Require(value.is_boolean());
    return value;
}

// Measures the record as it will be stored, written anew without the sender's spacing, so the size
// on the wire may differ.
std::string LogRecord(const Json& record) {
    std::string text = record.dump();
    Require(text.size() <= MaxLogBytes);
    return text;
}

// Cuts to the millisecond and never rounds up: 12:00:05.0079 gives "12:00:05.007Z". Flooring to
// whole seconds first keeps the fraction from going negative, even for times before 1970.
std::string UtcText(system_clock::time_point time) {
    const auto whole = floor<seconds>(time);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(system_clock::to_time_t(whole)),
                       floor<milliseconds>(time - whole).count());
}

Json ToJson(const ServerStore::Standing& standing) {
    return {{"name", standing.Name}, {"rank", standing.Rank}, {"score", standing.Score}, {"user_id", standing.User}};
}

// Envelopes can repeat text from request headers, which need not be valid UTF-8. Replacing bad
// bytes matters because `dump` would otherwise throw, and Refuse runs in Answer's catch blocks,
// where nothing would catch it.
std::string Write(const Json& envelope) {
    return envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}

ServerApi::ServerApi(const std::filesystem::path& dataDirectory, ServerSettings settings)
    : _settings(std::move(settings)), _store(dataDirectory, _settings.Limits.LogBytes),
      _logBytes(static_cast<double>(_settings.Limits.Allowances.LogBytesPerHour)),
      _guests(static_cast<double>(_settings.Limits.Allowances.GuestsPerHour)) {
    // A configured zone wins. Otherwise FirstZone is used while the store has lost nothing, and
    // the store's own number after a loss or when FirstZone is empty too.
    if (_settings.ServiceZone.empty() && !_store.HasLostData())
        _settings.ServiceZone = _settings.FirstZone;
    if (_settings.ServiceZone.empty())
        _settings.ServiceZone = std::to_string(_store.ZoneNumber());
}

std::string ServerApi::RoutingFile(const std::string& baseUrl) const {
    return Write({{"url", baseUrl}, {"service_zone", _settings.ServiceZone}});
}

// Matches the whole path and gives null for an unknown one. The table is static, so the pointer
// stays valid after the return.
const ServerApi::Endpoint* ServerApi::FindEndpoint(std::string_view path) {
    // Always needs no token and works during maintenance, Anyone needs no token but is held back
    // by maintenance, and Player needs a token and is held back as well. Where a fifth column is
    // given, it reads the body before the lock is taken.
    static constexpr Endpoint Endpoints[] = {
        {"account/server_info", Access::Always, &ServerApi::ServerInfo},
        {"account/version_routing_hook", Access::Always, &ServerApi::Acknowledge},
        {"log/client_actions", Access::Always, &ServerApi::ActionLogs, Cost::LogBytes, &ServerApi::ReadActionLogs},
        {"log/client", Access::Always, &ServerApi::ErrorLog, Cost::LogBytes, &ServerApi::ReadErrorLog},
        {"account/create_guest", Access::Anyone, &ServerApi::CreateGuest, Cost::Guest},
        {"account/login", Access::Anyone, &ServerApi::Login},
        {"account/terms_agreement", Access::Player, &ServerApi::Agreement},
        {"account/att_agreement", Access::Player, &ServerApi::Agreement},
        {"game/update_play_state", Access::Player, &ServerApi::PlayState},
        {"game/sync", Access::Player, &ServerApi::Acknowledge},
        {"rank/add_rank", Access::Player, &ServerApi::AddRank},
        {"rank/get_rank_list", Access::Player, &ServerApi::RankList},
        {"shop/ad", Access::Player, &ServerApi::Ad},
    };
    const auto* found = std::ranges::find(Endpoints, path, &Endpoint::Path);
    return found == std::end(Endpoints) ? nullptr : found;
}

std::string ServerApi::Answer(const Request& request) {
    try {
        const Endpoint* endpoint = FindEndpoint(request.Endpoint);
        // An unknown endpoint counts as one for players, so a caller without a valid token gets
        // "invalid_token" and only a player can learn "unknown_endpoint".
        const Access access = endpoint ? endpoint->Allowed : Access::Player;
        if (endpoint && endpoint->Spends == Cost::LogBytes) {
            // A sender with too little left for what it sent is refused before its body is read.
            const std::scoped_lock lock(_storeLock);
            Check(ChargeFor(endpoint->Spends, request), request);
        }
        // Built and filled outside the lock, so that parsing a large body holds up no other
        // request.
        Call call{.Incoming = request, .Envelope = NewEnvelope(request)};
        std::optional<Refusal> unread;
        try {
            call.Body = ParseBody(request.Body);
            if (endpoint && endpoint->Read)
                endpoint->Read(call);
        } catch (const Refusal& refusal) {
            // Only log bodies are charged by size, so only their refusal is kept until the charge
            // is known. Others are refused at once.
            if (!endpoint || endpoint->Spends != Cost::LogBytes)
                throw;
            unread = refusal;
        }

        // Held until the answer is written. Checking, serving and spending are thus one step, and
        // two requests cannot both pass on the same remaining allowance.
        const std::scoped_lock lock(_storeLock);
        if (access == Access::Player)
            call.User = Authenticate(request);
        // Comes after authentication, so a bad token is reported as such even during maintenance.
        if (access != Access::Always && _settings.Maintenance)
            throw Refusal("maintenance");
        if (!endpoint)
            throw Refusal("unknown_endpoint");
        const Charge charge = ChargeFor(endpoint->Spends, request);
        // For logs this repeats the earlier check, because another request may have spent the
        // allowance while the lock was free.
        Check(charge, request);
        if (unread) {
            // Refused bytes cost what taken ones do, or sending them again and again would cost nothing.
            Spend(charge, request);
            throw *unread;
        }
        // A handler that throws skips the Spend below, so a guest request without its
        // "create_guid" uses up no guest. What it had put in the envelope is dropped, since Refuse
        // starts a new one.
        _store.Transact([&] { (this->*endpoint->Serve)(call); });
        Spend(charge, request);
        return Write(call.Envelope);
    } catch (const Refusal& refusal) {
        return Refuse(request, refusal.what());
    } catch (const std::exception& error) {
        // A game that embeds this server reports what is logged here, so a failing report must stay quiet.
        if (request.Endpoint != "log/client")
            Engine::Log::Error("[Server] A request failed: {}", error.what());
        // The client learns only this key; the exception's own text stays in the log.
        return Refuse(request, "server_error");
    }
}

// Also called by the router for bodies that it does not pass to Answer, so it must keep working
// without `_storeLock`.
std::string ServerApi::Refuse(const Request& request, std::string_view errorKey) const {
    Json envelope = NewEnvelope(request);
    envelope["error"] = {{"key", errorKey}, {"message", errorKey}, {"level", 1}, {"action", 0}};
    return Write(envelope);
}

// The maintenance notice goes into every envelope, refusals included, so a client sees it
// whichever call it makes first.
Json ServerApi::NewEnvelope(const Request& request) const {
    Json system{{"server_time", UtcText(request.Now)}};
    if (const auto& notice = _settings.Maintenance)
        system["block"]["maintenance"] = {{"content", notice->Content}, {"url", notice->Url}};
    return {{"system", system}};
}

ServerStore::UserId ServerApi::Authenticate(const Request& request) {
    if (const auto user = FindUser(request))
        return *user;
    throw Refusal("invalid_token");
}

// Needs `_storeLock`, as it reads the store. The scheme must match exactly, with one space:
// "Bearer abc" looks up "abc", while "bearer abc" counts as no token.
std::optional<ServerStore::UserId> ServerApi::FindUser(const Request& request) {
    constexpr std::string_view Scheme = "Bearer ";
    if (!request.Authorization.starts_with(Scheme))
        return std::nullopt;
    return _store.FindByToken(request.Authorization.substr(Scheme.size()));
}

// Logs count against the account when the token is known and otherwise against the host; guests
// count against the host, as they have no account yet. A 2000-byte log from user 7 charges 2000 to
// "account 7". Cost::None leaves the allowance null, which Check and Spend pass over.
ServerApi::Charge ServerApi::ChargeFor(Cost cost, const Request& request) {
    if (cost == Cost::None)
        return {};
    const auto user = cost == Cost::LogBytes ? FindUser(request) : std::nullopt;
    return {.Allowance = cost == Cost::Guest ? &_guests : &_logBytes,
            .Spender = user ? "account " + std::to_string(*user) : "host " + request.HostKey,
            .Amount = cost == Cost::Guest ? 1.0 : static_cast<double>(request.Body.size())};
}

// Leaves the spending to Spend, which Answer calls once the work is done. Both use the steady
// time, so setting the system clock does not change what is left.
void ServerApi::Check(const Charge& charge, const Request& request) {
    if (charge.Allowance && !charge.Allowance->Allows(charge.Spender, charge.Amount, request.Steady))
        throw Refusal("too_many_requests");
}

void ServerApi::Spend(const Charge& charge, const Request& request) {
    if (charge.Allowance)
        charge.Allowance->Spend(charge.Spender, charge.Amount, request.Steady);
}

// A season is named by its end, the first reset day at 00:00 UTC after `now`. Weekday differences
// run from 0 to 6 days. With a Monday reset, a Sunday gives tomorrow plus 0; a Monday gives
// Tuesday plus 6, the next Monday. The end is therefore always later than `now`, by seven days at
// most.
ServerStore::Season ServerApi::SeasonAt(system_clock::time_point now) const {
    const sys_days tomorrow = floor<days>(now) + days(1);
    return tomorrow + (_settings.RankResetDay - weekday(tomorrow));
}

// The bare envelope is the whole answer. Access rules and the body's form have been checked by
// then.
void ServerApi::Acknowledge(Call&) {}

void ServerApi::ServerInfo(Call& call) {
    const Request& request = call.Incoming;
    const std::string storePage = request.BaseUrl + "/pages/store";
    // Patching comes before login, so the configuration travels with this answer.
    call.Envelope["system"]["config"] = {{"revision", ConfigRevision},
                                         {"bundle_url", request.BaseUrl + "/content"},
                                         {"appUpdate_url", storePage},
                                         {"update_url_android", storePage},
                                         {"update_url_ios", storePage}};
    // With no version configured, the client's own is sent back, so need_update_bundle is false.
    // With "7" configured, a client on "6" is told to update.
    const std::string& bundleVersion =
        _settings.BundleVersion.empty() ? request.BundleVersion : _settings.BundleVersion;
    call.Envelope["content"] = {{"bundle_version", bundleVersion},
                                {"need_update_client", _settings.NeedUpdateClient},
                                {"need_update_bundle", bundleVersion != request.BundleVersion}};
}

// The secret goes out as "authid", the field that Login reads.
void ServerApi::CreateGuest(Call& call) {
    const auto guest = _store.CreateGuest(Text(call.Body, "create_guid"));
    call.Envelope["content"]["create_result"] = {
        {"authid", guest.Secret}, {"accountidx", guest.User}, {"auth_platform", "GUEST"}, {"email", ""}};
}

void ServerApi::Login(Call& call) {
    const std::string authId = Text(call.Body, "authid");
    const auto login = _store.Login(authId);
    if (!login)
        throw Refusal("invalid_authid");
    // Account and user share one number here, so both fields carry it wherever they appear.
    call.Envelope["model"]["user"] = {{"accountidx", login->User}, {"useridx", login->User}};
    call.Envelope["content"]["login_result"] = {{"authid", authId},
                                                {"accountidx", login->User},
                                                {"token", login->Secret},
                                                {"server_group", 1},
                                                {"useridx", login->User}};
}

// Serves two endpoints, whose reports stay apart because each is saved under its endpoint's path.
// The JSON is rebuilt from the checked field, so nothing else the client sent is stored.
void ServerApi::Agreement(Call& call) {
    _store.SaveReport(call.User, call.Incoming.Endpoint, Json{{"version", Count(call.Body, "version")}}.dump());
}

void ServerApi::PlayState(Call& call) {
    const Json state{{"is_play", Flag(call.Body, "is_play")}, {"is_tutorial", Flag(call.Body, "is_tutorial")}};
    _store.SaveReport(call.User, call.Incoming.Endpoint, state.dump());
}

void ServerApi::AddRank(Call& call) {
    const std::string name = Text(call.Body, "nickname");
    // Every player's board shows it as it is.
    Require(NameCharacters::IsName(name));
    // The season comes from the request's own time, so a score sent just before the reset counts
    // for the season that is ending.
    _store.SubmitScore(SeasonAt(call.Incoming.Now), call.User, name, Count(call.Body, "rank_point"));
}

void ServerApi::RankList(Call& call) {
    const auto season = SeasonAt(call.Incoming.Now);
    // An explicit array, so that an empty board is written as [] and not as null.
    Json board = Json::array();
    for (const auto& standing : _store.Board(season, BoardSize))
        board.push_back(ToJson(standing));
    // The player's own standing is looked up separately, since the board stops at 100 entries. The
    // remaining time is rounded up: with 0.2 seconds left it says 1, so it never reaches 0 while
    // the season runs.
    call.Envelope["content"] = {{"rank_list", std::move(board)},
                                {"my_rank", ToJson(_store.StandingOf(season, call.User))},
                                {"season_end_time", UtcText(season)},
                                {"ramin_end_time_sec", ceil<seconds>(season - call.Incoming.Now).count()}};
}

// A refused count gives the same key as a spent allowance, so the client cannot tell the two
// apart.
void ServerApi::Ad(Call& call) {
    if (!_store.CountAd(call.User, Text(call.Body, "ad_placement_key")))
        throw Refusal("too_many_requests");
}

// Runs before the lock is taken, so it must not touch the store. One bad entry refuses the whole
// batch, and nothing of it is stored.
void ServerApi::ReadActionLogs(Call& call) {
    const Json& logs = Member(call.Body, "logs");
    Require(logs.is_array());
    call.Logs.reserve(logs.size());
    for (const Json& log : logs)
        call.Logs.push_back({Text(log, "srl"), LogRecord(log)});
}

void ServerApi::ActionLogs(Call& call) {
    _store.AddActionLogs(call.Logs);
}

// Keeps the entire body as the record; "message" is only checked for being there as text. The
// first field stays empty, as ErrorLog uses the record alone.
void ServerApi::ReadErrorLog(Call& call) {
    Require(Member(call.Body, "message").is_string());
    call.Logs.push_back({"", LogRecord(call.Body)});
}

// ReadErrorLog has put in exactly one entry by now. Had it refused, Answer would have thrown
// before coming here.
void ServerApi::ErrorLog(Call& call) {
    _store.AddErrorLog(call.Logs.at(0).Record);
}

}
