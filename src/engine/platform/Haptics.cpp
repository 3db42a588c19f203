/*
 * Turns each play request into a record in a bounded history; without support, nothing is
 * recorded.
 */
#include "engine/platform/Haptics.h"

namespace Engine {

void Haptics::PlayClip(std::span<const HapticPulse> clip) {
    if (!clip.empty())
        Record({std::nullopt, {clip.begin(), clip.end()}});
    else if (FallbackPreset)
        Play(*FallbackPreset);
}

void Haptics::Record(Played played) {
    constexpr size_t HistoryLength = 256;
    if (!Supported)
        return;
    // Dropping the oldest first keeps the history at 256.
    if (_history.size() == HistoryLength)
        _history.pop_front();
    _history.push_back(std::move(played));
}

} // namespace Engine
