#pragma once

#include <memory>
#include <string>

namespace Engine {

// The bytes of an Ogg Vorbis file.
using EncodedSound = std::shared_ptr<const std::string>;

// The sound device. This base is the silent one. The game plays through Audio.
class Speaker {
public:
    virtual ~Speaker() = default;

    // Volumes run from 0 to 1. False when the sound cannot be decoded.
    virtual bool PlayEffect(const EncodedSound& /*sound*/, float /*volume*/) { return true; }
    virtual bool LoopMusic(const EncodedSound& /*sound*/, float /*volume*/) { return true; }
    virtual void StopMusic() {}
    // Scales everything, also what is already playing.
    virtual void SetMasterVolume(float /*volume*/) {}
    virtual void SetPaused(bool /*paused*/) {}
};

} // namespace Engine
