#pragma once

#include "game/data/tables/Enums.h"
#include "game/data/user/BaseUserLocalInfo.h"
#include "kit/common/ObsPrefs.h"

// Hearts, the period of unlimited hearts, and coins. Times are the device's local time.
class UserCurrencyInfo final : public BaseUserLocalInfo {
public:
    static constexpr int DefaultHeartValue = 5;
    static constexpr int DefaultMaxHeartValue = 5;
    static constexpr int DefaultHeartRechargeSec = 600;
    static constexpr int DefaultHeartPriceCoin = 1000;

    // The setters neither clamp nor touch the timers. They log each change, for the soak runs' ledger.
    int Heart() const { return _heart.Value(); }
    void SetHeart(int value);
    int Coin() const { return _coin.Value(); }
    void SetCoin(int value);
    // DateTime::Max() while no recharge is pending. Never more than one recharge away, though the clock or the time
    // zone may have moved since it was stored. It is stored in local time.
    Engine::DateTime NextHeartRechargeTime() const;
    void SetNextHeartRechargeTime(Engine::DateTime value) { _nextHeartRechargeTime.SetValue(value); }
    Engine::DateTime PeriodHeartEndTime() const { return _periodHeartEndTime.Value(); }
    void SetPeriodHeartEndTime(Engine::DateTime value) { _periodHeartEndTime.SetValue(value); }

    // The balance before the last Apply.
    int PrevCoin() const { return _prevCoin; }
    int MaxHeart() const { return _maxHeart; }
    int HeartRechargeSec() const { return _heartRechargeSec; }
    int HeartPriceCoin() const { return _heartPriceCoin; }
    bool IsFullHeart() const { return Heart() >= _maxHeart; }
    std::string GetCoinDisplayString() const;

    // Adds to each currency within its limits, and starts, moves or stops the recharge timer.
    void Apply(int changedHeart, int changedCoin, int changedPeriodHeartSecond);
    // Replaces one currency and leaves the recharge timer alone.
    void Set(ITEMTYPE itemType, int amount);

    void SetDefaultInfo() override;
    void SetConstantData() override;
    void Clear() override;

private:
    void ApplyCoin(int change);
    void ApplyHeart(int change, Engine::DateTime now);

    ObsPrefs<int> _heart{"UserCurrencyInfo_heart", DefaultHeartValue};
    ObsPrefs<Engine::DateTime> _nextHeartRechargeTime{"UserCurrencyInfo_nextHeartRechargeTime",
                                                      Engine::DateTime::Max()};
    ObsPrefs<Engine::DateTime> _periodHeartEndTime{"UserCurrencyInfo_periodHeartEndTime"};
    ObsPrefs<int> _coin{"UserCurrencyInfo_coin"};

    int _prevCoin = 0;
    int _maxHeart = 0;
    int _heartRechargeSec = 0;
    int _heartPriceCoin = 0;
};
