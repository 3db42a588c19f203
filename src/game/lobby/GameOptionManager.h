#pragma once

#include "kit/common/ObsPrefs.h"
#include "kit/common/Singleton.h"

#include <optional>

// The player's sound and haptic options. Until Init both read as on, and cannot be changed.
class GameOptionManager final : public Mox::Common::Singleton<GameOptionManager> {
public:
    // Reads the saved options and applies them.
    void Init();

    bool Sound() const { return !_sound || _sound->Value(); }
    void SetSound(bool value);
    bool Haptic() const { return !_haptic || _haptic->Value(); }
    void SetHaptic(bool value);

    // These two switch the output and leave the option alone.
    void EnableSound(bool enable);
    void EnableHaptic(bool enable);

    void ToggleSoundOnOff();
    void ToggleHapticOnOff();

private:
    friend Singleton;
    GameOptionManager() = default;

    std::optional<ObsPrefs<bool>> _sound;
    std::optional<ObsPrefs<bool>> _haptic;
};
