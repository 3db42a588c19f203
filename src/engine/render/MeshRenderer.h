#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace Engine {

// Draws triangles. Components that make their own (skeletons, world text) derive from it, so that code which sorts or
// flashes "every mesh renderer" reaches them too.
class MeshRenderer : public Drawable {
public:
    ENGINE_OBJECT(MeshRenderer);

    std::shared_ptr<Engine::Mesh> Mesh;

protected:
    // The mesh, with the material's "_MainTex".
    void Draw(DrawList& list) override;
};

} // namespace Engine
