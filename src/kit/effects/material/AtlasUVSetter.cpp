/*
 * Copies the UV rectangle of the sprite into its atlas bounds on enabling, and in the derived
 * component also sets the remapping switches on the material. A sprite assigned later is not
 * handled until the component is enabled again.
 */
#include "kit/effects/material/AtlasUVSetter.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace Ostrel {

using namespace Engine;

void AtlasUVSetter::OnEnable() {
    _renderer = GetNode().Get<SpriteRenderer>();
    if (!_renderer)
        Log::Error("The sprite renderer is missing on {}", GetNode().Path());
    else if (_renderer->Sprite)
        _renderer->Sprite->AtlasBounds = _renderer->Sprite->Uv;
}

void SpriteAtlasUVRemapper::OnEnable() {
    // Comes first because it finds the renderer that the rest depends on.
    AtlasUVSetter::OnEnable();
    if (!_renderer)
        return;
    if (!_renderer->Material)
        _renderer->Material = std::make_shared<Material>();
    _renderer->Material->SetInt("_RemapSpriteAtlasUV", 1);
    _renderer->Material->SetKeyword("REMAP_SPRITE_ATLAS_UV", true);
}

ENGINE_DESCRIBE(Ostrel::AtlasUVSetter, Component) {}
ENGINE_DESCRIBE(Ostrel::SpriteAtlasUVRemapper, AtlasUVSetter) {}

}
