#include "kit/ui/UIBasePopup.h"

#include "engine/animation/SequenceController.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "kit/ui/InputManager.h"

#include <cmath>

using namespace Engine;

namespace {

// The longest that a finger takes to come down again in a double tap, in milliseconds.
constexpr long DoubleTapMs = 350;

// Whether the press comes down again, as the second of a double tap, after the tap that opened the popup or one before
// it. Whole milliseconds, so that frames of a sixtieth of a second add up to the limit.
bool IsSecondTap(const UiEvent& press, std::int64_t openedFrame) {
    const std::optional<UiEvent::Release>& previous = press.PreviousRelease;
    return previous && previous->PressFrame <= openedFrame &&
           std::lround((press.PressTime - previous->Time) * 1000.0) <= DoubleTapMs;
}

}

ENGINE_DESCRIBE(UIBasePopup, Mox::UI::UIBase) {
    ENGINE_FIELDS(OpenAnimation, CloseAnimation);
    type.Method<static_cast<void (UIBasePopup::*)()>(&UIBasePopup::Remove)>("Remove");
}

void UIBasePopup::OnEnter() {
    _isOpened = std::make_shared<bool>(true);
    _openedFrame = Time::FrameCount();
    if (const auto input = Mox::UI::InputManager::Instance())
        _backgroundTap = input->PointerClick.Connect([popup = Ref(*this)](const UiEvent&) {
            if (popup)
                popup->HandleTransparentInput();
        });
}

void UIBasePopup::OnExit() {
    // Left running, it would close the next opening.
    if (CloseAnimation)
        CloseAnimation->ResetToInitialState();
    if (const auto callback = std::exchange(_removeCallback, nullptr))
        Guarded(callback);
    _removeCallback = nullptr;
    *_isOpened = false;
    _backgroundTap.Disconnect();
}

bool UIBasePopup::TakesPress(const UiEvent& press) const {
    return press.PressFrame > _openedFrame && !(OpenAnimation && OpenAnimation->IsPlaying()) &&
           !IsSecondTap(press, _openedFrame);
}

void UIBasePopup::Remove() {
    if (!CloseAnimation) {
        UIBase::Remove();
    } else if (IsOpened() && !CloseAnimation->IsPlaying()) {
        CloseAnimation->Play([popup = Ref(*this), isOpened = _isOpened] {
            if (popup && *isOpened)
                popup->UIBase::Remove();
        });
    }
}

void UIBasePopup::Remove(std::function<void()> onRemove) {
    _removeCallback = std::move(onRemove);
    Remove();
}

Task<> UIBasePopup::Await() const {
    const Ref<const UIBasePopup> popup = this;
    const std::shared_ptr<bool> isOpened = _isOpened;
    co_await WaitUntil([popup, isOpened] { return !popup || !*isOpened; });
}

void UIBasePopup::AddTextLinkCallback(std::function<void(eTextLinkType)> onClicked) {
    for (UITextLink* link : GetNode().FindAllBelow<UITextLink>(Inactive::Include))
        link->OnClickLink.Connect(*this, onClicked);
}

void UIBasePopup::RemoveTextLinkCallback() {
    for (UITextLink* link : GetNode().FindAllBelow<UITextLink>(Inactive::Include))
        link->OnClickLink.Disconnect(*this);
}
