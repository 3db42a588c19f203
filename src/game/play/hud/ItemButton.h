/*
 * Declares a slot of the item bar and a separate lock for any button. A slot decides nothing about
 * using its item: it passes itself to its listener, which can read SlotId and ItemData from it.
 */
#pragma once

#include "engine/animation/SequenceController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/play/GameCache.h"
#include "game/play/settings/ItemSettings.h"
#include "kit/common/ObservableProperty.h"

namespace Game::inline UI {

// One slot of the item bar. It mirrors the inventory and the play's cool-down.
class ItemButton final : public Engine::Component {
public:
    ENGINE_OBJECT(ItemButton);

    // Nested so that its OnClick can name the slot that was clicked; the reference is const, so a
    // listener cannot change the slot through it.
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnClick(const ItemButton& caller) = 0;
    };

    void Init(Engine::Ref<IListener> listener, int slotId, const ItemSettings::ItemData& itemData);
    void OnClick();
    static int GetItemCount(ITEMTYPE itemType);

    Engine::Ref<Engine::Button> Button;
    Engine::Ref<Engine::Image> Icon;
    // Filled in proportion to the cool-down that is left, and empty when the skill is ready.
    Engine::Ref<Engine::Image> Dim;
    Engine::Ref<Engine::Label> Text;
    Engine::Ref<Engine::SequenceController> SeqStartCooldown;
    Engine::Ref<Engine::SequenceController> SeqEndCooldown;
    // From 1.
    int SlotId = 0;
    ItemSettings::ItemData ItemData;

private:
    void OnFrame() override { UpdateButton(); }
    void UpdateButton();
    void OnChangeCooldown(bool isCooldown);

    Engine::Ref<IListener> _listener;
    std::shared_ptr<const GameCache> _gameCache;
    // Remembers the last cool-down state, so that its start and end can be told from the frames
    // between.
    ObservableProperty<bool> _isCooldown;
};

// Beside a button: shuts it for a while after each click.
class ButtonCooldown final : public Engine::Component {
public:
    ENGINE_OBJECT(ButtonCooldown);

    void OnButtonClick();

    float CooldownTime = 1;

private:
    void OnStart() override;
    void OnDisable() override;
    Engine::Routine CoolDown();

    Engine::Ref<Engine::Button> _button;
    // Kept so that a new click or a disable can stop the running lock.
    Engine::RoutineHandle _co;
};

}
