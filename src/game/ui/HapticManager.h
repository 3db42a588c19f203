#pragma once

#include "engine/core/Asset.h"
#include "engine/platform/Haptics.h"
#include "game/data/tables/Records.h"
#include "kit/common/Singleton.h"

// A vibration that a designer composed. Steps are [amplitude, frequency, seconds].
class HapticClip final : public Engine::Asset {
public:
    ENGINE_OBJECT(HapticClip);

    std::vector<glm::vec3> Steps;
};

// The game's one way to the vibration motor. It is silent while the option is off, and on a device without one.
class HapticManager final : public Mox::Common::Singleton<HapticManager> {
public:
    static constexpr std::string_view HapticAddressablePath = "Assets/ResAddressables/Haptic/{0}";

    bool Enabled() const { return _enabled; }
    bool Supported() const { return _supported; }
    void SetEnable(bool enable) { _enabled = enable && _supported; }

    // A row of the haptic table; a key without one plays nothing.
    void PlayHapticData(const std::string& key);
    void PlayPreset(Engine::HapticPreset preset);
    void PlayConstant(float amplitude, float frequency, float duration);
    // Whatever the option says.
    void PlayHapticClip(const HapticDataTableRecord& row);

private:
    friend Singleton;
    HapticManager();

    bool _supported = false;
    bool _enabled = false;
};
