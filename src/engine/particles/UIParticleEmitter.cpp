/*
 * Puts the shared particle source into a widget: the default particle size becomes pixels, and
 * drawing passes on the widget's paint.
 */
#include "engine/particles/UIParticleEmitter.h"

namespace Engine {

UIParticleEmitter::UIParticleEmitter() : ParticleSource(static_cast<Component&>(*this)) {
    Hittable = false;
    Size *= PixelsPerUnit;
}

void UIParticleEmitter::Draw(DrawList& list, const WidgetPaint& paint) {
    DrawParticles(list, paint.Surface, nullptr, paint.Tint);
}

ENGINE_DESCRIBE(Engine::UIParticleEmitter, Widget) {
    DescribeSource(type);
}

}
