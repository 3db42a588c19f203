/*
 * Runs the particles while the component is enabled: they start after the drawable is enabled, and
 * are cleared before it is disabled.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/core/Describe.h"

namespace Engine {

void ParticleEmitter::OnEnable() {
    Drawable::OnEnable();
    SetRunning(true);
}

void ParticleEmitter::OnDisable() {
    SetRunning(false);
    Drawable::OnDisable();
}

void ParticleEmitter::Draw(DrawList& list) {
    DrawParticles(list, Material.get(), &Properties, Color);
}

ENGINE_DESCRIBE(Engine::ParticleEmitter, Drawable) {
    DescribeSource(type);
    ENGINE_FIELDS(Color);
}

}
