#pragma once

#include "engine/core/DateTime.h"
#include "kit/common/Singleton.h"

// Hearts and coins.
class CurrencyManager final : public Mox::Common::Singleton<CurrencyManager> {
public:
    // Both are as of the last tick.
    bool EnablePeriodHeart() const { return _enablePeriodHeart; }
    Engine::TimeSpan PeriodHeartRemainTime() const { return _periodHeartRemainTime; }

private:
    friend Singleton;
    CurrencyManager() = default;

    Engine::TimeSpan _periodHeartRemainTime;
    bool _enablePeriodHeart = false;
};
