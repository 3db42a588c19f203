/*
 * Keeps the combo gauge and the charge label in step with the play's combo, and passes clicks on
 * to a listener. Init binds the button to the shared combo cache; from then on OnFrame polls it
 * for gauge and label, while the combo event just picks a sequence to play.
 */
#include "game/play/hud/HolyMolyButton.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/play/GameInstance.h"

using Game::Event::OnChangeCombo;

ENGINE_DESCRIBE(HolyMolyButton, Engine::Component) {
    ENGINE_FIELDS(SeqCombo, SeqCombo5, SeqHoly, ProgressImage, UseButton, AmountText);
}

void HolyMolyButton::Init(Engine::Ref<IListener> listener) {
    _listener = listener;
    // Shares ownership of the whole GameCache while pointing at its ComboCache member.
    _comboCache = {Game::EventRouter::GetCache<Game::GameCache>(), &Game::GameCache::Current().ComboCache};
    // Without this a second Init would make one click fire twice.
    UseButton->Clicked.Disconnect(*this);
    UseButton->Clicked.Connect(*this, &HolyMolyButton::OnClick);
    SetProgress(0);
    SetAmount(0);
    OnChangeCombo::AddListener(*this, &HolyMolyButton::OnChangeComboCallback);
}

void HolyMolyButton::SetAmount(int amount) {
    AmountText->GetNode().SetActive(amount > 0);
    AmountText->SetText(fmt::format("x{0}", amount));
}

void HolyMolyButton::OnFrame() {
    if (!_comboCache)
        return;
    // At least 1, so a RequrieCombo of 0 cannot divide by zero; a combo of 3 with 5 required fills
    // 0.6.
    const auto required = static_cast<float>(std::max(_comboCache->RequrieCombo, 1));
    ProgressImage->FillAmount = static_cast<float>(_comboCache->Combo()) / required;
    SetAmount(_comboCache->ComboStack);
}

void HolyMolyButton::OnChangeComboCallback(const OnChangeCombo& onChangeCombo) {
    // Charging wins over a plain rise, and a combo that falls or resets plays nothing.
    if (onChangeCombo.IsCharging)
        SeqCombo5->Play();
    else if (onChangeCombo.Before < onChangeCombo.After)
        SeqCombo->Play();
}

void HolyMolyButton::OnClick() {
    if (_comboCache->ComboStack <= 0 ||
        (Game::GameInstance::IsValidInstance() && Game::GameInstance::Current().IsDecided()))
        return;
    SeqHoly->Play();
    if (_listener)
        _listener->OnClickHolyMoly(_comboCache->ComboStack);
    Engine::Log::Info("[HolyMolyButton] OnClickHolyMoly");
}

namespace Game::inline UI {

ENGINE_DESCRIBE(Game::UIVoppyAreaHolyMoly, UIBasePopup) {
    ENGINE_FIELDS(SequencerController);
}

void UIVoppyAreaHolyMoly::OnEnter() {
    UIBasePopup::OnEnter();
    // The popup stays until the sequence reports its end.
    _finished = SequencerController->Finished.Connect([this] { Remove(); });
}

}
