/*
 * Catches pointer events on a movable background image and re-emits them through InputManager's
 * signals. SetParent can be called again to move the same image elsewhere.
 */
#include "kit/ui/TransparentInputBG.h"

#include "engine/core/Describe.h"

ENGINE_DESCRIBE(Mox::UI::TransparentInputBG, Engine::Component) {}

namespace Mox::UI {

using namespace Engine;

void TransparentInputBG::OnCreate() {
    _image = GetNode().GetOrAdd<Image>();
    _baseColor = _image->Color;
}

void TransparentInputBG::SetParent(Node& parent, bool isBlack, bool first) {
    Node& node = GetNode();
    node.SetParent(&parent);
    node.SetActive(false);
    node.SetActive(true);
    // White with zero alpha is invisible, yet the image stays enabled in both cases.
    _image->Color = isBlack ? _baseColor : Color{1.0f, 1.0f, 1.0f, 0.0f};
    if (first)
        node.MoveToFirst();
    else
        node.MoveToLast();
    _image->SetEnabled(true);
}

// The member pointer picks the signal; without an InputManager the event is dropped.
void TransparentInputBG::Raise(InputManager::OnEventData InputManager::* signal, const UiEvent& event) {
    if (const auto input = InputManager::Instance())
        ((*input).*signal).Emit(event);
}

}
