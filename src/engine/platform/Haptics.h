#pragma once

#include <boost/describe/enum.hpp>

#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

BOOST_DEFINE_ENUM_CLASS(HapticPreset, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
                        RigidImpact, SoftImpact)

// A steady vibration. Amplitude and frequency run from 0 to 1.
struct HapticPulse {
    float Amplitude = 1;
    float Frequency = 0.5f;
    float Duration = 0;

    bool operator==(const HapticPulse&) const = default;
};

// The vibration motor. No platform of ours has one, so it keeps what it was last asked to play.
class Haptics {
public:
    struct Played {
        std::optional<HapticPreset> Preset;
        std::vector<HapticPulse> Pulses;
    };

    void Play(HapticPreset preset) { Record({preset, {}}); }
    void PlayConstant(HapticPulse pulse) { Record({std::nullopt, {pulse}}); }
    // An empty clip plays the fallback preset.
    void PlayClip(std::span<const HapticPulse> clip);

    // Oldest first.
    const std::deque<Played>& History() const { return _history; }

    bool Supported = true;
    std::optional<HapticPreset> FallbackPreset;

private:
    void Record(Played played);

    std::deque<Played> _history;
};

} // namespace Engine
