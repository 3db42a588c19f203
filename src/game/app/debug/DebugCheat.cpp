/*
 * Copies the player's live values into a CheatUserInfo and turns that record into JSON, or goes
 * the other way. GetData builds the whole record and then narrows it to the option asked for.
 * SetData converts the text into a new record before any Set method writes to the managers, so
 * text that fails to parse changes nothing. Fields and methods are found by name at run time,
 * through the lists in ENGINE_DESCRIBE, which must keep up with the struct.
 */
#include "game/app/debug/DebugCheat.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "game/data/TimeManager.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/CurrencyManager.h"
#include "kit/common/JsonHelper.h"

#include <nlohmann/json.hpp>

namespace DebugCheat {

namespace {

ClientInfoManager& Player() {
    return ClientInfoManager::Instance();
}

}

// Field X is applied by the method SetX.
struct CheatUserInfo {
    ENGINE_RECORD(CheatUserInfo);

    // Designated initializers must follow the order in which the fields are declared, so a field
    // that moves below has to move here too.
    static CheatUserInfo GetLocalInfo() {
        return {
            .CurrentStage = Player().UserInfo().CurrentStage(),
            .Coin = Player().CurrencyInfo().Coin(),
            .Heart = Player().CurrencyInfo().Heart(),
            .PeriodHeartEndTime = Player().CurrencyInfo().PeriodHeartEndTime(),
            .InGameItem1 = Player().InventoryInfo().GetCount(ITEMTYPE::INGAMEITEM_1),
            .InGameItem2 = Player().InventoryInfo().GetCount(ITEMTYPE::INGAMEITEM_2),
            .InGameItem3 = Player().InventoryInfo().GetCount(ITEMTYPE::INGAMEITEM_3),
            .NextFreeAdsProductReceiveTime = Player().UserInfo().NextFreeAdsProductReceiveTime(),
            .AttendanceRewardDay = Player().AttendanceInfo().AttendanceRewardDay(),
            .AttendanceReceivedTime = Player().AttendanceInfo().AttendanceReceivedTime(),
            .AttendanceAdsRewardStep = Player().AttendanceInfo().AttendanceAdsRewardStep(),
            .RankFreePlayCount = Player().RankInfo().RankFreePlayCount(),
            .RankAdsPlayCount = Player().RankInfo().RankAdsPlayCount(),
            .LastRankEnterTime = Player().RankInfo().LastRankEnterTime(),
            .MidnightResetTime = Player().RankInfo().MidnightResetTime(),
        };
    }

    // Writes the fields that the text left out as well. Text with only a Coin of 500 sets the
    // coins to 500, but also puts the stage at 1 and the hearts at 0.
    void SetLocalInfo() {
        for (const Engine::Field& field : StaticType().Fields())
            Apply(field);
    }

    // The method name is built from the field name, so Coin leads to SetCoin. The lookup has to
    // succeed: a new field needs its Set method in ENGINE_METHODS. No arguments are passed, as the
    // method reads its value from this record.
    void Apply(const Engine::Field& field) {
        StaticType().FindMethod("Set" + std::string(field.Name))->Invoke(this, nullptr);
    }

    void SetCurrentStage() const {
        // The lowest stage is 1, and the clear index runs one behind. A CurrentStage of 12 stores
        // 12 and 11, while 0 or less stores 1 and 0.
        const int stage = std::max(CurrentStage, 1);
        Player().UserInfo().SetCurrentStage(stage);
        Player().SetClearStageIndex(stage - 1);
    }
    void SetCoin() const { CurrencyManager::Instance().SetCurrency(ITEMTYPE::COIN, Coin); }
    void SetHeart() const { CurrencyManager::Instance().SetCurrency(ITEMTYPE::HEART, Heart); }
    void SetPeriodHeartEndTime() const {
        // The record holds an end time but the currency is given in seconds, so the time left is
        // measured from the current local time. An end 90 seconds ahead gives 90.
        const double seconds = (PeriodHeartEndTime - TimeManager::Instance().GetCurrentLocalTime()).TotalSeconds();
        // Casting a double beyond the range of int is undefined, so the value is capped first. An
        // end 100 years ahead is about 3.2 billion seconds and becomes 2147483647.
        constexpr double Longest = std::numeric_limits<int>::max();
        // An end that has already passed writes nothing, so it does not cut a running period
        // short.
        if (seconds > 0)
            CurrencyManager::Instance().SetCurrency(ITEMTYPE::PERIODHEART,
                                                    static_cast<int>(std::min(seconds, Longest)));
    }
    // With 3 in the inventory, a 2 here makes 5. A negative number counts as 0 and takes nothing
    // away.
    void SetInGameItem1() const { Player().InventoryInfo().Apply(ITEMTYPE::INGAMEITEM_1, std::max(InGameItem1, 0)); }
    void SetInGameItem2() const { Player().InventoryInfo().Apply(ITEMTYPE::INGAMEITEM_2, std::max(InGameItem2, 0)); }
    void SetInGameItem3() const { Player().InventoryInfo().Apply(ITEMTYPE::INGAMEITEM_3, std::max(InGameItem3, 0)); }
    void SetNextFreeAdsProductReceiveTime() const {
        Player().UserInfo().SetNextFreeAdsProductReceiveTime(NextFreeAdsProductReceiveTime);
    }
    void SetAttendanceRewardDay() const {
        Player().AttendanceInfo().SetAttendanceRewardDay(std::max(AttendanceRewardDay, 0));
    }
    void SetAttendanceReceivedTime() const {
        Player().AttendanceInfo().SetAttendanceReceivedTime(AttendanceReceivedTime);
    }
    void SetAttendanceAdsRewardStep() const {
        Player().AttendanceInfo().SetAttendanceAdsRewardStep(std::max(AttendanceAdsRewardStep, 0));
    }
    void SetRankFreePlayCount() const { Player().RankInfo().SetRankFreePlayCount(std::max(RankFreePlayCount, 0)); }
    void SetRankAdsPlayCount() const { Player().RankInfo().SetRankAdsPlayCount(std::max(RankAdsPlayCount, 0)); }
    void SetLastRankEnterTime() const { Player().RankInfo().SetLastRankEnterTime(LastRankEnterTime); }
    void SetMidnightResetTime() const { Player().RankInfo().SetMidnightResetTime(MidnightResetTime); }

