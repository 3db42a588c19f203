#pragma once

#include "engine/particles/ParticleSource.h"
#include "engine/ui/Widget.h"

namespace Engine {

// Particles under a canvas: in canvas units, and drawn in hierarchy order like any widget.
class UIParticleEmitter final : public Widget, public ParticleSource {
public:
    ENGINE_OBJECT(UIParticleEmitter);

    UIParticleEmitter();

private:
    void OnEnable() override { SetRunning(true); }
    void OnDisable() override { SetRunning(false); }
    void Draw(DrawList& list, const WidgetPaint& paint) override;
};

}
