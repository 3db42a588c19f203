#include "kit/ui/UIBasePopup.h"

#include "engine/animation/SequenceController.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "kit/ui/InputManager.h"

using namespace Engine;

namespace {

// Whether the press comes down again, as the second of a double tap, after the tap that opened the popup: the one it
// was hearing as it opened, or else one let go by then. A finger that was down as the popup opened by itself opened
// nothing.
bool IsSecondTap(const UiEvent& press, std::int64_t openedFrame, std::optional<std::int64_t> openingTap) {
    const std::optional<UiEvent::Release>& previous = press.PreviousRelease;
    return press.IsSecondTap() && (openingTap ? previous->PressFrame == *openingTap
                                              : previous->PressFrame <= openedFrame && previous->Frame <= openedFrame);
}

}

ENGINE_DESCRIBE(UIBasePopup, Mox::UI::UIBase) {
    ENGINE_FIELDS(OpenAnimation, CloseAnimation);
    type.Method<static_cast<void (UIBasePopup::*)()>(&UIBasePopup::Remove)>("Remove");
}

void UIBasePopup::OnEnter() {
    _isOpened = std::make_shared<bool>(true);
    _openedFrame = Time::FrameCount();
    _openingTap = TapBeingHeard();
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
           !IsSecondTap(press, _openedFrame, _openingTap) && UIBase::TakesPress(press);
}

void UIBasePopup::Remove() {
    if (!CloseAnimation) {
        UIBase::Remove();
    } else if (IsOpened() && !CloseAnimation->IsPlaying()) {
        _closingTap = TapBeingHeard();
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
