/*
 * Connects a scene component to the Audio service, sending its clip to the music slot or to the
 * effects.
 */
#include "engine/audio/SoundPlayer.h"

#include "engine/async/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Describe.h"

namespace Engine {

void SoundPlayer::Play() {
    if (IsMusic)
        Service<Audio>().PlayMusic(Clip, Volume);
    else
        Service<Audio>().PlayEffect(Clip, Volume);
}

void SoundPlayer::OnEnable() {
    if (PlayOnEnable)
        Play();
}

void SoundPlayer::OnDisable() {
    // The service may be absent here. Music that has since been replaced by another clip is left
    // playing.
    if (Audio* audio = FindService<Audio>(); audio && IsMusic && audio->Music() == Clip)
        audio->StopMusic();
}

} // namespace Engine

ENGINE_DESCRIBE(Engine::SoundPlayer, Engine::Component) {
    ENGINE_FIELDS(Clip, Volume, IsMusic, PlayOnEnable);
    ENGINE_METHODS(Play);
}
