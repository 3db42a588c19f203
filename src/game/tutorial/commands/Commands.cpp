/*
 * Runs the single steps of a tutorial, which read their records through Data and act on the
 * window, the running game or the log service. Most of the work is done in Start; instant steps
 * then end in the same frame, while a focus, a wait or a guide popup can hold the tutorial until a
 * tap, a clock or a confirmation lets it go on. Callbacks handed to the window or a popup may
 * outlive their step, so they test their reference to it first.
 */
#include "game/tutorial/commands/Commands.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/network/VantelServiceManager.h"
#include "game/play/GameInstance.h"
#include "game/tutorial/UITutorialWindow.h"
#include "game/tutorial/UITutoriallGuidePopup.h"
#include "kit/ui/UIManager.h"

namespace Game::Tutorial {

ENGINE_DESCRIBE(Game::Tutorial::SetGameLock, ITutorialCommandData) {
    ENGINE_FIELDS(Pause, InputLock);
}

ENGINE_DESCRIBE(Game::Tutorial::Focus::Area) {
    ENGINE_FIELDS(x, y, width, height);
}

ENGINE_DESCRIBE(Game::Tutorial::Focus, ITutorialCommandData) {
    ENGINE_FIELDS(FocusId, WaitCallback, PositionValue, Rect);
}

ENGINE_DESCRIBE(Game::Tutorial::ClearFocus, ITutorialCommandData) {}

ENGINE_DESCRIBE(Game::Tutorial::SendFunnel, ITutorialCommandData) {
    ENGINE_FIELDS(FunnelType);
}

ENGINE_DESCRIBE(Game::Tutorial::WaitForSeconds, ITutorialCommandData) {
    ENGINE_FIELDS(Duration);
}

ENGINE_DESCRIBE(Game::Tutorial::InputDelegate, ITutorialCommandData) {
    ENGINE_FIELDS(Delegator);
}

ENGINE_DESCRIBE(Game::Tutorial::UIGuidePopup, ITutorialCommandData) {
    ENGINE_FIELDS(Ref);
}

void SetGameLockExecute::Start() {
    // False lets go, so a later record with both flags false ends a hold in the middle of a
    // tutorial.
    TutorialWindow->SetPause(Data->Pause);
    TutorialWindow->SetInput(Data->InputLock);
}

// A step adds at most one input lock, and each step of this kind unlocks once here, so the unlocks
// match the locks however many steps ran.
void SetGameLockExecute::Reset() {
    TutorialWindow->SetPause(false);
    TutorialWindow->SetInput(false);
}

std::string SetGameLockExecute::Draw() const {
    return fmt::format("SetGameLock pause {} input {}", Data->Pause, Data->InputLock);
}

// The hole comes first and the tap second, since placing the hole turns its taps off and setting
// the callback turns them on.
void FocusExecute::Start() {
    // A tap that can never come is not waited for.
    Callback = !TryFocus() || (Data->WaitCallback && !TryAwaitTap());
    // IsEnd already counts Callback, so the prompt shows just when there is a tap to wait for. If
    // the hole could not be made, Callback is true, the prompt stays hidden and the step ends in
    // this frame.
    TutorialWindow->SetPrompt(!IsEnd());
}

bool FocusExecute::TryFocus() {
    if (!Data->PositionValue) {
        Engine::Log::Error("[Tutorial] Focus {} has no position.", Data->FocusId);
        return false;
    }
    const Focus::Area& rect = Data->Rect;
    // The hole and the hand follow what they show, picked once, and stay where it was last once it has gone.
    const glm::vec3 offset(rect.x, rect.y, 0);
    auto where = [follow = Data->PositionValue->Follow(), offset, last = offset]() mutable {
        // A target at (3, 2) with a Rect whose x is 1 and y is -1 gives (4, 1). If no target was
        // ever found, the offset alone is the position.
        if (const std::optional<glm::vec3> at = follow())
            last = *at + offset;
        return last;
    };
    // This call also fills `last` before the hole and the hand each get a copy of the lambda with
    // a `last` of its own.
    Position = where();
    if (!TutorialWindow->UIFocus->TryFocus(Data->FocusId, where, rect.width, rect.height)) {
        Engine::Log::Error("[Tutorial] The hole of focus {} cannot be made.", Data->FocusId);
        return false;
    }
    TutorialWindow->SetCursor(true, where);
    return true;
}

bool FocusExecute::TryAwaitTap() {
    // The pooled window keeps the hole, and so the callback, after the tutorial.
    return TutorialWindow->UIFocus->TrySetCallback(Data->FocusId, [self = Engine::Ref(this)] {
        if (self)
            self->Callback = true;
    });
}

// A skipped focus does not get here; its prompt is hidden when the window is next entered.
void FocusExecute::End() {
    TutorialWindow->SetPrompt(false);
}

std::string FocusExecute::Draw() const {
    return fmt::format("Focus {} at ({}, {}) tapped {}", Data->FocusId, Position.x, Position.y, Callback);
}

// The holes keep their ids, so a later Focus with the same id uses the same one again.
void ClearFocusExecute::Start() {
    TutorialWindow->SetCursor(false, glm::vec3(0));
    TutorialWindow->UIFocus->ClearFocus();
}

void SendFunnelExecute::Start() {
    Network::VantelServiceManager::Instance()->SendFunnelLog(Data->FunnelType);
}

std::string SendFunnelExecute::Draw() const {
    return fmt::format("SendFunnel {}", Engine::EnumName(Data->FunnelType));
}

// Even a Duration of 0 takes two frames: with a delta of 0.02 the first finds 0 > 0 false and adds
// 0.02, and the second finds 0.02 > 0 and ends.
bool WaitForSecondsExecute::IsEnd() {
    if (_timer > Data->Duration)
        return true;
    _timer += GameInstance::IsValidInstance() ? GameInstance::Current().Time.GetDeltaTime() : Engine::Time::Delta();
    return false;
}

std::string WaitForSecondsExecute::Draw() const {
    return fmt::format("WaitForSeconds {:.2f}/{:.2f}", _timer, Data->Duration);
}

void InputDelegateExecute::Start() {
    if (Data->Delegator)
        Data->Delegator->Do();
}

std::string InputDelegateExecute::Draw() const {
    return fmt::format("InputDelegate {}", Data->Delegator ? Data->Delegator->GetType().ShortName() : "none");
}

void UIGuidePopupExecute::Start() {
    const auto popup = Mox::UI::UIManager::Instance()->Add<UITutoriallGuidePopup>(Data->Ref);
    if (!popup) {
        Engine::Log::Error("[Tutorial] The guide popup \"{}\" cannot be opened.", Data->Ref.Key);
        // No confirmation can come without a popup, so the step ends now instead of holding the
        // tutorial until a skip.
        _isEnd = true;
        return;
    }
    popup->SetCloseCallback([self = Engine::Ref(this)] {
        if (self)
            self->_isEnd = true;
    });
}

std::string UIGuidePopupExecute::Draw() const {
    return fmt::format("UIGuidePopup {} confirmed {}", Data->Ref.Key, _isEnd);
}

}
