/*
 * Shows what a tutorial lays over the screen: the skip button, the hand, the prompt and the mask.
 * OnEnter clears what an earlier showing left and takes the listener that hears of a skip; the
 * steps then drive the window, and also pause the play or lock its input in the window's name. The
 * hand is placed from a function that is asked again in each late frame while it is visible.
 */
#include "game/tutorial/UITutorialWindow.h"

#include "engine/core/Describe.h"
#include "game/play/GameInstance.h"
#include "kit/ui/UIManager.h"

namespace Game::Tutorial {

ENGINE_DESCRIBE(Game::Tutorial::UITutorialWindow, Mox::UI::UIBase) {
    ENGINE_FIELDS(SkipButton, CursorTrs, UIFocus, Prompt, Controls);
    ENGINE_METHODS(OnClickSkip, OnClickBackground);
}

void UITutorialWindow::OnEnter() {
    _isOpened = true;
    _listener = GetParam<OpenData>(Mox::UI::OpenDataKey).Listener;
    ResetUI();
    SetCursor(false, glm::vec3(0));
    SetPrompt(false);
}

void UITutorialWindow::OnLateFrame() {
    if (!_isOpened)
        return;
    Controls->SetActive(Mox::UI::UIManager::Instance()->GetLastUIBase().Get() == this);
    // The canvas fits the screen anew when it changes shape, which would carry the hand off what it points at.
    if (CursorTrs->IsActive())
        PlaceCursor();
}

void UITutorialWindow::OnExit() {
    _isOpened = false;
    // The timer knows the window as the one that pauses, so the pause is given up as the window
    // closes.
    SetPause(false);
}

void UITutorialWindow::SetSkipButton(bool active) {
    SkipButton->GetNode().SetActive(active);
}

void UITutorialWindow::SetCursor(bool active, glm::vec3 position) {
    SetCursor(active, [position] { return position; });
}

void UITutorialWindow::SetCursor(bool active, std::function<glm::vec3()> target) {
    CursorTrs->SetActive(active);
    _cursorTarget = std::move(target);
    // Runs for a hidden hand too, so the target must be callable even when `active` is false.
    PlaceCursor();
}

void UITutorialWindow::PlaceCursor() {
    const glm::vec3 target = _cursorTarget();
    CursorTrs->SetWorldPosition(target);

    // The hand reaches in from the lower right, unless it would be off the screen or under the banner there.
    constexpr glm::vec2 Room{130, 215};
    const Engine::Rect screen = GetRect().LocalRect();
    const glm::vec2 tip = GetRect().WorldToLocal(target);
    // Each axis flips on its own. On a screen from (-540, -960) to (540, 960), a tip at (450,
    // -800) has 90 to its right and 160 below it, both less than Room, so both scales are -1; at
    // (0, 0) both are 1.
    CursorTrs->SetScale(glm::vec2(screen.Max.x - tip.x < Room.x ? -1 : 1, tip.y - screen.Min.y < Room.y ? -1 : 1));
}

void UITutorialWindow::SetPrompt(bool active) {
    Prompt->SetActive(active);
}

void UITutorialWindow::SetPause(bool pause) {
    if (!GameInstance::IsValidInstance())
        return;
    GameTimer& timer = GameInstance::Current().Time;
    if (pause)
        timer.AddIPause(*this);
    else
        timer.RemoveIPause(*this);
}

void UITutorialWindow::SetInput(bool isLock) {
    if (!GameInstance::IsValidInstance())
        return;
    GameInput& input = GameInstance::Current().Input;
    if (isLock)
        input.LockContainer.push_back(this);
    else
        input.RemoveIPause(*this);
}

void UITutorialWindow::OnClickSkip() {
    if (_listener)
        _listener->OnSkip();
}

}
