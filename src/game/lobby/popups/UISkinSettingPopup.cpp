/*
 * Lists the skins and lets the player pick one. Entering builds an item for each skin row, a tap
 * travels from the item through its listener to the popup, and the popup stores the choice and
 * marks the items anew. The stored skin index is an item id, the same number that names the
 * sprite.
 */
#include "game/lobby/popups/UISkinSettingPopup.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "kit/assets/AssetService.h"
#include "kit/common/EngineExtension.h"

using Ostrel::AssetService;

ENGINE_DESCRIBE(UISkinListItem, Engine::UiComponent) {
    ENGINE_FIELDS(SkinImage, SelectImage);
    ENGINE_METHODS(OnClick);
}

ENGINE_DESCRIBE(UISkinSettingPopup, UIBasePopup) {
    ENGINE_FIELDS(SkinListRoot, SkinListKey);
}

// The id goes straight into the file name: skin 3 loads MonsterSkin_3.png.
std::shared_ptr<Engine::Sprite> LoadSkinSprite(int skinId) {
    constexpr std::string_view SkinSpritePath =
        "Assets/ResAddressables/LobbyScene/UI/Textures/Skin/MonsterSkin_{0}.png";
    return AssetService::LoadAsset<Engine::Sprite>(Engine::Format(SkinSpritePath, skinId));
}

void UISkinListItem::Init(Engine::Ref<IListener> listener, Row<ItemDataTableRecord> itemData, bool select) {
    _listener = listener;
    // Must be set before the sprite is loaded, since ItemId reads it.
    _itemData = std::move(itemData);
    SetSelect(select);
    SkinImage->Sprite = LoadSkinSprite(ItemId());
}

void UISkinListItem::SetSelect(bool select) {
    EngineExtension::SetActive(SelectImage, select);
}

void UISkinListItem::OnClick() {
    if (_listener)
        _listener->OnClickSelect(ItemId());
}

void UISkinSettingPopup::OnEnter() {
    UIBasePopup::OnEnter();
    const int selected = ClientInfoManager::Instance().UserInfo().SkinIndex();
    for (const auto& skin : TableDataManager::Instance().ItemDataTable->GetItemDataList(ITEMTYPE::SKIN)) {
        // A skin whose item cannot be made is left out, so the list holds no null entries for
        // OnClickSelect to meet.
        if (const auto item = AssetService::Instantiate<UISkinListItem>(SkinListKey, SkinListRoot.Get())) {
            item->Init(this, skin, skin->Id == selected);
            _skinList.push_back(item);
        }
    }
}

void UISkinSettingPopup::OnExit() {
    UIBasePopup::OnExit();
    // The nodes are destroyed and the references dropped together, so the next entry starts from
    // an empty list and shows no skin twice.
    EngineExtension::DestoryChild(SkinListRoot);
    _skinList.clear();
}

void UISkinSettingPopup::OnClickSelect(int selectedSkinId) {
    ClientInfoManager::Instance().UserInfo().SetSkinIndex(selectedSkinId);
    // Every item is set, not just the tapped one, which clears the old mark without having to
    // remember it. Tapping the chosen skin again leaves it marked.
    for (const auto& item : _skinList)
        item->SetSelect(item->ItemId() == selectedSkinId);
}
