/*
 * Changes the hearts and coins in the user's wallet, recharges hearts over time and tells
 * listeners. OnUpdate collects elapsed time and refreshes the period and recharge timers at each
 * interval. Spends, rewards and recharges meet in ApplyCurrency, which can announce the result. An
 * announcement refreshes the timers first, and a timer can itself announce, so these methods
 * re-enter each other and must store their new state before announcing.
 */
#include "game/economy/CurrencyManager.h"

#include "game/data/TimeManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/GameNotificationHelper.h"
#include "game/network/VantelServiceManager.h"

using Engine::DateTime;
using Engine::TimeSpan;

namespace {

UserCurrencyInfo& Wallet() {
    return ClientInfoManager::Instance().CurrencyInfo();
}

DateTime Now() {
    return TimeManager::Instance().GetCurrentLocalTime();
}

void SendHeartLog(Network::ActionType action, const Network::ActionInfo& info) {
    Network::VantelServiceManager::Instance()->SendActionLog(Network::CatetoryType::HEART, action, info);
}

}

void CurrencyManager::AddCurrencyChangedListener(Engine::Ref<ICurrencyChanged> listener) {
    // A listener added twice is still told once.
    if (std::ranges::count(_currencyChangedObservers, listener) == 0)
        _currencyChangedObservers.push_back(listener);
}

void CurrencyManager::RemoveCurrencyChangedListener(Engine::Ref<ICurrencyChanged> listener) {
    std::erase(_currencyChangedObservers, listener);
}

void CurrencyManager::AnnounceToObservers() {
    // Passing a whole interval reaches the threshold whatever has been collected, so the refresh
    // happens now unless updates are paused.
    OnUpdate(UpdateIntervalSec);

    // Drops listeners whose object is gone.
    std::erase(_currencyChangedObservers, nullptr);
    // Over a copy, so that one who leaves meanwhile does not cost the next its turn.
    for (const auto& observer : std::vector(_currencyChangedObservers)) {
        // Looks in the live list again, since an earlier listener may have removed or destroyed
        // this one.
        if (observer && std::ranges::count(_currencyChangedObservers, observer) > 0)
            observer->OnChanged(Wallet().Heart(), Wallet().Coin());
    }
}

void CurrencyManager::OnUpdate(float deltaTime) {
    if (_pauseUpdate)
        return;
    _elpasedTIme += deltaTime;
    if (_elpasedTIme < UpdateIntervalSec)
        return;
    UpdatePeriodHeartRemainTime();
    UpdateRechargeRemainTime();
    _elpasedTIme = 0;
}

void CurrencyManager::UpdatePeriodHeartRemainTime() {
    _periodHeartRemainTime = Wallet().PeriodHeartEndTime() - Now();
    const bool running = _periodHeartRemainTime > TimeSpan::Zero();
    // The exchange stores the new state before announcing. The announcement comes back through
    // this method, finds no change and so does not announce without end.
    if (std::exchange(_enablePeriodHeart, running) != running)
        AnnounceToObservers();
}

void CurrencyManager::UpdateRechargeRemainTime() {
    UserCurrencyInfo& wallet = Wallet();
    if (wallet.IsFullHeart())
        return;
    // Hearts can be missing without a spend: the maximum was raised, or the count was set.
    if (wallet.NextHeartRechargeTime() == DateTime::Max())
        wallet.SetNextHeartRechargeTime(Now().AddSeconds(wallet.HeartRechargeSec()));

    // Keeps what the clamp read, so that a timer that the clock put far ahead runs down from here.
    wallet.SetNextHeartRechargeTime(wallet.NextHeartRechargeTime());
    _rechargeRemainTime = wallet.NextHeartRechargeTime() - Now();
    // The announcement refreshes the timers again, so if another heart is already due it is
    // granted within this call.
    if (_rechargeRemainTime <= TimeSpan::Zero())
        ApplyCurrency(1, 0, 0, true);
}

void CurrencyManager::InitHeartRecharge() {
    // Each heart moves an overdue timer on by one interval, so the timer keeps its phase.
    while (!Wallet().IsFullHeart() && Wallet().NextHeartRechargeTime() <= Now())
        ApplyCurrency(1, 0, 0, false);
}

void CurrencyManager::ApplyCurrency(int changedHeart, int changedCoin, int changedPeriodHeartSecond, bool announce) {
    Wallet().Apply(changedHeart, changedCoin, changedPeriodHeartSecond);
    if (changedHeart < 0)
        GameNotificationHelper::ReserveMaxHeartNotification();
    else
        GameNotificationHelper::CancelMaxHeartNotification();
    if (announce)
        AnnounceToObservers();
}

void CurrencyManager::Apply(const Engine::OrderedMap<ITEMTYPE, int>& rewardSum, bool announce) {
    if (rewardSum.empty())
        return;
    const auto amountOf = [&](ITEMTYPE type) { return rewardSum.contains(type) ? rewardSum.at(type) : 0; };
    // Types missing from the reward count as 0, and the three amounts go in together, so listeners
    // hear of one change.
    ApplyCurrency(amountOf(ITEMTYPE::HEART), amountOf(ITEMTYPE::COIN), amountOf(ITEMTYPE::PERIODHEART), announce);
}

void CurrencyManager::SetCurrency(ITEMTYPE itemType, int amount) {
    Wallet().Set(itemType, amount);
    AnnounceToObservers();
}

bool CurrencyManager::CanPlayStage(int amount) const {
    // An amount of 0 still needs one heart, unless a heart period is running.
    return _enablePeriodHeart || Wallet().Heart() >= std::max(amount, 1);
}

void CurrencyManager::ConsumeHeart(int amount) {
    // The amount is given as a positive number; during a heart period nothing is taken.
    if (!_enablePeriodHeart)
        ApplyCurrency(-amount, 0, 0, true);
}

void CurrencyManager::BuyHeart(const std::function<void(bool)>& onComplete) {
    // Full hearts are refused before any price check or log. The callback may be empty, and
    // otherwise hears of success and failure alike.
    const bool bought = !Wallet().IsFullHeart() && TryBuyHeart();
    if (onComplete)
        onComplete(bought);
}

bool CurrencyManager::TryBuyHeart() {
    using Network::ActionInfo;
    using Network::ActionType;
    using Key = Network::ActionInfoType;

    // The stage logged is the one after the last cleared, so 1 before the first clear.
    const int stage = ClientInfoManager::Instance().StageInfo().GetLastClearStage() + 1;
    const int price = Wallet().HeartPriceCoin();
    if (Wallet().Coin() < price) {
        SendHeartLog(ActionType::FAIL,
                     ActionInfo().Add(Key::reason, HeartErrorType::NotEnoughCoin).Add(Key::stage, stage));
        return false;
    }
    SendHeartLog(ActionType::BUY, ActionInfo().Add(Key::price, price).Add(Key::stage, stage));
    // Heart and price change in one call, so no listener sees the coins gone without the heart.
    // Coins equal to the price are enough and leave 0.
    ApplyCurrency(1, -price, 0, true);
    SendHeartLog(ActionType::COMPLETE, ActionInfo().Add(Key::acquired_res2, 1).Add(Key::stage, stage));
    return true;
}
