#pragma once

#include "engine/ui/Button.h"
#include "game/economy/CurrencyManager.h"
#include "game/play/hud/Listeners.h"
#include "game/ui/UIBaseItemIcon.h"
#include "kit/ui/UIBasePopup.h"

namespace Game::inline UI {

// Sent in action logs as its number.
enum class InGameContinueErrorType { NotEnoughCoin = 1, ServerError = 2 };

// A lost stage: one continue, for coins or an ad, or the way to the lobby. It answers once for each opening.
class UIFailedPopUp final : public UIBasePopup, public CurrencyManager::ICurrencyChanged {
public:
    ENGINE_OBJECT(UIFailedPopUp);

    using IListener = IFailedListener;
    struct OpenData {
        Engine::Ref<IListener> Listener;
        // This play has had its continue.
        bool HasContinue = false;
    };

    bool IsBackButton() const override { return false; }
    void OnEnter() override;
    void OnExit() override;
    void OnChanged(int heart, int coin) override;

    void OnClickButton();
    void OnClickContinueCoin();
    void OnClickContinueAds();

    Engine::Ref<Engine::Label> CoinText;
    Engine::Ref<UICommonItemIcon> ReqCoin;
    Engine::Ref<Engine::Button> ContinueCoinButton;
    Engine::Ref<Engine::Button> ContinueAdsButton;
    Engine::Ref<Engine::Button> OkButton;
    Engine::Ref<Engine::Button> CloseButton;

private:
    void ShowCoins();
    static Engine::Task<> WatchAdsAsync(std::function<void(bool)> onComplete);
    void OnAdEnded(bool success);
    void CloseAndContinue();

    Engine::Ref<IListener> _listener;
    Row<StageDataTableRecord> _stage;
    // False while an ad runs, and once the player has chosen.
    bool _isChoosing = false;
};

}
