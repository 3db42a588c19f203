/*
 * Keeps two stored switches and carries them over to the audio volume and the haptic manager.
 * Storing and applying are separate steps: the setters write only the option, the Enable methods
 * change only the output, and the toggles do both in that order.
 */
#include "game/lobby/GameOptionManager.h"

#include "engine/async/Runtime.h"
#include "engine/audio/Audio.h"
#include "game/ui/HapticManager.h"

void GameOptionManager::Init() {
    _sound.emplace("GameOption_Sound", true);
    _haptic.emplace("GameOption_Haptic", true);
    EnableSound(Sound());
    EnableHaptic(Haptic());
}

void GameOptionManager::SetSound(bool value) {
    if (_sound)
        _sound->SetValue(value);
}

void GameOptionManager::SetHaptic(bool value) {
    if (_haptic)
        _haptic->SetValue(value);
}

void GameOptionManager::EnableSound(bool enable) {
    Engine::Service<Engine::Audio>().SetVolume(enable ? 1.0f : 0.0f);
}

void GameOptionManager::EnableHaptic(bool enable) {
    HapticManager::Instance().SetEnable(enable);
}

void GameOptionManager::ToggleSoundOnOff() {
    // Before Init the setter does nothing and Sound() stays true, so a toggle then leaves the
    // sound on.
    SetSound(!Sound());
    EnableSound(Sound());
}

void GameOptionManager::ToggleHapticOnOff() {
    SetHaptic(!Haptic());
    EnableHaptic(Haptic());
    // Read after the change, so the player feels a pulse on switching haptics on and none on
    // switching them off.
    if (Haptic())
        HapticManager::Instance().PlayPreset(Engine::HapticPreset::MediumImpact);
}
