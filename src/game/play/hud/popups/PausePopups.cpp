/*
 * Handles the answers of the pause menu and of the exit question. Each popup takes its listener
 * from its open data on entering, then reports the player's choice to it. The pause menu closes
 * after either answer, while the exit question closes on continue alone.
 */
#include "game/play/hud/popups/PausePopups.h"

#include "engine/core/Describe.h"
#include "kit/common/EngineExtension.h"

namespace Game::inline UI {

ENGINE_DESCRIBE(Game::UISettingsInGamePopUp, UIBaseGameSettingsPopup) {
    ENGINE_METHODS(OnClickContinue, OnClickExit);
}

void UISettingsInGamePopUp::OnEnter() {
    UIBaseGameSettingsPopup::OnEnter();
    _listener = GetParam<OpenData>(Mox::UI::OpenDataKey).Listener;
}

void UISettingsInGamePopUp::OnClickContinue() {
    if (_listener)
        _listener->OnClickContinue(*this);
    Remove();
}

void UISettingsInGamePopUp::OnClickExit() {
    if (_listener)
        _listener->OnClickExit();
    // Goes last, so a popup that the listener opens is up before this one leaves.
    Remove();
}

ENGINE_DESCRIBE(Game::UIExitInGamePopUp, UIBasePopup) {
    ENGINE_FIELDS(RankModeRoot, NormalStageRoot);
    ENGINE_METHODS(OnClickContinue, OnClickGiveUp);
}

void UIExitInGamePopUp::OnEnter() {
    UIBasePopup::OnEnter();
    const auto data = GetParam<OpenData>(Mox::UI::OpenDataKey);
    _listener = data.Listener;
    // Cleared on each entry, or a popup that is opened again would ignore its buttons.
    _answered = false;
    SetLayout(data.IsRank);
}

void UIExitInGamePopUp::SetLayout(bool isRank) {
    EngineExtension::SetActive(RankModeRoot, isRank);
    EngineExtension::SetActive(NormalStageRoot, !isRank);
}

bool UIExitInGamePopUp::OnBackButton() {
    // Back counts as continue and passes the same guard, so after giving up it does nothing.
    OnClickContinue();
    return false;
}

void UIExitInGamePopUp::OnClickContinue() {
    if (std::exchange(_answered, true))
        return;
    if (_listener)
        _listener->OnClickContinue(*this);
    Remove();
}

void UIExitInGamePopUp::OnClickGiveUp() {
    // The listener is tested first: without one the answer stays open, and continue can still
    // close the popup.
    if (_listener && !std::exchange(_answered, true))
        _listener->OnClickGiveUp();
}

}
