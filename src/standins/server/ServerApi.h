#pragma once

#include "standins/server/HourlyAllowance.h"
#include "standins/server/ServerSettings.h"
#include "standins/server/ServerStore.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>

namespace Standins {

// The endpoints, without the HTTP around them. Safe to call from several threads.
class ServerApi {
public:
    struct Request {
        std::string Endpoint;
        std::string Body;
        std::string Authorization;
        std::string BundleVersion;
        std::string BaseUrl;
        std::chrono::system_clock::time_point Now;
        // What the allowances count on, which setting the wall clock does not move.
        std::chrono::steady_clock::time_point Steady;
        // The host that sent it: an IPv4 address, or an IPv6 /64.
        std::string HostKey;
    };

    ServerApi(const std::filesystem::path& dataDirectory, ServerSettings settings);

    std::string RoutingFile(const std::string& baseUrl) const;

    // Both answer the text of an envelope. A request that gets an error has changed nothing.
    std::string Answer(const Request& request);
    std::string Refuse(const Request& request, std::string_view errorKey) const;

private:
    using Json = nlohmann::json;

    struct Call {
        const Request& Incoming;
        Json Body;
        ServerStore::UserId User = 0;
        Json Envelope;
        // What a log endpoint has read of the body, before it touches the store.
        std::vector<ServerStore::LogRecord> Logs;
    };

    // Who is served: anyone at any time, anyone outside maintenance, or the holder of a token outside maintenance.
    enum class Access { Always, Anyone, Player };

    // What a request spends of the allowances: a guest once it is made, bytes whether they are taken or refused.
    enum class Cost { None, LogBytes, Guest };

    struct Endpoint {
        std::string_view Path;
        Access Allowed;
        void (ServerApi::*Serve)(Call&);
        Cost Spends = Cost::None;
        // Checks the whole body before the store is touched, keeping what it has read in the call.
        void (*Read)(Call&) = nullptr;
    };

    static const Endpoint* FindEndpoint(std::string_view path);
    Json NewEnvelope(const Request& request) const;
    ServerStore::UserId Authenticate(const Request& request);
    std::optional<ServerStore::UserId> FindUser(const Request& request);
    // What a request would spend, and of which allowance. None for a request that costs nothing.
    struct Charge {
        HourlyAllowance* Allowance = nullptr;
        std::string Spender;
        double Amount = 0;
    };

    Charge ChargeFor(Cost cost, const Request& request);
    // Throws when the sender has not enough left.
    static void Check(const Charge& charge, const Request& request);
    static void Spend(const Charge& charge, const Request& request);
    ServerStore::Season SeasonAt(std::chrono::system_clock::time_point now) const;

    void Acknowledge(Call& call);
    void ServerInfo(Call& call);
    void CreateGuest(Call& call);
    void Login(Call& call);
    void Agreement(Call& call);
    void PlayState(Call& call);
    void AddRank(Call& call);
    void RankList(Call& call);
    void Ad(Call& call);
    static void ReadActionLogs(Call& call);
    void ActionLogs(Call& call);
    static void ReadErrorLog(Call& call);
    void ErrorLog(Call& call);

    ServerSettings _settings;
    std::mutex _storeLock;
    ServerStore _store;
    // Logs by account, or by host without a token; guests by host.
    HourlyAllowance _logBytes;
    HourlyAllowance _guests;
};

}
