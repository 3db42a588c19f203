#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Ostrel {

// Masks the widget on its node with a texture, adding an image if there is no widget.
class MaterialMask final : public Engine::Component {
public:
    ENGINE_OBJECT(MaterialMask);

private:
    // Every frame, since another effect may have given the widget a fresh material.
    void OnFrame() override;

    std::shared_ptr<Engine::Texture> _mask;
};

}