    int CurrentStage = 0;
    int Coin = 0;
    int Heart = 0;
    Engine::DateTime PeriodHeartEndTime;
    int InGameItem1 = 0;
    int InGameItem2 = 0;
    int InGameItem3 = 0;
    Engine::DateTime NextFreeAdsProductReceiveTime;
    int AttendanceRewardDay = 0;
    Engine::DateTime AttendanceReceivedTime;
    int AttendanceAdsRewardStep = 0;
    int RankFreePlayCount = 0;
    int RankAdsPlayCount = 0;
    Engine::DateTime LastRankEnterTime;
    Engine::DateTime MidnightResetTime;
};

}

ENGINE_DESCRIBE(DebugCheat::CheatUserInfo) {
    ENGINE_FIELDS(CurrentStage, Coin, Heart, PeriodHeartEndTime, InGameItem1, InGameItem2, InGameItem3,
                  NextFreeAdsProductReceiveTime, AttendanceRewardDay, AttendanceReceivedTime, AttendanceAdsRewardStep,
                  RankFreePlayCount, RankAdsPlayCount, LastRankEnterTime, MidnightResetTime);
    ENGINE_METHODS(SetCurrentStage, SetCoin, SetHeart, SetPeriodHeartEndTime, SetInGameItem1, SetInGameItem2,
                   SetInGameItem3, SetNextFreeAdsProductReceiveTime, SetAttendanceRewardDay, SetAttendanceReceivedTime,
                   SetAttendanceAdsRewardStep, SetRankFreePlayCount, SetRankAdsPlayCount, SetLastRankEnterTime,
                   SetMidnightResetTime);
}

namespace DebugCheat {

namespace {

const Engine::Field* FieldOf(std::string_view option) {
    return CheatUserInfo::StaticType().FindField(option, true);
}

// GetData and SetData ask here first, which is why they can use the result of FieldOf for a
// non-empty option without testing it for null.
bool IsKnown(std::string_view key, std::string_view option) {
    return Engine::Utf8::EqualsIgnoreCase(key, "userdata") && (option.empty() || FieldOf(option));
}

template <class T>
std::optional<T> ConvertInfo(std::string_view data) try {
    const JsonNode node = JsonHelper::Parse(data);
    // Valid JSON that is not an object, such as a list or a bare number, raises no parse error and
    // is turned down here.
    return node.is_object() ? std::optional(JsonHelper::ToObject<T>(node)) : std::nullopt;
} catch (const Engine::JsonError&) {
    return std::nullopt;
}

}

bool GetData(std::string_view key, std::string_view option, std::string& data) {
    data.clear();
    if (!IsKnown(key, option))
        return false;
    JsonNode values = JsonHelper::ConvertToJSONObject(CheatUserInfo::GetLocalInfo());
    if (!option.empty()) {
        // The option may differ from the field in letter case, but the lookup in the JSON object
        // may not. The option coin therefore gives an object with the single key Coin.
        const std::string name(FieldOf(option)->Name);
        values = {{name, values.at(name)}};
    }
    data = JsonHelper::ToText(values, true);
    return true;
}

bool SetData(std::string_view key, std::string_view option, std::string_view data) {
    // Even with an option the text must be a whole object. For the option Coin it needs the key
    // Coin, or a zero is written.
    auto info = IsKnown(key, option) ? ConvertInfo<CheatUserInfo>(data) : std::nullopt;
    if (!info)
        return false;
    // What changes next is no earning and no spending. The monkey's ledger reads this line: keep its wording.
    Engine::Log::Info("[Cheat] {} {}", key, option.empty() ? "all" : option);
    if (option.empty())
        info->SetLocalInfo();
    else
        info->Apply(*FieldOf(option));
    return true;
}

void ReloadAllTable() {
    TableDataManager::Instance().Reload();
}

}
