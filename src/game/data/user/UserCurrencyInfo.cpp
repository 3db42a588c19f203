/*
 * Changes and reports hearts, coins and the period of unlimited hearts. Apply hands coin and heart
 * changes to a helper each, which limits the sum and writes it through the logging setter; a heart
 * change can also start, move or stop the recharge timer. SetConstantData has to run before hearts
 * are added, since the maximum is 0 until then and a gain would be cut to 0 hearts.
 */
#include "game/data/user/UserCurrencyInfo.h"

#include "engine/core/Log.h"
#include "game/data/TimeManager.h"
#include "game/data/localization/LocalizeExtension.h"
#include "game/data/tables/TableDataManager.h"

#include <limits>

using Engine::DateTime;

namespace {

constexpr int MostCoins = std::numeric_limits<int>::max();

// Adds in 64 bits, so that a sum beyond the int range cannot wrap before it is cut to 0..limit.
// With a value of 4 and a limit of 5, a change of 3 gives 5 and a change of -6 gives 0.
int AddWithin(int value, int change, int limit) {
    return static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(std::int64_t{value} + change, 0), limit));
}

// Stops at the ends of the calendar.
DateTime AddSeconds(DateTime time, int seconds) {
    return DateTime(
        std::clamp<std::int64_t>(time.Ticks() + seconds * Engine::TimeSpan::TicksPerSecond, 0, DateTime::MaxTicks));
}

}

std::string UserCurrencyInfo::GetCoinDisplayString() const {
    const int limit =
        TableDataManager::Instance().ConstantDataTable->GetInt(ConstantKey::Max_Display_Coin, 999'999'999);
    // A balance equal to the limit is shown as it is; the plus sign appears from one coin above
    // it.
    return Coin() > limit ? Extension::ToCommaString(limit) + "+" : Extension::ToCommaString(Coin());
}

DateTime UserCurrencyInfo::NextHeartRechargeTime() const {
    const DateTime stored = _nextHeartRechargeTime.Value();
    // Max has to come through untouched, or the cap below would turn "none pending" into a real
    // time. Without a recharge length there is nothing to cap with.
    if (stored == DateTime::Max() || _heartRechargeSec <= 0)
        return stored;
    // With 600 seconds, a stored 15:00 read at 12:00 comes back as 12:10. A time already past is
    // returned as stored.
    return std::min(stored, AddSeconds(TimeManager::Instance().GetCurrentLocalTime(), _heartRechargeSec));
}

void UserCurrencyInfo::Apply(int changedHeart, int changedCoin, int changedPeriodHeartSecond) {
    const DateTime now = TimeManager::Instance().GetCurrentLocalTime();
    // Called even for a change of 0, because ApplyCoin also records the balance for PrevCoin.
    ApplyCoin(changedCoin);
    if (changedHeart != 0)
        ApplyHeart(changedHeart, now);
    // A running period grows from its end, an expired one from now. At 12:00, 60 more seconds turn
    // an end of 12:05 into 12:06, and an end of 11:00 into 12:01.
    if (changedPeriodHeartSecond != 0)
        SetPeriodHeartEndTime(AddSeconds(std::max(PeriodHeartEndTime(), now), changedPeriodHeartSecond));
}

void UserCurrencyInfo::ApplyCoin(int change) {
    _prevCoin = Coin();
    // A balance that has reached the ceiling stays there, whatever is spent.
    if (Coin() != MostCoins)
        SetCoin(AddWithin(Coin(), change, MostCoins));
}

void UserCurrencyInfo::ApplyHeart(int change, DateTime now) {
    if (change < 0) {
        // The heart maximum is not applied to spending: 7 hearts with a maximum of 5 go to 6, not
        // to 5.
        SetHeart(AddWithin(Heart(), change, std::numeric_limits<int>::max()));
        // A recharge already pending keeps its time, so spending a second heart does not delay it.
        if (NextHeartRechargeTime() == DateTime::Max())
            SetNextHeartRechargeTime(AddSeconds(now, _heartRechargeSec));
        return;
    }
    // With 600 seconds at 12:03, a recharge that was due at 12:00 is followed by one at 12:10,
    // while one due at 12:08 moves to 12:13.
    SetHeart(AddWithin(Heart(), change, _maxHeart));
    // An overdue recharge keeps its cadence; a running one starts again.
    SetNextHeartRechargeTime(IsFullHeart() ? DateTime::Max()
                                           : AddSeconds(std::min(NextHeartRechargeTime(), now), _heartRechargeSec));
}

// The monkey's ledger reads the lines of these two: keep their wording.
void UserCurrencyInfo::SetHeart(int value) {
    if (value != Heart())
        Engine::Log::Info("[Wallet] Hearts {} to {}", Heart(), value);
    _heart.SetValue(value);
}

void UserCurrencyInfo::SetCoin(int value) {
    if (value != Coin())
        Engine::Log::Info("[Wallet] Coins {} to {}", Coin(), value);
    _coin.SetValue(value);
}

// For the unlimited period the amount is seconds from now and replaces what was left, where Apply
// would extend it. Types other than these three change nothing.
void UserCurrencyInfo::Set(ITEMTYPE itemType, int amount) {
    if (itemType == ITEMTYPE::COIN)
        SetCoin(std::max(amount, 0));
    else if (itemType == ITEMTYPE::PERIODHEART)
        SetPeriodHeartEndTime(AddSeconds(TimeManager::Instance().GetCurrentLocalTime(), amount));
    else if (itemType == ITEMTYPE::HEART)
        SetHeart(AddWithin(0, amount, _maxHeart));
}

void UserCurrencyInfo::SetDefaultInfo() {
    SetHeart(DefaultHeartValue);
    SetNextHeartRechargeTime(DateTime::Max());
    SetPeriodHeartEndTime(DateTime::Min());
    SetCoin(0);
}

void UserCurrencyInfo::SetConstantData() {
    const auto& constants = *TableDataManager::Instance().ConstantDataTable;
    _maxHeart = constants.GetInt(ConstantKey::Max_Heart, DefaultMaxHeartValue);
    _heartRechargeSec = constants.GetInt(ConstantKey::Heart_Recharge_Sec, DefaultHeartRechargeSec);
    _heartPriceCoin = constants.GetInt(ConstantKey::Heart_Price_Coin, DefaultHeartPriceCoin);
}

// The limits and prices loaded by SetConstantData stay in memory.
void UserCurrencyInfo::Clear() {
    _heart.Delete();
    _nextHeartRechargeTime.Delete();
    _periodHeartEndTime.Delete();
    _coin.Delete();
}
