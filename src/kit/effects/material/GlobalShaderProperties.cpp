/*
 * Publishes its fields as global shader properties in a single pass at the start. Later changes to
 * the fields have no effect, since nothing here writes them again. If several of these components
 * start, the last one decides the values.
 */
#include "kit/effects/material/GlobalShaderProperties.h"

#include "engine/core/Describe.h"
#include "engine/render/Material.h"

void GlobalShaderProperties::OnStart() {
    // Held by reference, so the writes reach the shared block and not a copy of it.
    Engine::PropertyBlock& globals = Engine::PropertyBlock::Globals();
    // The strings must match the names that shaders declare. Textures are passed on without a
    // check, even when none is assigned.
    globals.SetTexture("_MatCapEnv", _MatCapEnv);
    globals.SetColor("_ShadowColor", _ShadowColor);
    globals.SetFloat("_EnvIntensity", _EnvIntensity);
    globals.SetColor("_EnvColorWhite", _EnvColorWhite);
    globals.SetColor("_EnvColorBlack", _EnvColorBlack);
    globals.SetFloat("_MatCapAngle", _MatCapAngle);
    globals.SetColor("_ColorWhite", _ColorWhite);
    globals.SetColor("_ColorBlack", _ColorBlack);
    globals.SetTexture("_MatCapBase", _MatCapBase);
    globals.SetTexture("_MatCapR", _MatCapR);
    globals.SetTexture("_MatCapG", _MatCapG);
    globals.SetTexture("_ExMatCap1", _ExMatCap1);
    globals.SetTexture("_ExMatCap2", _ExMatCap2);
    globals.SetTexture("_ExMatCap3", _ExMatCap3);
}

ENGINE_DESCRIBE(GlobalShaderProperties, Engine::Component) {
    ENGINE_FIELDS(_MatCapAngle, _ShadowColor, _EnvIntensity, _MatCapEnv, _EnvColorWhite, _EnvColorBlack, _MatCapBase,
                  _ColorWhite, _ColorBlack, _MatCapR, _MatCapG, _ExMatCap1, _ExMatCap2, _ExMatCap3);
}
