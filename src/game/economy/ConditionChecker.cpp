/*
 * Answers a named condition by finding its checker in a map and handing it the values. The
 * constructor registers the checkers, so the map is filled before the first question. Checkers
 * hold no state of their own and read the player's or the ads' current data on each call. An empty
 * list of values meets none of them.
 */
#include "game/economy/ConditionChecker.h"

#include "engine/core/TypeOf.h"
#include "game/data/TimeManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/AdvertisementManager.h"
#include "kit/common/ArgParser.h"

#include <algorithm>

namespace {

ClientInfoManager& Player() {
    return ClientInfoManager::Instance();
}

// Values that are not numbers are passed over: "3", "x", "7" holds 7.
bool HoldsNumber(IConditionCheck::Values values, int wanted) {
    return std::ranges::any_of(values, [wanted](const std::string& value) {
        int number = 0;
        return ArgParser::TryToInt(value, number) && number == wanted;
    });
}

// [placement, minimum plays, cool-down seconds]
class CanPlayInterstitialAd final : public IConditionCheck {
    static constexpr int PlaysBeforeTheFirstAd = 2;

    std::string_view Name() const override { return "CanPlayInterstitialAd"; }

    bool MeetCondition(Values values) const override {
        ADS_TYPE placement{};
        // The size is tested before values[0] is read, and covers the later reads of values[1] and
        // values[2].
        if (Player().UserInfo().NoAds() || values.size() < 3 || !ArgParser::TryToEnum(values[0], placement) ||
            Player().PlayCount() < PlaysBeforeTheFirstAd)
            return false;

        const int minimumPlays = ArgParser::ToInt(values[1]);
        const auto statistics = AdvertisementManager::Instance().GetAdsPlayInfo(placement);
        // With a minimum of 0, or no record for the placement, the cool-down is not looked at.
        if (minimumPlays == 0 || !statistics)
            return true;
        const Engine::TimeSpan sinceShown = TimeManager::Instance().GetCurrentLocalTime() - statistics->PrevPlayTime;
        // Both limits are inclusive: with 3 plays and 60 seconds asked for, 3 plays after 59
        // seconds fail and after 60 pass. A placement counted but not yet shown has the earliest
        // date, so only its plays hold it back.
        return statistics->PlayCount >= minimumPlays && sinceShown.TotalSeconds() >= ArgParser::ToInt(values[2]);
    }
};

// Any number of stages, of which one was the last to be cleared in this run.
class ClearStage final : public IConditionCheck {
    std::string_view Name() const override { return "ClearStage"; }
    bool MeetCondition(Values values) const override { return HoldsNumber(values, Player().ClearStageIndex()); }
};

// [a stage that was ever cleared]
class IsClearStage final : public IConditionCheck {
    std::string_view Name() const override { return "IsClearStage"; }

    bool MeetCondition(Values values) const override {
        int stage = 0;
        return !values.empty() && ArgParser::TryToInt(values.front(), stage) && Player().StageInfo().IsClear(stage);
    }
};

// Any number of days, of which one is the next to be rewarded.
class GetAttendanceRewardDay final : public IConditionCheck {
    std::string_view Name() const override { return "GetAttendanceRewardDay"; }

    bool MeetCondition(Values values) const override {
        return HoldsNumber(values, Player().AttendanceInfo().AttendanceRewardDay());
    }
};

}

// A checker not listed here is unknown to lookups, and its condition is then not met.
void ConditionChecker::Init() {
    Regist(std::make_unique<CanPlayInterstitialAd>());
    Regist(std::make_unique<ClearStage>());
    Regist(std::make_unique<IsClearStage>());
    Regist(std::make_unique<GetAttendanceRewardDay>());
}

void ConditionChecker::Regist(std::unique_ptr<IConditionCheck> checker) {
    // The key is read before the pointer is moved away. On a duplicate name, emplace keeps the
    // checker registered first.
    std::string key = Engine::Utf8::ToLower(checker->Name());
    _container.emplace(std::move(key), std::move(checker));
}

bool ConditionChecker::MeetCondition(std::string_view conditionType, Values conditionValues) const {
    if (conditionType.empty())
        return true;
    const auto found = _container.find(Engine::Utf8::ToLower(conditionType));
    return found != _container.end() && found->second->MeetCondition(conditionValues);
}

bool ConditionChecker::MeetCondition(CONDITIONCHECKER_TYPE conditionType, Values conditionValues) const {
    const auto name = Engine::EnumName(conditionType);
    // A value without a name must be stopped here, because the overload it would reach takes an
    // empty name as met.
    return !name.empty() && MeetCondition(name, conditionValues);
}
