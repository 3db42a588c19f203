/*
 * Takes in what the server pushes with its answers and keeps it in one shared PushedState, which
 * the static readers look at. ParseFromJson reads the clock first, then hands the configuration
 * and batching nodes to the objects held there, and last sets or clears the notices. Server time
 * is not kept as a running clock: it is worked out at each reading from the last told time and the
 * device time passed since.
 */
#include "kit/backend/VantelSystemBase.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "engine/platform/Platform.h"

ENGINE_DESCRIBE(Ostrel::Maintenance) {
    ENGINE_FIELDS(start_time, end_time, content, url);
}

ENGINE_DESCRIBE(Ostrel::UserBlock) {
    ENGINE_FIELDS(end_time, block_type, reason, infinity, comment);
}

namespace Ostrel {

using Engine::DateTime;
using JsonHelper::GetValue;
using JsonHelper::ReadValue;

namespace {

const Engine::Clock& DeviceClock() {
    return Engine::Service<Engine::Platform>().GetClock();
}

float RealTime() {
    return static_cast<float>(DeviceClock().SecondsSinceStart());
}

struct PushedState {
    // Until the server has spoken, the clock is ahead by the time that start-up took.
    float engineTime = 0;
    DateTime serverTime = DeviceClock().UtcNow();
    bool isServerTimeTold = false;
    std::shared_ptr<VantelConfigBase> config;
    std::shared_ptr<BulkClientLogConfig> bulkClientLogConfig;
    std::optional<Maintenance> maintenance;
    std::optional<UserBlock> user_block;
};

PushedState& State() {
    return Engine::Service<PushedState>();
}

// Throws for a node that is not a text and for a text that is no usable time, so the caller never
// reaches SetServerTimeUTC and the earlier clock stays.
DateTime ReadServerTime(const JsonNode& node) {
    const auto time = node.is_string() ? Engine::ParseIso8601(node.get<std::string>()) : std::nullopt;
    // A clock at either end of the calendar would make every later reading throw.
    if (!time || time->Reading.Year() == DateTime::Min().Year() || time->Reading.Year() == DateTime::Max().Year())
        throw Engine::JsonError("server_time: expected a date and time");
    return time->Utc(DeviceClock().UtcOffset());
}

// A value outside the range is taken as its nearer end.
template <class T>
void ReadWithin(const JsonNode& node, std::string_view key, Engine::ReactiveProperty<T>& target, T lowest, T highest) {
    // Read apart from the target, which therefore never holds a figure outside the range, not even
    // briefly.
    T value{};
    if (ReadValue(node, key, value))
        target.SetValue(std::clamp(value, lowest, highest));
}

}

void VantelConfigBase::ParseFromJson(const JsonNode& node) {
    ReadValue(node, "revision", revision);
    ReadValue(node, "ignore_send_log_level", ignore_send_log_level);
    ReadValue(node, "error_to_warning_logs", error_to_warning_logs);
    ReadValue(node, "ignore_send_logs", ignore_send_logs);
}

void BulkClientLogConfig::ParseFromJson(const JsonNode& node) {
    // Set by the arrival of the node alone, even when it has none of the keys below.
    server_init.SetValue(true);
    // Uploads at most once a second, and at least once an hour.
    ReadWithin(node, "send_interval_secs", send_interval_secs, 1.0, 3600.0);
    // Held to 1 to 1000: a pushed 0 becomes 1, and a pushed 5000 becomes 1000.
    ReadWithin(node, "send_log_count", send_log_count, 1, 10 * DefaultSendLogCount);
    // Stored as pushed, with no range. MaxLineLength makes up for a size that is too small or
    // negative.
    ReadValue(node, "send_log_size", send_log_size);
    // Fewer would trim lines that would have been sent.
    ReadWithin(node, "log_max_count", log_max_count, DefaultLogMaxCount, 10 * DefaultLogMaxCount);
}

std::size_t BulkClientLogConfig::MaxLineLength() const {
    constexpr int DefaultLength = DefaultSendLogSize / DefaultSendLogCount;
    // The defaults give 204800 / 100 = 2048. With that size, a count of 50 raises the result to
    // 4096, while a count of 200 would give 1024 and is held at 2048. The inner max keeps the
    // divisor from being zero.
    return static_cast<std::size_t>(
        std::max(send_log_size.Value() / std::max(send_log_count.Value(), 1), DefaultLength));
}

VantelSystemBase::VantelSystemBase(std::shared_ptr<VantelConfigBase> config) {
    // Both slots lie in the shared state, so a second system replaces them for the first one too.
    // The clock and the notices are left as they are.
    Config() = std::move(config);
    BulkClientLogConfig() = std::make_shared<Ostrel::BulkClientLogConfig>();
}

DateTime VantelSystemBase::ServerTime() {
    return ServerTimeUTC() + DeviceClock().UtcOffset();
}

DateTime VantelSystemBase::ServerTimeUTC() {
    // If the server said 12:00:00 when the device had run for 40 seconds, a reading at 100 seconds
    // gives 12:01:00.
    return State().serverTime.AddSeconds(RealTime() - State().engineTime);
}

void VantelSystemBase::SetServerTimeUTC(DateTime utc) {
    State().serverTime = utc;
    // Must be taken together with serverTime: with the old mark, the seconds before this call
    // would be added to the new time again.
    State().engineTime = RealTime();
    State().isServerTimeTold = true;
}

bool VantelSystemBase::IsServerTimeTold() {
    return State().isServerTimeTold;
}

// Hands out the shared slot itself, so assigning to the result, as the constructor does, replaces
// the configuration for every reader.
std::shared_ptr<VantelConfigBase>& VantelSystemBase::Config() {
    return State().config;
}

std::shared_ptr<BulkClientLogConfig>& VantelSystemBase::BulkClientLogConfig() {
    return State().bulkClientLogConfig;
}

const std::optional<Maintenance>& VantelSystemBase::Maintenance() {
    return State().maintenance;
}

const std::optional<UserBlock>& VantelSystemBase::Userblock() {
    return State().user_block;
}

void VantelSystemBase::ParseFromJson(const JsonNode& node) {
    // Comes first, so a bad server_time throws before the configuration and the notices are
    // touched.
    if (const JsonNode& time = GetValue(node, "server_time"); !time.is_null())
        SetServerTimeUTC(ReadServerTime(time));
    if (const JsonNode& config = GetValue(node, "config"); !config.is_null() && Config())
        Config()->ParseFromJson(config);
    if (const JsonNode& batching = GetValue(node, "bulk_client_log_config");
        !batching.is_null() && BulkClientLogConfig())
        BulkClientLogConfig()->ParseFromJson(batching);

    if (const JsonNode& block = GetValue(node, "block"); !block.is_null()) {
        ReadValue(block, "maintenance", State().maintenance);
        ReadValue(block, "user_block", State().user_block);
    } else {
        // An answer without a block ends both notices, so they last only while the server keeps
        // sending them.
        State().maintenance.reset();
        State().user_block.reset();
    }
}

}
