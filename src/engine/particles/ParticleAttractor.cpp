/*
 * Enabling takes over the emitter's single attractor slot, so the latest one wins; disabling
 * empties the slot only while it still holds this attractor.
 */
#include "engine/particles/ParticleAttractor.h"

#include "engine/core/Describe.h"
#include "engine/particles/ParticleSource.h"
#include "engine/scene/Node.h"

namespace Engine {

void ParticleAttractor::OnEnable() {
    if (!Emitter)
        Emitter = GetNode().FindAbove<ParticleSource>();
    if (Emitter)
        Emitter->Attractor = this;
}

void ParticleAttractor::OnDisable() {
    if (Emitter && Emitter->Attractor == this)
        Emitter->Attractor = nullptr;
}

ENGINE_DESCRIBE(Engine::ParticleAttractor, Component) {
    ENGINE_FIELDS(Emitter, Delay, Arrival, Ease);
}

}
