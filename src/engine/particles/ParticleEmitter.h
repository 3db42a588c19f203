#pragma once

#include "engine/particles/ParticleSource.h"
#include "engine/render/Drawable.h"

namespace Engine {

// Particles in the world. With no Sprites they show the material's "_MainTex".
class ParticleEmitter final : public Drawable, public ParticleSource {
public:
    ENGINE_OBJECT(ParticleEmitter);

    ParticleEmitter() : ParticleSource(static_cast<Component&>(*this)) {}

    Engine::Color Color;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
};

}
