#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiEvents.h"

// Beside a button or a toggle: a tap on it plays a row of the haptic table.
class UIHapticComponent final : public Engine::Component, public Engine::IPointerClickListener {
public:
    ENGINE_OBJECT(UIHapticComponent);

    static constexpr std::string_view DefaultHapticKey = "OutGame_Button";

    void PlayHaptic();
    void OnPointerClick(const Engine::UiEvent&) override;

    std::string HapticKey;

private:
    enum class eHapticUIType { NONE, BUTTON, TOGGLE };

    void OnCreate() override;

    eHapticUIType _hapticUIType = eHapticUIType::NONE;
};
