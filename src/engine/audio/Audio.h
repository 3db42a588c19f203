#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Signal.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Effects, and one looping piece of music: Service<Audio>(). Volumes run from 0 to 1. A null sound plays nothing.
class Audio {
public:
    // One effect asked for several times in a frame plays once, where the copies would only add up to a blast.
    void PlayEffect(const std::shared_ptr<Sound>& sound, float volume = 1);
    // Loads it on first use, and keeps it: PlayEffect("audio/sfx/click").
    void PlayEffect(std::string_view address, float volume = 1);

    // Replaces the music, unless it is this piece already.
    void PlayMusic(const std::shared_ptr<Sound>& sound, float volume = 1);
    void StopMusic();
    const std::shared_ptr<Sound>& Music() const { return _music; }

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    // Also when there is no sound device, or the volume is 0.
    Signal<const Sound&> EffectPlayed;

private:
    std::map<std::string, std::shared_ptr<Sound>, std::less<>> _effects;
    std::vector<EncodedSound> _playedInFrame;
    int64_t _frame = -1;
    std::shared_ptr<Sound> _music;
    float _volume = 1;
};

} // namespace Engine
