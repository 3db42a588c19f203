#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace Engine {

// Plays a sound from a template: whenever its node comes on, or when a binding calls Play.
class SoundPlayer final : public Component {
public:
    ENGINE_OBJECT(SoundPlayer);

    void Play();

    std::shared_ptr<Sound> Clip;
    float Volume = 1;
    // Loops as the music, until this component is disabled or other music starts. An effect plays to its end.
    bool IsMusic = false;
    bool PlayOnEnable = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
