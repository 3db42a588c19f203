#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

namespace Engine {

class ParticleSource;

// Draws an emitter's particles to its own node, wherever that moves. They end there, hitting the collider at that
// point.
class ParticleAttractor final : public Component {
public:
    ENGINE_OBJECT(ParticleAttractor);

    // When empty, the nearest emitter above.
    Ref<ParticleSource> Emitter;
    // The shares of a particle's life at which the pull begins and at which it arrives.
    float Delay = 0.3F;
    float Arrival = 0.9F;
    Engine::Ease Ease = Engine::Ease::InQuad;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
