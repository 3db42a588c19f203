#pragma once

#include "engine/core/DateTime.h"
#include "engine/reactive/Observable.h"
#include "kit/common/JsonHelper.h"

#include <memory>

namespace Ostrel {

BOOST_DEFINE_ENUM_CLASS(BLOCK_TYPE, NONE, MUTE, LOGIN_PLAY, CHECKING_DATA, WITHDRAWAL)
BOOST_DEFINE_ENUM_CLASS(BLOCK_REASON, NONE, ABUSIVE_BAD_MANNERS, IMPERSONATING_AN_ADMIN_OR_REPRESENTATIVE,
                        USE_OF_RESTRICTED_PROGRAM, SYSTEM_ERROR_OR_BUG_ABUSE, ETC_DIRECT_INPUT, DLL_HACK_USER,
                        BLOCKING_LOGIN_TO_CHECK_DATA_OF_USER, WITHDRAWAL)

struct Maintenance {
    ENGINE_RECORD(Maintenance);

    std::optional<Engine::DateTime> start_time;
    std::optional<Engine::DateTime> end_time;
    std::string content;
    std::string url;
};

struct UserBlock {
    ENGINE_RECORD(UserBlock);

    std::optional<Engine::DateTime> end_time;
    BLOCK_TYPE block_type = BLOCK_TYPE::NONE;
    BLOCK_REASON reason = BLOCK_REASON::NONE;
    bool infinity = false;
    std::string comment;
};

// The configuration that the server pushes. A key that it leaves out keeps its value.
class VantelConfigBase : public IJsonParsable {
public:
    using TextList = Engine::ReactiveProperty<std::vector<std::string>>;

    const Engine::ReactiveProperty<int>& Revision() const { return revision; }
    const TextList& ErrorToWarningLogs() const { return error_to_warning_logs; }
    const TextList& IgnoreSendLogLevel() const { return ignore_send_log_level; }
    const TextList& IgnoreSendLogs() const { return ignore_send_logs; }

    void ParseFromJson(const JsonNode& node) override;

private:
    Engine::ReactiveProperty<int> revision;
    TextList error_to_warning_logs;
    TextList ignore_send_log_level;
    TextList ignore_send_logs;
};

// How action logs are batched. What the server pushes is held to a range in which it can neither stop the uploads nor
// have a line removed unsent that the defaults would have sent.
class BulkClientLogConfig final : public IJsonParsable {
public:
    const Engine::ReactiveProperty<bool>& serverInit() const { return server_init; }
    const Engine::ReactiveProperty<double>& SendIntervalSecs() const { return send_interval_secs; }
    const Engine::ReactiveProperty<int>& SendLogCount() const { return send_log_count; }
    const Engine::ReactiveProperty<int>& SendLogSize() const { return send_log_size; }
    const Engine::ReactiveProperty<int>& LogMaxCount() const { return log_max_count; }
    const Engine::ReactiveProperty<double>& SaveLogIntervalSecs() const { return save_log_interval_secs; }
    // In UTF-16 units: the size shared among the count, but never less than the defaults give.
    std::size_t MaxLineLength() const;

    void ParseFromJson(const JsonNode& node) override;

private:
    static constexpr int DefaultSendLogCount = 100;
    static constexpr int DefaultSendLogSize = 204800;
    static constexpr int DefaultLogMaxCount = 3000;

    Engine::ReactiveProperty<bool> server_init;
    Engine::ReactiveProperty<double> send_interval_secs{10.0};
    Engine::ReactiveProperty<int> send_log_count{DefaultSendLogCount};
    Engine::ReactiveProperty<int> send_log_size{DefaultSendLogSize};
    Engine::ReactiveProperty<int> log_max_count{DefaultLogMaxCount};
    Engine::ReactiveProperty<double> save_log_interval_secs{0.3};
};

// What the server pushes with its answers: its clock, the configuration and the notices. All instances share it.
class VantelSystemBase : public IJsonParsable {
public:
    // Replaces the configuration, and resets the log batching.
    explicit VantelSystemBase(std::shared_ptr<VantelConfigBase> config);

    // The server's last word plus the real time since. ServerTime is its local reading.
    static Engine::DateTime ServerTime();
    static Engine::DateTime ServerTimeUTC();
    static Engine::DateTime TodayUTC() { return ServerTimeUTC().Date(); }
    static void SetServerTimeUTC(Engine::DateTime utc);
    // Whether the server has told its clock in this run. Before, ServerTime follows the device's.
    static bool IsServerTimeTold();

    // Null until there is a system.
    static std::shared_ptr<VantelConfigBase>& Config();
    static std::shared_ptr<Ostrel::BulkClientLogConfig>& BulkClientLogConfig();
    template <class T>
    static std::shared_ptr<T> GetConfig() {
        return std::dynamic_pointer_cast<T>(Config());
    }
    static int ConfigRevision() { return Config() ? Config()->Revision().Value() : 0; }

    static const std::optional<Ostrel::Maintenance>& Maintenance();
    static const std::optional<UserBlock>& Userblock();
    static bool IsMaintenance() { return Maintenance().has_value(); }
    static bool IsUserBlock() { return Userblock().has_value(); }

    void ParseFromJson(const JsonNode& node) override;
};

}
