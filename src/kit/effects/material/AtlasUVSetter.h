#pragma once

#include "engine/render/SpriteRenderer.h"

namespace Ostrel {

// Tells shaders where the sprite on its node lies in its atlas. It changes the sprite, for everything that shows it.
class AtlasUVSetter : public Engine::Component {
public:
    ENGINE_OBJECT(AtlasUVSetter);

protected:
    void OnEnable() override;

    Engine::Ref<Engine::SpriteRenderer> _renderer;
};

// Also switches remapping on in the renderer's shared material. This Component is obsolete.
class SpriteAtlasUVRemapper final : public AtlasUVSetter {
public:
    ENGINE_OBJECT(SpriteAtlasUVRemapper);

private:
    void OnEnable() override;
};

}
