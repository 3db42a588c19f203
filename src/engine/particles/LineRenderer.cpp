/*
 * Drops z from each point, places it by the node's transform unless WorldSpace is set, and draws
 * the ribbon along the result.
 */
#include "engine/particles/LineRenderer.h"

#include "engine/core/Describe.h"
#include "engine/scene/Node.h"

namespace Engine {

void LineRenderer::Draw(DrawList& list) {
    const Affine toWorld = WorldSpace ? Affine() : GetNode().WorldTransform();
    _placed.clear();
    for (const glm::vec2 point : Points)
        _placed.push_back(toWorld.Point(point));
    DrawAlong(list, _placed);
}

ENGINE_DESCRIBE(Engine::LineRenderer, Ribbon) {
    ENGINE_FIELDS(Points, WorldSpace);
}

}
