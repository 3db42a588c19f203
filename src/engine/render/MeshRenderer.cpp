/*
 * Adds the mesh to a draw list at its node's world transform, with the material and the renderer's
 * own properties, or nothing when there is no mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

ENGINE_DESCRIBE(Engine::MeshRenderer, Engine::Drawable) {
    ENGINE_FIELDS(Mesh);
}

namespace Engine {

void MeshRenderer::Draw(DrawList& list) {
    if (!Mesh)
        return;
    // No image is set here, which leaves the picture to "_MainTex".
    Paint paint;
    paint.Surface = Material.get();
    paint.Properties = &Properties;
    list.AddMesh(paint, GetNode().WorldTransform(), *Mesh, Color::White());
}

} // namespace Engine
