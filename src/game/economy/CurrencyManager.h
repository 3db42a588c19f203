#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "game/data/tables/Enums.h"
#include "kit/common/Singleton.h"

#include <functional>
#include <vector>

// Sent in action logs as its number.
enum class HeartErrorType { None = 0, NotEnoughCoin = 1 };

// Hearts and coins. Its timers move only while something ticks it, which the lobby does and a play does not.
class CurrencyManager final : public Mox::Common::Singleton<CurrencyManager> {
public:
    // For an Engine::Object. It is held weakly, and may leave or change the currencies while it is being told.
    class ICurrencyChanged {
    public:
        virtual ~ICurrencyChanged() = default;
        virtual void OnChanged(int heart, int coin) = 0;
    };

    static constexpr float UpdateIntervalSec = 0.5f;

    void AddCurrencyChangedListener(Engine::Ref<ICurrencyChanged> listener);
    void RemoveCurrencyChangedListener(Engine::Ref<ICurrencyChanged> listener);
    // Refreshes the timers first.
    void AnnounceToObservers();

    void OnUpdate(float deltaTime);
    void PauseUpdate(bool pause) { _pauseUpdate = pause; }
    // Grants, unannounced, the hearts that came due while nothing ticked.
    void InitHeartRecharge();

    // These three are as of the last tick. The first means nothing while hearts are full.
    Engine::TimeSpan HeartRechargeRemainTime() const { return _rechargeRemainTime; }
    Engine::TimeSpan PeriodHeartRemainTime() const { return _periodHeartRemainTime; }
    bool EnablePeriodHeart() const { return _enablePeriodHeart; }

    void ApplyCurrency(int changedHeart, int changedCoin, int changedPeriodHeartSecond, bool announce);
    // Takes the hearts, coins and period of a reward, and leaves its other items to the caller.
    void Apply(const Engine::OrderedMap<ITEMTYPE, int>& rewardSum, bool announce);
    void SetCurrency(ITEMTYPE itemType, int amount);

    bool CanPlayStage(int amount) const;
    void ConsumeHeart(int amount);
    // Fails with full hearts, or too few coins.
    void BuyHeart(const std::function<void(bool)>& onComplete);

private:
    friend Singleton;
    CurrencyManager() = default;

    void UpdatePeriodHeartRemainTime();
    void UpdateRechargeRemainTime();
    bool TryBuyHeart();

    Engine::TimeSpan _rechargeRemainTime;
    Engine::TimeSpan _periodHeartRemainTime;
    bool _enablePeriodHeart = false;
    bool _pauseUpdate = false;
    float _elpasedTIme = 0;
    std::vector<Engine::Ref<ICurrencyChanged>> _currencyChangedObservers;
};
