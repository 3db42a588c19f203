#pragma once

#include "game/lobby/UILobbyPopup.h"

// The sound and haptic switches of both settings popups: templates/lobby/{SoundOption,HapticOption}.
class UIBaseGameSettingsPopup : public UILobbyPopup {
public:
    ENGINE_OBJECT(UIBaseGameSettingsPopup);

    void OnEnter() override;

    void OnClickHaptic();
    void OnClickSound();

    // The "off" pictures cover the "on" ones, which are always there.
    Engine::Ref<Engine::Node> IconHapticOn;
    Engine::Ref<Engine::Node> IconHapticOff;
    Engine::Ref<Engine::Node> IconSoundOn;
    Engine::Ref<Engine::Node> IconSoundOff;

protected:
    virtual void Init();

private:
    void SetHapticIcon();
    void SetSoundIcon();
};
