/*
 * Init fills the bar with a button for each configured item skill, and the buttons report taps
 * through OnClick. The purchase popup answers through OnClickContinue, and after a delay
 * UseBoughtItem finds the button by item type and takes the same spending path as a tap.
 */
#pragma once

#include "game/play/hud/ItemButton.h"
#include "game/play/hud/popups/UIPurchaseItemInGamePopUp.h"

namespace Game::inline UI {

class GameUI;

// The item bar. A tap spends an item, or offers one when the player has none.
class GameBottomUI final : public Engine::Component,
                           public UIPurchaseItemInGamePopUp::IListener,
                           public ItemButton::IListener {
public:
    ENGINE_OBJECT(GameBottomUI);

    using OnComplete = UIPurchaseItemInGamePopUp::OnComplete;

    void Init(UI::GameUI& gameUi);

    void OnClickContinue(bool useItem, Row<ItemDataTableRecord> itemData, OnComplete onComplete) override;
    void OnClick(const ItemButton& caller) override;

    Engine::AssetRef PurchaseItemPopupKey;
    Engine::AssetRef ItmeButtonRef;
    Engine::Ref<Engine::Node> Root;
    // In slot order.
    std::vector<Engine::Ref<ItemButton>> ItemButtons;
    Engine::Ref<UI::GameUI> GameUI;

private:
    // Checked for taps only. A bought item skips it and meets just the IsDecided test in
    // OnItemSkillButton.
    static bool CanUseSkill();
    static bool HasItem(int itemId);

    void CreateItemButton();
    void SendHasItemActionLog(const ItemButton& caller) const;
    void OnItemSkillButton(const ItemButton& caller);
    void OpenPurchaseItemPopup(int itemId, int slotId);
    Engine::Task<> UseItemAsync(Row<ItemDataTableRecord> itemData, OnComplete onComplete);
    void UseBoughtItem(ITEMTYPE itemType);
};

}
