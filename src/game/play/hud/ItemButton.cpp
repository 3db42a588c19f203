/*
 * Drives an item slot from the play's skill cache and the player's inventory, and gives other
 * buttons a simple timed lock. ItemButton polls: each frame UpdateButton copies the slot's
 * cool-down and item count to the widgets, and an observable flag turns the cool-down's start and
 * end into sequences. ButtonCooldown needs no cache, as a routine shuts its button and opens it
 * again.
 */
#include "game/play/hud/ItemButton.h"

#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/play/events/EventRouter.h"

namespace Game::inline UI {

ENGINE_DESCRIBE(Game::ItemButton, Engine::Component) {
    ENGINE_FIELDS(Button, Icon, Dim, Text, SeqStartCooldown, SeqEndCooldown);
    ENGINE_METHODS(OnClick);
}

void ItemButton::Init(Engine::Ref<IListener> listener, int slotId, const ItemSettings::ItemData& itemData) {
    _listener = listener;
    _gameCache = EventRouter::GetCache<GameCache>();
    SlotId = slotId;
    ItemData = itemData;
    Icon->Sprite = itemData.GetIcon();
    Text->SetText(std::to_string(GetItemCount(ItemData.ItemType)));
    _isCooldown = ObservableProperty(false);
    // Added after the flag is set to false, so that first value plays no end sequence.
    _isCooldown.AddCallback(this, &ItemButton::OnChangeCooldown);
}

// Its button takes no second tap of a double tap, as its template says: a skill that finds no target starts no
// cool-down.
void ItemButton::OnClick() {
    _listener->OnClick(*this);
}

int ItemButton::GetItemCount(ITEMTYPE itemType) {
    const auto item = TableDataManager::Instance().ItemDataTable->GetItemData(itemType);
    // An item type with no row in the table counts as 0.
    return item ? ClientInfoManager::Instance().InventoryInfo().GetCount(item->Id) : 0;
}

void ItemButton::UpdateButton() {
    const SkillCache* skill = _gameCache ? _gameCache->ItemSkillCache.GetCache(SlotId) : nullptr;
    // A slot without a skill cache keeps whatever it last showed.
    if (!skill)
        return;
    Button->Interactable = !skill->IsCoolDown;
    // The cover shrinks as the skill recovers: a Progress of 0.25 leaves 0.75 of it, and a ready
    // skill none.
    Dim->FillAmount = skill->IsCoolDown ? 1 - skill->Progress : 0;
    Text->SetText(std::to_string(GetItemCount(ItemData.ItemType)));
    // Runs each frame, so it relies on SetValue reporting changes alone; otherwise a sequence
    // would restart every frame.
    _isCooldown.SetValue(skill->IsCoolDown);
}

void ItemButton::OnChangeCooldown(bool isCooldown) {
    (isCooldown ? SeqStartCooldown : SeqEndCooldown)->Play();
}

ENGINE_DESCRIBE(Game::ButtonCooldown, Engine::Component) {
    ENGINE_FIELDS(CooldownTime);
}

void ButtonCooldown::OnStart() {
    _button = GetNode().Get<Engine::Button>();
    _button->Clicked.Connect(*this, &ButtonCooldown::OnButtonClick);
}

void ButtonCooldown::OnDisable() {
    // A stopped routine cannot reach its last line, so the button is opened here or it would stay
    // shut.
    _co.Stop();
    if (_button)
        _button->Interactable = true;
}

void ButtonCooldown::OnButtonClick() {
    // An older routine would open the button too early: with a time of 1, calls at 0 and 0.4 must
    // open it at 1.4, not at 1.
    _co.Stop();
    _co = StartRoutine(CoolDown());
}

Engine::Routine ButtonCooldown::CoolDown() {
    _button->Interactable = false;
    co_await Engine::Delay(CooldownTime);
    _button->Interactable = true;
}

}
