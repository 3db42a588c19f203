/*
 * Runs the binding for an event kind through Fire, and passes drag events to the parent node when
 * they are not used here.
 */
#include "kit/ui/CButtonEXComponent.h"

#include "engine/core/Describe.h"
#include "engine/ui/UiInput.h"

using namespace Engine;

ENGINE_DESCRIBE(CButtonEXComponent, Engine::Component) {
    ENGINE_FIELDS(buttonEvent, showLog, forceUse);
}

bool CButtonEXComponent::Fire(BUTTON_EX_TYPE kind) {
    if (showLog)
        Log::Info("On{}", TypeOf<BUTTON_EX_TYPE>().As<Shape::Enum>()->NameOf(static_cast<int>(kind)));
    const auto bound = buttonEvent.find(kind);
    if (bound == buttonEvent.end() || !(btn->Interactable || forceUse))
        return false;
    bound->second.Invoke(GetNode());
    return true;
}

void CButtonEXComponent::OnPointerExit(const UiEvent&) {
    // Read before Fire, because the binding may change it. The selection survives only if a
    // binding ran on an interactable button; one that ran through forceUse alone still clears it.
    const bool wasInteractable = btn->Interactable;
    if (!Fire(BUTTON_EX_TYPE::PointerExit) || !wasInteractable)
        Service<UiInput>().Select(nullptr);
}

void CButtonEXComponent::OnDrag(const UiEvent& event) {
    // Goes up only when Fire ran nothing. The other three drag steps have no kind to bind, so they
    // go up every time.
    if (!Fire(BUTTON_EX_TYPE::Drag))
        SendUiEventUp(GetNode().Parent(), &IDragListener::OnDrag, event);
}

void CButtonEXComponent::OnInitializePotentialDrag(const UiEvent& event) {
    SendUiEventUp(GetNode().Parent(), &IInitializePotentialDragListener::OnInitializePotentialDrag, event);
}

void CButtonEXComponent::OnBeginDrag(const UiEvent& event) {
    SendUiEventUp(GetNode().Parent(), &IBeginDragListener::OnBeginDrag, event);
}

void CButtonEXComponent::OnEndDrag(const UiEvent& event) {
    SendUiEventUp(GetNode().Parent(), &IEndDragListener::OnEndDrag, event);
}
