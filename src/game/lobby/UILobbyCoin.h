#pragma once

#include "engine/ui/UiComponent.h"
#include "game/economy/CurrencyManager.h"

namespace Engine {
class Label;
}

// The coin counter, templates/lobby/UILobbyCoin. The page that holds it enters and exits it.
class UILobbyCoin final : public Engine::UiComponent, public CurrencyManager::ICurrencyChanged {
public:
    ENGINE_OBJECT(UILobbyCoin);

    void OnEnter(int coinAmount);
    void OnExit();
    void SetCoinAmountText(int coinAmount);
    // Counts up from the balance before the last change, once the flying coins have had time to land.
    void CollectCoin();
    void OnChanged(int /*heart*/, int coin) override { SetCoinAmountText(coin); }

    // Where rewards fly to.
    Engine::Ref<Engine::UiRect> CoinIconRect;
    Engine::Ref<Engine::Label> CoinText;
    float CoinCountingDelay = 0.9f;
    float CoinCountingDuration = 0.5f;

private:
    static constexpr int DefaultMaxDisplayedCoin = 999'999'999;

    std::string CappedText() const;

    int _maxDisplayedCoin = DefaultMaxDisplayedCoin;
};
