/*
 * Plays encoded sounds through SDL_mixer: effects on a fixed set of voices, and one looping piece
 * of music. OpenSpeaker first tries the device and falls back on the plain Speaker if that fails.
 * Effects are decoded whole and cached for as long as their source or their playing lasts, while
 * music streams from bytes the speaker holds on to. The master volume is remembered, because the
 * music's level is worked out from it anew whenever either changes.
 */
#include "engine/platform/desktop/MixerSpeaker.h"

#include "engine/core/Log.h"
#include "engine/platform/desktop/QuietErrors.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine {
namespace {

constexpr int Voices = 24;
constexpr int AnyVoice = -1;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64. Values outside the range are clamped.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The stream points into the string without copying it, so the string must live for as long as
// anything reads from the stream.
SDL_RWops* Stream(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

class MixerSpeaker final : public Speaker {
public:
    MixerSpeaker() { Mix_AllocateChannels(Voices); }

    // Music and chunks must be freed while the mixer is still open. Left to the members' own
    // destructors, that would happen after Mix_CloseAudio.
    ~MixerSpeaker() override {
        _music.reset();
        _decoded.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    bool PlayEffect(const EncodedSound& sound, float volume) override {
        Mix_Chunk* chunk = Decoded(sound);
        if (!chunk)
            return false;
        // When every voice is busy, the oldest gives way.
        int voice = Mix_GroupAvailable(AnyVoice);
        if (voice < 0)
            voice = std::max(Mix_GroupOldest(AnyVoice), 0);
        // Set before playing, because a voice keeps the volume of the sound it played last.
        Mix_Volume(voice, MixerVolume(volume));
        Mix_PlayChannel(voice, chunk, 0);
        return true;
    }

    bool LoopMusic(const EncodedSound& sound, float volume) override {
        constexpr int Forever = -1;
        StopMusic();
        // Music is decoded as it plays, so its bytes must stay.
        _musicBytes = sound;
        _music.reset(Mix_LoadMUS_RW(Stream(*sound), SDL_TRUE));
        _musicVolume = volume;
        // Applies the new music volume, which counts only as a product with the master volume.
        SetMasterVolume(_masterVolume);
        return _music && Mix_PlayMusic(_music.get(), Forever) == 0;
    }

    void StopMusic() override {
        // The music goes before the bytes that it reads from.
        _music.reset();
        _musicBytes.reset();
    }

    void SetMasterVolume(float volume) override {
        _masterVolume = volume;
        Mix_MasterVolume(MixerVolume(volume));
        // Mix_MasterVolume acts on the effects alone, so the music gets the product: a master of
        // 0.5 and music at 0.5 give 0.25, or 32 of 128.
        Mix_VolumeMusic(MixerVolume(volume * _musicVolume));
    }

    void SetPaused(bool paused) override {
        (paused ? Mix_Pause : Mix_Resume)(AnyVoice);
        (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    }

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    // A sound that cannot be decoded is cached as null, so playing it again fails at once without
    // another attempt. Stale entries are cleared only when a new sound comes in. One that is still
    // playing is spared, since freeing its chunk would cut it off.
    Mix_Chunk* Decoded(const EncodedSound& sound) {
        if (const auto found = _decoded.find(sound); found != _decoded.end())
            return found->second.get();
        // A sound may outlive its asset by a moment: a button's click, say, as its window closes.
        std::erase_if(_decoded,
                      [](const auto& entry) { return entry.first.expired() && !IsPlaying(entry.second.get()); });
        return _decoded.emplace(sound, Mix_LoadWAV_RW(Stream(*sound), SDL_TRUE)).first->second.get();
    }

    // A voice still names its last chunk after it has finished, so Mix_Playing has to be asked as
    // well.
    static bool IsPlaying(const Mix_Chunk* chunk) {
        for (int voice = 0; voice < Voices; ++voice)
            if (Mix_Playing(voice) && Mix_GetChunk(voice) == chunk)
                return true;
        return false;
    }

    // Ordering by owner keeps a key's place after its sound has expired, which comparing the
    // pointed-to strings could not do.
    std::map<std::weak_ptr<const std::string>, std::unique_ptr<Mix_Chunk, FreeChunk>, std::owner_less<>> _decoded;
    EncodedSound _musicBytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, Mix_FreeMusic};
    float _musicVolume = 1;
    float _masterVolume = 1;
};

bool OpenDevice() {
    constexpr int SampleRate = 44'100;
    constexpr int BufferSamples = 512;
    const QuietErrors quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0;
}

} // namespace

std::unique_ptr<Speaker> OpenSpeaker() {
    if (OpenDevice())
        return std::make_unique<MixerSpeaker>();
    Log::Warning("There is no sound device, so the game runs without sound.");
    return std::make_unique<Speaker>();
}

} // namespace Engine
