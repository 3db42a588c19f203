/*
 * Ties the shared player to a mesh renderer: enabling starts the clock, and drawing emits the
 * skeleton at the node's world transform.
 */
#include "engine/animation/SkeletonRenderer.h"

#include "engine/core/Describe.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace Engine {

void SkeletonRenderer::OnEnable() {
    MeshRenderer::OnEnable();
    SetRunning(true);
}

void SkeletonRenderer::OnDisable() {
    SetRunning(false);
    MeshRenderer::OnDisable();
}

void SkeletonRenderer::Draw(DrawList& list) {
    Emit(list, Material.get(), &Properties, GetNode().WorldTransform(), Color);
}

void SkeletonRenderer::Foresee(int step) const {
    MeshRenderer::Foresee(step);
    // The step goes to both halves, since each has memory of its own to ask for.
    ForeseeEmit(step);
}

ENGINE_DESCRIBE(Engine::SkeletonRenderer, MeshRenderer) {
    DescribePlayer(type);
    ENGINE_FIELDS(Color);
}

}
