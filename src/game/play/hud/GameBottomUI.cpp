#include "game/play/hud/GameBottomUI.h"

#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/network/VantelServiceManager.h"
#include "game/play/hud/GameUI.h"
#include "game/play/settings/GameSettings.h"
#include "kit/ui/IndicatorManager.h"
#include "kit/ui/UIManager.h"

namespace Game::inline UI {
namespace {

Row<ItemDataTableRecord> RowOf(const ItemButton& button) {
    return TableDataManager::Instance().ItemDataTable->GetItemData(button.ItemData.ItemType);
}

}

ENGINE_DESCRIBE(Game::GameBottomUI, Engine::Component) {
    ENGINE_FIELDS(PurchaseItemPopupKey, ItmeButtonRef, Root);
}

void GameBottomUI::Init(UI::GameUI& gameUi) {
    GameUI = gameUi;
    CreateItemButton();
}

void GameBottomUI::CreateItemButton() {
    int slotId = 0;
    for (const auto& itemSkill : ItemSettings::Get().ItemSkillList) {
        const auto button = Ostrel::AssetService::Instantiate<ItemButton>(ItmeButtonRef, Root.Get());
        if (!button)
            return;
        button->Init(*this, ++slotId, itemSkill.ItemData);
        ItemButtons.push_back(button);
    }
}

bool GameBottomUI::CanUseSkill() {
    return GameInstance::Current().TakesInput();
}

bool GameBottomUI::HasItem(int itemId) {
    return ClientInfoManager::Instance().InventoryInfo().GetCount(itemId) > 0;
}

void GameBottomUI::OnClick(const ItemButton& caller) {
    if (!CanUseSkill())
        return;
    SendHasItemActionLog(caller);
    OnItemSkillButton(caller);
}

void GameBottomUI::SendHasItemActionLog(const ItemButton& caller) const {
    if (const auto item = RowOf(caller); item && HasItem(item->Id))
        Network::VantelServiceManager::Instance()->SendItemActionLog(
            GameUI->StageIndex(), item->Type, false, Network::ActionType::START, Network::ItemUseType::Have);
}

// The item is spent here, whether or not its skill then finds a target, but not once the play is decided: the castle
// can fall while the purchase popup is open, and the item bought there is then kept.
void GameBottomUI::OnItemSkillButton(const ItemButton& caller) {
    const auto item = RowOf(caller);
    if (!item || GameInstance::Current().IsDecided())
        return;
    if (!HasItem(item->Id))
        return OpenPurchaseItemPopup(item->Id, caller.SlotId);

    ClientInfoManager::Instance().InventoryInfo().Apply(item->Id, -1);
    auto& use = EventRouter::Schedule<Event::OnUseItem>();
    use.ItemData = item;
    use.ItemSlotId = caller.SlotId;
}

void GameBottomUI::OpenPurchaseItemPopup(int itemId, int slotId) {
    UIManagerExtension::AddWithOpenData<UIPurchaseItemInGamePopUp>(
        PurchaseItemPopupKey, UIPurchaseItemInGamePopUp::OpenData{*this, GameUI->StageIndex(), itemId, slotId},
        Mox::UI::eUILayer::SYSTEM);
}

void GameBottomUI::OnClickContinue(bool useItem, Row<ItemDataTableRecord> itemData, OnComplete onComplete) {
    if (useItem)
        UseItemAsync(std::move(itemData), std::move(onComplete)).Forget();
    else if (onComplete)
        onComplete(nullptr);
}

// The popup stays open through the delay, so the play stays paused until the item is used.
Engine::Task<> GameBottomUI::UseItemAsync(Row<ItemDataTableRecord> itemData, OnComplete onComplete) {
    {
        const IndicatorBlock block(IndicatorOption::Clean, "UseItemAsync");
        co_await Engine::Delay(GameSettings::Get().Config.ItemUseDelayAds);
    }
    onComplete([bar = Engine::Ref(*this), itemType = itemData->Type] {
        // The popup is also closed when the scene has gone. The player then keeps the item.
        if (bar && GameInstance::IsValidInstance())
            bar->UseBoughtItem(itemType);
    });
}

void GameBottomUI::UseBoughtItem(ITEMTYPE itemType) {
    for (const auto& button : ItemButtons) {
        if (button->ItemData.ItemType == itemType)
            return OnItemSkillButton(*button);
    }
}

}
