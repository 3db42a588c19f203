/*
 * Sends vibrations to the platform's motor, either from a row of the haptic table, from a preset
 * or from plain values. PlayHapticData finds the row and passes it on by its type to
 * PlayHapticClip or PlayPreset. The enabled flag is tested on the way in, except by
 * PlayHapticClip, which leaves that to its caller.
 */
#include "game/ui/HapticManager.h"

#include "engine/core/Describe.h"
#include "engine/platform/Platform.h"
#include "game/data/tables/TableDataManager.h"
#include "game/lobby/GameOptionManager.h"
#include "kit/assets/AssetService.h"

ENGINE_DESCRIBE(HapticClip, Engine::Asset) {
    ENGINE_FIELDS(Steps);
}

namespace {

Engine::Haptics& Motor() {
    return Engine::Service<Engine::Platform>().GetHaptics();
}

}

// Support is read before SetEnable runs, because SetEnable combines the option with it.
HapticManager::HapticManager() : _supported(Motor().Supported) {
    SetEnable(GameOptionManager::Instance().Haptic());
    Motor().FallbackPreset = Engine::HapticPreset::MediumImpact;
}

void HapticManager::PlayHapticData(const std::string& key) {
    if (!_enabled)
        return;
    const auto row = TableDataManager::Instance().HapticDataTable->GetValue(key);
    if (!row)
        return;
    // The table's preset types lie one above the engine's presets, so a type of value 3 plays the
    // preset of value 2. Both enums must keep the same order.
    if (row->Type == HAPTICTYPE::HAPTIC_CLIP)
        PlayHapticClip(*row);
    else if (row->Type >= HAPTICTYPE::PRESET_SELECTION && row->Type <= HAPTICTYPE::PRESET_SOFTIMPACT)
        PlayPreset(static_cast<Engine::HapticPreset>(static_cast<int>(row->Type) - 1));
}

void HapticManager::PlayPreset(Engine::HapticPreset preset) {
    if (_enabled)
        Motor().Play(preset);
}

void HapticManager::PlayConstant(float amplitude, float frequency, float duration) {
    if (_enabled)
        Motor().PlayConstant({amplitude, frequency, duration});
}

void HapticManager::PlayHapticClip(const HapticDataTableRecord& row) {
    std::vector<Engine::HapticPulse> pulses;
    if (const auto clip =
            Ostrel::AssetService::LoadAsset<HapticClip>(fmt::format(HapticAddressablePath, row.HapticPath))) {
        for (const glm::vec3 step : clip->Steps)
            pulses.push_back({step.x, step.y, step.z});
    }
    // A clip that did not load still gets here, with an empty list of pulses.
    Motor().PlayClip(pulses);
}
