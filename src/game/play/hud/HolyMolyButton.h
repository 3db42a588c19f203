#pragma once

#include "engine/animation/SequenceController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/play/GameCache.h"
#include "game/play/events/GameEvents.h"
#include "game/play/hud/Listeners.h"
#include "kit/ui/UIBasePopup.h"

// Fills with the combo, and fires the special shots that full combos have charged.
class HolyMolyButton final : public Engine::Component {
public:
    ENGINE_OBJECT(HolyMolyButton);

    using IListener = Game::IHolyMolyListener;

    void Init(Engine::Ref<IListener> listener);
    void SetAmount(int amount);
    // Only kept: the gauge follows the combo itself.
    void SetProgress(float val) { _target = val; }
    // A developer's switch.
    static bool HolyMolyCheat() { return false; }
    // Also while the play is paused or locked, but not once it is decided. The shot itself spends the charges.
    void OnClick();

    Engine::Ref<Engine::SequenceController> SeqCombo;
    Engine::Ref<Engine::SequenceController> SeqCombo5;
    Engine::Ref<Engine::SequenceController> SeqHoly;
    Engine::Ref<Engine::Image> ProgressImage;
    Engine::Ref<Engine::Button> UseButton;
    Engine::Ref<Engine::Label> AmountText;

private:
    void OnFrame() override;
    void OnChangeComboCallback(const Game::Event::OnChangeCombo& onChangeCombo);

    Engine::Ref<IListener> _listener;
    std::shared_ptr<const Game::ComboCache> _comboCache;
    float _target = 0;
};

namespace Game::inline UI {

// The flourish over the monsters as the special shot starts. It neither pauses nor covers the play, and closes itself.
class UIVoppyAreaHolyMoly final : public UIBasePopup {
public:
    ENGINE_OBJECT(UIVoppyAreaHolyMoly);

    bool IsBackButton() const override { return false; }
    bool IgnoreTransparentBack() const override { return true; }
    void OnEnter() override;

    Engine::Ref<Engine::SequenceController> SequencerController;

private:
    Engine::Connection _finished;
};

}
