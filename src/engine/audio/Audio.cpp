/*
 * Passes effects and music to the platform's speaker and remembers what was asked for. Effects
 * given by address go through a cache and then take the same path as those given as objects, where
 * repeats within a frame are dropped. Music is a single slot that is compared before it is
 * replaced.
 */
#include "engine/audio/Audio.h"

#include "engine/async/Time.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

Speaker& TheSpeaker() {
    return Service<Platform>().GetSpeaker();
}

} // namespace

void Audio::PlayEffect(const std::shared_ptr<Sound>& sound, float volume) {
    // The first request in a new frame empties the list.
    if (std::exchange(_frame, Time::FrameCount()) != Time::FrameCount())
        _playedInFrame.clear();
    // The first request sets the volume: after 0.2, a second one at 1.0 in the same frame is
    // dropped.
    if (!sound || !sound->Encoded || std::ranges::count(_playedInFrame, sound->Encoded) > 0)
        return;
    _playedInFrame.push_back(sound->Encoded);
    if (_volume > 0 && !TheSpeaker().PlayEffect(sound->Encoded, volume))
        Log::Error("The sound {} cannot be decoded.", sound->Address());
    EffectPlayed.Emit(*sound);
}

void Audio::PlayEffect(std::string_view address, float volume) {
    auto found = _effects.find(address);
    if (found == _effects.end())
        found = _effects.emplace(address, Content::Get().Load<Sound>(address)).first;
    PlayEffect(found->second, volume);
}

void Audio::PlayMusic(const std::shared_ptr<Sound>& sound, float volume) {
    // Asking for the current piece again neither restarts it nor applies the new volume.
    if (!sound || !sound->Encoded || sound == _music)
        return;
    _music = sound;
    if (!TheSpeaker().LoopMusic(sound->Encoded, volume))
        Log::Error("The music {} cannot be decoded.", sound->Address());
}

void Audio::StopMusic() {
    _music.reset();
    TheSpeaker().StopMusic();
}

void Audio::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    TheSpeaker().SetMasterVolume(_volume);
}

} // namespace Engine
