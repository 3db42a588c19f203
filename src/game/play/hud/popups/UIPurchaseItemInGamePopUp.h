#pragma once

#include "engine/ui/Label.h"
#include "game/data/tables/Records.h"
#include "game/economy/CurrencyManager.h"
#include "kit/ui/UIBasePopup.h"

namespace Game::inline UI {

// Sells one item in the middle of a play, for coins or for an ad. It answers once for each opening.
class UIPurchaseItemInGamePopUp final : public UIBasePopup, public CurrencyManager::ICurrencyChanged {
public:
    ENGINE_OBJECT(UIPurchaseItemInGamePopUp);

    // Closes the popup, and then runs the action if there is one.
    using OnComplete = std::function<void(std::function<void()>)>;

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnClickContinue(bool useItem, Row<ItemDataTableRecord> itemData, OnComplete onComplete) = 0;
    };

    struct OpenData {
        Engine::Ref<IListener> Listener;
        int StageIndex = 0;
        int ItemId = 0;
        int ItemSlotId = 0;
    };

    void OnEnter() override;
    void OnExit() override;
    bool OnBackButton() override;
    void OnChanged(int heart, int coin) override;

    void OnClickBuyGold();
    void OnClickWatchAds();

    Engine::Ref<Engine::Label> CurrentCoinText;
    Engine::Ref<Engine::Node> ItemIconRoot;
    Engine::Ref<Engine::Label> ItemNameText;
    Engine::Ref<Engine::Label> ItemDescText;
    Engine::Ref<Engine::Label> ItemPriceText;

private:
    enum class Step { Choosing, WatchingAd, Answered };

    void ShowItem();
    void ShowCoins();
    Engine::Task<> WatchAdsAsync(int stageIndex, Row<ItemDataTableRecord> item);
    void OnClickContinue(bool useItem, Row<ItemDataTableRecord> itemData);

    OpenData _openData;
    Row<ItemDataTableRecord> _itemData;
    Step _step = Step::Choosing;
};

}
