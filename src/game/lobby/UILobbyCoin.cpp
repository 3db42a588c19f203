/*
 * Shows the coin balance and follows CurrencyManager as a listener between OnEnter and OnExit.
 * Ordinary changes replace the text at once, while CollectCoin lets the number run from the
 * previous balance to the present one. Balances above the display limit appear as the limit with a
 * plus sign.
 */
#include "game/lobby/UILobbyCoin.h"

#include "engine/core/Describe.h"
#include "engine/ui/Label.h"
#include "game/data/localization/LocalizeExtension.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"

ENGINE_DESCRIBE(UILobbyCoin, Engine::UiComponent) {
    ENGINE_FIELDS(CoinIconRect, CoinText, CoinCountingDelay, CoinCountingDuration);
}

void UILobbyCoin::OnEnter(int coinAmount) {
    CurrencyManager::Instance().AddCurrencyChangedListener(this);
    // Read before the first text is set, because SetCoinAmountText compares with it.
    _maxDisplayedCoin =
        TableDataManager::Instance().ConstantDataTable->GetInt(ConstantKey::Max_Display_Coin, DefaultMaxDisplayedCoin);
    SetCoinAmountText(coinAmount);
}

void UILobbyCoin::OnExit() {
    CurrencyManager::Instance().RemoveCurrencyChangedListener(this);
}

void UILobbyCoin::SetCoinAmountText(int coinAmount) {
    if (CoinText)
        CoinText->SetText(coinAmount > _maxDisplayedCoin ? CappedText() : Extension::ToCommaString(coinAmount));
}

void UILobbyCoin::CollectCoin() {
    const UserCurrencyInfo& owned = ClientInfoManager::Instance().CurrencyInfo();
    // Counting would run past the limit on a larger balance, so the capped text is set directly
    // instead.
    if (owned.Coin() < _maxDisplayedCoin)
        EngineExtension::StartCounting(CoinText, owned.PrevCoin(), owned.Coin(), CoinCountingDelay,
                                       CoinCountingDuration, true);
    else if (CoinText)
        CoinText->SetText(CappedText());
}

std::string UILobbyCoin::CappedText() const {
    return Extension::ToCommaString(_maxDisplayedCoin) + "+";
}
