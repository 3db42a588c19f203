/*
 * Plays a haptic row when the button or toggle on the same node is tapped. OnCreate finds out
 * which of the two it is, and each kind has its own path to PlayHaptic.
 */
#include "game/ui/UIHapticComponent.h"

#include "engine/core/Describe.h"
#include "engine/ui/Button.h"
#include "game/ui/HapticManager.h"

ENGINE_DESCRIBE(UIHapticComponent, Engine::Component) {
    ENGINE_FIELDS(HapticKey);
}

void UIHapticComponent::OnCreate() {
    // A toggle is a kind of button, so it is looked for first.
    if (GetNode().Get<Engine::Toggle>()) {
        _hapticUIType = eHapticUIType::TOGGLE;
    } else if (auto* button = GetNode().Get<Engine::Button>()) {
        _hapticUIType = eHapticUIType::BUTTON;
        button->Clicked.Connect(*this, &UIHapticComponent::PlayHaptic);
    }
}

// Serves toggles only: a button already plays through Clicked, and would play twice if it were let
// through here.
void UIHapticComponent::OnPointerClick(const Engine::UiEvent&) {
    if (_hapticUIType == eHapticUIType::TOGGLE)
        PlayHaptic();
}

void UIHapticComponent::PlayHaptic() {
    // The default is stored in the field, so later taps find it there.
    if (HapticKey.empty())
        HapticKey = DefaultHapticKey;
    HapticManager::Instance().PlayHapticData(HapticKey);
}
